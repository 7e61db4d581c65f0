// A time display, created at the gallery's moment: it shows that moment for as long as it
// lives.
#include <windows.h>

#include "hvctrl32.h"
#include "gallery.h"

#define TIMEDISPLAY_WIDTH  260
#define TIMEDISPLAY_HEIGHT 64

static BOOL TimeDisplaySceneCreate(HWND parent, HINSTANCE hLibrary, const RECT *area)
{
    HWND display =
        CreateWindowExA(0, HV_TIMEDISPLAY_CLASS, NULL, WS_CHILD | WS_VISIBLE, area->left, area->top,
                        TIMEDISPLAY_WIDTH, TIMEDISPLAY_HEIGHT, parent, (HMENU)501, hLibrary, NULL);
    if (display == NULL)
        return FALSE;
    GalleryAddShot("timedisplay", display);
    return TRUE;
}

extern const GalleryScene g_TimeDisplayScene = {
    "timedisplay",      "Time display (HVTimeDisplay)", TIMEDISPLAY_WIDTH,
    TIMEDISPLAY_HEIGHT, TimeDisplaySceneCreate,         NULL,
};
