// The table of scenes, in the order they are laid out. A new control is one scene file and
// one line here.
#include "gallery.h"

extern const GalleryScene g_PanelsScene;
extern const GalleryScene g_BitmapsScene;
extern const GalleryScene g_SliderScene;
extern const GalleryScene g_CalendarScene;

const GalleryScene *const g_GalleryScenes[] = {
    &g_PanelsScene,
    &g_BitmapsScene,
    &g_SliderScene,
    &g_CalendarScene,
};

const int g_GallerySceneCount = sizeof g_GalleryScenes / sizeof g_GalleryScenes[0];
