// Three gauges: empty, part way and full, the full one without its percentage. The script
// brings the middle one to 42% in steps, as a task reporting its progress would.
#include <windows.h>

#include "hvctrl32.h"
#include "gallery.h"

#define GAUGE_WIDTH 220
// The percentage has a 20-pixel rectangle and a font three quarters of the gauge's height:
// at 14 pixels "42%" fits in it whole.
#define GAUGE_HEIGHT 14
#define GAUGE_GAP    10
#define GAUGE_STEP   7
#define GAUGE_STEPS  6

static HWND g_gaugeEmpty;
static HWND g_gaugeRunning;
static HWND g_gaugeFull;

static HWND CreateGaugeAt(HWND parent, HINSTANCE hLibrary, const RECT *area, int row, int id)
{
    return CreateWindowExA(0, HV_GASGAUGE_CLASS, NULL, WS_CHILD | WS_VISIBLE, area->left,
                           area->top + row * (GAUGE_HEIGHT + GAUGE_GAP), GAUGE_WIDTH, GAUGE_HEIGHT,
                           parent, (HMENU)(UINT_PTR)id, hLibrary, NULL);
}

static BOOL GaugeSceneCreate(HWND parent, HINSTANCE hLibrary, const RECT *area)
{
    g_gaugeEmpty = CreateGaugeAt(parent, hLibrary, area, 0, 401);
    g_gaugeRunning = CreateGaugeAt(parent, hLibrary, area, 1, 402);
    g_gaugeFull = CreateGaugeAt(parent, hLibrary, area, 2, 403);
    if (g_gaugeEmpty == NULL || g_gaugeRunning == NULL || g_gaugeFull == NULL)
        return FALSE;
    // The full one counts in its own units and hides its text.
    SendMessageA(g_gaugeFull, WM_COMMAND, GGC_SETFLAGS, 0);
    SendMessageA(g_gaugeFull, GGM_SETRANGE, 0, 5000);
    SendMessageA(g_gaugeFull, GGM_SETPOS, 0, 5000);
    GalleryAddShot("gauge-empty", g_gaugeEmpty);
    GalleryAddShot("gauge-42", g_gaugeRunning);
    GalleryAddShot("gauge-full", g_gaugeFull);
    return TRUE;
}

static BOOL GaugeSceneScript(HWND parent, const RECT *area)
{
    (void)parent;
    (void)area;
    for (int i = 0; i < GAUGE_STEPS; i++) {
        SendMessageA(g_gaugeRunning, GGM_DELTAPOS, 0, GAUGE_STEP);
        GalleryPump();
    }
    return GetWindowLongA(g_gaugeRunning, GGW_POSITION) == GAUGE_STEP * GAUGE_STEPS &&
           GetWindowLongA(g_gaugeFull, GGW_POSITION) == 5000 &&
           GetWindowLongA(g_gaugeEmpty, GGW_POSITION) == 0;
}

extern const GalleryScene g_GaugeScene = {
    "gauge",          "Gauges (HVGasGauge): 0%, 42%, full",
    GAUGE_WIDTH,      3 * GAUGE_HEIGHT + 2 * GAUGE_GAP,
    GaugeSceneCreate, GaugeSceneScript,
};
