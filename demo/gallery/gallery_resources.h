// Resource numbers of the gallery executable, shared by its resource script and its scenes.
#ifndef HVGALLERY_RESOURCES_H
#define HVGALLERY_RESOURCES_H

// The gallery's icon, 16 x 16 and 32 x 32: a small window with three controls in it.
#define IDI_GALLERY 100

// The bitmap buttons' picture: an arrow and a dot on the key colour.
#define IDB_GALLERY_BUTTON 301

// The tips dialog and its controls.
#define IDD_GALLERY_TIPS 400
#define IDC_TIPS_LABEL   401
#define IDC_TIPS_BOLD    402
#define IDC_TIPS_ITALIC  403
#define IDC_TIPS_PANEL   404

#endif
