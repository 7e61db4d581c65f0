// MsgTimer: the contents of the status bar, each in a sunken box drawn straight on the bar (the
// status text, "Total" and the count when there is a count, "Time" and a 12-hour clock). It keeps
// nothing between calls and starts no timer: the clock moves only when MsgTimer runs.
#include <windows.h>

#include "hvctrl32.h"
#include "frame/frame.h"
#include "util/clock.h"
#include "controls/status/status.h"
#include "controls/status/status_tools.h"

#define STATUS_FIELD_TEXT_SIZE 128  // each field's text is read into this much, 127 shown
#define STATUS_BOX_TOP         3
#define STATUS_BOX_BOTTOM_GAP  4  // the box's bottom edge is 4 rows above the bar's bottom
#define STATUS_TEXT_INDENT     2  // a text not centred starts 2 columns into its box
#define STATUS_BOX_FORMAT      (DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX)

static_assert(STATUS_BOX_FORMAT == 0x824, "box text format");

// ---- Painting -------------------------------------------------------------------------------

// One sunken box from column left to column right, and its text. It draws through a DC of its
// own, so that a call from WM_PAINT is not clipped to the update region; the text is drawn in
// that DC's own (black) text colour.
static void DrawStatusField(HWND hwnd, HFONT font, int left, int right, LPCSTR text, BOOL centred)
{
    HDC hdc = GetDC(hwnd);
    if (hdc == NULL)
        return;
    RECT client;
    GetClientRect(hwnd, &client);
    int bottom = client.bottom - STATUS_BOX_BOTTOM_GAP;
    RECT box;
    SetRect(&box, left, STATUS_BOX_TOP, right, bottom);

    // Lines leave out their end points: the shadow takes row 3 from left + 1 and column left
    // down to bottom - 1, the highlight row `bottom` up to right - 1 and column right. The
    // shadow sides start where the highlight ones end, whether or not those were drawn.
    BevelPens pens;
    MakeBevelPens(hdc, BEVEL_PENS_HIGHLIGHT_SHADOW, &pens);
    if (UsePen(hdc, pens.highlight)) {
        MoveToEx(hdc, left, bottom, NULL);
        LineTo(hdc, right, bottom);
        LineTo(hdc, right, STATUS_BOX_TOP);
    }
    if (UsePen(hdc, pens.shadow)) {
        MoveToEx(hdc, right, STATUS_BOX_TOP, NULL);
        LineTo(hdc, left, STATUS_BOX_TOP);
        LineTo(hdc, left, bottom);
    }

    // The fill leaves the inner column right - 1 and row bottom - 1 as they were.
    InflateRect(&box, -1, -1);
    HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    if (face != NULL) {
        FillRect(hdc, &box, face);
        DeleteObject(face);
    }
    RECT textRect = box;
    textRect.bottom += 1;

    ReleaseBevelPens(hdc, &pens);

    if (text != NULL) {
        if (!centred)
            textRect.left += STATUS_TEXT_INDENT;
        int oldMode = SetBkMode(hdc, TRANSPARENT);
        HGDIOBJ oldFont = SelectObject(hdc, font);
        // Cut at the box, no ellipsis, one line, an '&' shown as it is.
        DrawTextA(hdc, text, -1, &textRect, STATUS_BOX_FORMAT | (centred ? DT_CENTER : 0));
        if (oldFont != NULL)
            SelectObject(hdc, oldFont);
        SetBkMode(hdc, oldMode);
    }
    ReleaseDC(hwnd, hdc);
}

// ---- Entry point ----------------------------------------------------------------------------

extern "C" int __cdecl MsgTimer(HWND hwndBar)
{
    StatusNeedTools();
    RECT client;
    GetClientRect(hwndBar, &client);

    // A field that does not exist reads as an empty text.
    CHAR countText[STATUS_FIELD_TEXT_SIZE];
    CHAR statusText[STATUS_FIELD_TEXT_SIZE];
    countText[0] = '\0';
    statusText[0] = '\0';
    GetWindowTextA(statusCountWnd, countText, sizeof countText);
    GetWindowTextA(statusTextWnd, statusText, sizeof statusText);

    SYSTEMTIME now;
    GetLocalTime(&now);
    CHAR clock[CLOCK_TEXT_SIZE];
    FormatClockText(clock, now.wHour, now.wMinute, "AM", "PM");

    StatusLayout layout;
    StatusLayoutBoxes(client.right, countText[0] != '\0', &layout);
    LPCSTR texts[STATUS_BOX_KINDS];
    texts[STATUS_BOX_TEXT] = statusText;
    texts[STATUS_BOX_TOTAL] = "Total";
    texts[STATUS_BOX_COUNT] = countText;
    texts[STATUS_BOX_TIME] = "Time";
    texts[STATUS_BOX_CLOCK] = clock;
    for (int i = 0; i < STATUS_BOX_KINDS; i++) {
        const StatusBox *box = &layout.box[i];
        if (box->shown)
            DrawStatusField(hwndBar, statusFont, box->left, box->right, texts[i], box->centred);
    }
    return 0;
}
