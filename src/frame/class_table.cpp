// The class table: the registration values of every window class of the library, and the one
// routine that registers a row of it.
#include <windows.h>

#include "frame/frame.h"

#define CLASS_STYLE_PLAIN (CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS)

const ControlClass g_ControlClasses[CLASS_COUNT] = {
    { "HVDipsWindow", CLASS_STYLE_PLAIN, 10, 14, IDC_ARROW, CLASS_BG_VERSION },
    { "HVBumpsWindow", CLASS_STYLE_PLAIN, 10, 14, IDC_ARROW, CLASS_BG_VERSION },
    { "HVBMPButton", CLASS_STYLE_PLAIN, 10, 10, IDC_ARROW, CLASS_BG_VERSION },
    { "HVGasGauge", CS_VREDRAW | CS_HREDRAW | CS_GLOBALCLASS, 0, 26, IDC_ARROW, CLASS_BG_BTNFACE },
    { "HVPSS_SLIDER",
      CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_OWNDC | CS_BYTEALIGNCLIENT | CS_BYTEALIGNWINDOW |
          CS_GLOBALCLASS,
      0, 4, NULL, CLASS_BG_VERSION },
    { "HVStatusClass", CLASS_STYLE_PLAIN, 0, 0, IDC_ARROW, CLASS_BG_BTNFACE },
    { "SText", CLASS_STYLE_PLAIN, 0, 0, IDC_ARROW, CLASS_BG_BTNFACE },
    { "HVtipclass", CS_SAVEBITS | CS_BYTEALIGNCLIENT, 0, 0, IDC_ARROW, CLASS_BG_NULL_BRUSH },
    { "HVTimeDisplay", CLASS_STYLE_PLAIN, 10, 14, IDC_ARROW, CLASS_BG_BLACK_BRUSH },
    { "HVCalendarWindow", CLASS_STYLE_PLAIN, 0, 4, IDC_CROSS, CLASS_BG_VERSION },
    { "HVCalendarWindowChanger", CLASS_STYLE_PLAIN, 0, 4, IDC_ARROW, CLASS_BG_VERSION },
};

// Hosts compare these numbers against what the system reports for the classes.
static_assert(CLASS_STYLE_PLAIN == 0x000B, "panel, button, status and calendar class style");
static_assert((CS_VREDRAW | CS_HREDRAW | CS_GLOBALCLASS) == 0x4003, "gauge class style");
static_assert((CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_OWNDC | CS_BYTEALIGNCLIENT |
               CS_BYTEALIGNWINDOW | CS_GLOBALCLASS) == 0x702B,
              "column slider class style");
static_assert((CS_SAVEBITS | CS_BYTEALIGNCLIENT) == 0x1800, "tip class style");

HBRUSH VersionBackground(void)
{
    // GetVersion keeps the major version in its low byte and the minor one in the next.
    DWORD version = GetVersion();
    UINT number = LOBYTE(LOWORD(version)) * 256u + HIBYTE(LOWORD(version));
    return (HBRUSH)(UINT_PTR)(number < 0x035F ? COLOR_WINDOW + 1 : COLOR_BTNFACE + 1);
}

static HBRUSH ClassBackgroundBrush(ClassBackground background)
{
    switch (background) {
    case CLASS_BG_VERSION:
        return VersionBackground();
    case CLASS_BG_BTNFACE:
        return (HBRUSH)(UINT_PTR)(COLOR_BTNFACE + 1);
    case CLASS_BG_NULL_BRUSH:
        return (HBRUSH)GetStockObject(NULL_BRUSH);
    case CLASS_BG_BLACK_BRUSH:
        return (HBRUSH)GetStockObject(BLACK_BRUSH);
    }
    return NULL;
}

ATOM RegisterControlClass(HINSTANCE hInstance, int index, WNDPROC wndProc)
{
    if (index < 0 || index >= CLASS_COUNT)
        return 0;
    const ControlClass *row = &g_ControlClasses[index];

    WNDCLASSA wc;
    wc.style = row->style;
    wc.lpfnWndProc = wndProc;
    wc.cbClsExtra = row->clsExtra;
    wc.cbWndExtra = row->wndExtra;
    wc.hInstance = hInstance;
    wc.hIcon = NULL;
    // A failed load leaves the class without a cursor; registration goes on regardless.
    wc.hCursor = row->cursor ? LoadCursorA(NULL, row->cursor) : NULL;
    wc.hbrBackground = ClassBackgroundBrush(row->background);
    wc.lpszMenuName = NULL;
    wc.lpszClassName = row->name;
    return RegisterClassA(&wc);
}
