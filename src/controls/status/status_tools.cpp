// The status bar's library-wide objects, shared by the bar (status.cpp) and the painting of
// its boxes (msg_timer.cpp): two brushes, a font and the height measured from it, made and
// deleted together, and the handles of the newest bar's two fields.
#include <windows.h>

#include "hvctrl32.h"
#include "frame/trace.h"
#include "controls/status/status_tools.h"

#define STATUS_FONT_HEIGHT 12  // cell height, in logical units
#define STATUS_FONT_FACE   "Helv"

static_assert((FF_MODERN | VARIABLE_PITCH) == 0x32, "status font pitch and family");

HBRUSH statusHighlightBrush;
HBRUSH statusShadowBrush;
HFONT statusFont;
int statusHeight;
HWND statusTextWnd;
HWND statusCountWnd;

extern "C" BOOL __cdecl statusDeleteTools(void)
{
    // Cleared once deleted: no handle is left naming an object that is gone, and a second call
    // deletes nothing.
    if (statusHighlightBrush != NULL)
        DeleteObject(statusHighlightBrush);
    if (statusShadowBrush != NULL)
        DeleteObject(statusShadowBrush);
    BOOL result = statusFont != NULL ? DeleteObject(statusFont) : FALSE;
    statusHighlightBrush = NULL;
    statusShadowBrush = NULL;
    statusFont = NULL;
    return result;
}

static int StatusMeasureCell(HDC hdc, HFONT font)
{
    TEXTMETRICA tm;
    tm.tmHeight = 0;
    HGDIOBJ oldFont = SelectObject(hdc, font);
    GetTextMetricsA(hdc, &tm);
    if (oldFont != NULL)
        SelectObject(hdc, oldFont);
    return (int)tm.tmHeight;
}

// The font's cell height, measured on the screen. Without a screen DC a memory DC measures
// it, and without either the bar takes the cell height its font is asked for: a bar 0 pixels
// high would not be seen.
static int StatusCellHeight(HFONT font)
{
    int cell = 0;
    HDC hdc = GetDC(NULL);
    if (hdc != NULL) {
        cell = StatusMeasureCell(hdc, font);
        ReleaseDC(NULL, hdc);
    } else if ((hdc = CreateCompatibleDC(NULL)) != NULL) {
        cell = StatusMeasureCell(hdc, font);
        DeleteDC(hdc);
    }
    return cell > 0 ? cell : STATUS_FONT_HEIGHT;
}

extern "C" int __cdecl statusCreateTools(void)
{
    // A set that still exists is released, not overwritten and lost.
    statusDeleteTools();
    statusHighlightBrush = CreateSolidBrush(GetSysColor(COLOR_BTNHIGHLIGHT));
    statusShadowBrush = CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
    statusFont = CreateFontA(STATUS_FONT_HEIGHT, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                             ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             FF_MODERN | VARIABLE_PITCH, STATUS_FONT_FACE);
    if (statusFont == NULL) {
        HV_TRACE("HVStatusClass: no \"%s\" font; the bar uses the system font", STATUS_FONT_FACE);
        statusFont = (HFONT)GetStockObject(SYSTEM_FONT);
    }

    statusHeight = (3 * StatusCellHeight(statusFont)) / 2;
    return statusHeight;
}

void StatusNeedTools(void)
{
    if (statusHighlightBrush == NULL || statusShadowBrush == NULL || statusFont == NULL)
        statusCreateTools();
}

extern "C" int __cdecl statusGetHeight(void)
{
    return statusHeight;
}
