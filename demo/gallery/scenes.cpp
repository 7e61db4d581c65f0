// The table of scenes, in the order they are laid out. A new control is one scene file and
// one line here.
#include "gallery.h"

extern const GalleryScene g_PanelsScene;
extern const GalleryScene g_BitmapsScene;
extern const GalleryScene g_ButtonScene;
extern const GalleryScene g_SliderScene;
extern const GalleryScene g_StatusScene;
extern const GalleryScene g_CalendarScene;
extern const GalleryScene g_GaugeScene;
extern const GalleryScene g_TimeDisplayScene;
extern const GalleryScene g_TipsScene;

const GalleryScene *const g_GalleryScenes[] = {
    &g_PanelsScene,   &g_BitmapsScene, &g_ButtonScene,      &g_SliderScene, &g_StatusScene,
    &g_CalendarScene, &g_GaugeScene,   &g_TimeDisplayScene, &g_TipsScene,
};

const int g_GallerySceneCount = sizeof g_GalleryScenes / sizeof g_GalleryScenes[0];
