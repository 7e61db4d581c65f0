// Resource numbers of the gallery executable, shared by its resource script and its scenes.
#ifndef HVGALLERY_RESOURCES_H
#define HVGALLERY_RESOURCES_H

// The bitmap buttons' picture: an arrow and a dot on the key colour.
#define IDB_GALLERY_BUTTON 301

#endif
