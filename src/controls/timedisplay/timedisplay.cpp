// HVTimeDisplay: the local date and time of the window's creation, in a sunken black panel.
//
// The TimeDisplayData block is a movable global block allocated and filled at WM_CREATE, its
// handle kept at offset 0 of the window extra bytes, and freed with its two fonts at
// WM_NCDESTROY. The window procedure locks it once for each message that uses it. A window that
// got no block shows nothing and frees nothing.
#include <windows.h>
#include <stddef.h>

#include "hvctrl32.h"
#include "frame/frame.h"
#include "frame/trace.h"
#include "util/clock.h"
#include "controls/timedisplay/timedisplay.h"

#define TIME_LARGE_HEIGHT 36
#define TIME_SMALL_HEIGHT 14
#define TIME_TEXT_COLOR   RGB(0, 255, 255)
#define TIME_DATE_COLOR   RGB(255, 0, 0)
#define TIME_BACK_COLOR   RGB(0, 0, 0)

typedef struct TimeDisplayData {
    SYSTEMTIME captured;  // the moment of creation; never changes
    HFONT largeFont;      // the time's
    HFONT smallFont;      // the date's
} TimeDisplayData;

static_assert(offsetof(TimeDisplayData, largeFont) == 16, "fonts follow the SYSTEMTIME");
static_assert(sizeof(TimeDisplayData) == 24, "TimeDisplayData is 24 bytes");

static const char* const g_WeekdayNames[7] = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
};
static const char* const g_MonthNames[12] = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December",
};

// ---- Fonts ---------------------------------------------------------------------------------

// No face is installed under this name: the font mapper gives a variable-pitch sans-serif
// face in the size and weight asked for.
static HFONT CreateTimeFont(int height, BOOL bold)
{
    LOGFONTA lf;
    ZeroMemory(&lf, sizeof lf);
    lf.lfHeight = height;
    lf.lfWidth = (2 * height) / 3;
    lf.lfWeight = bold ? 850 : 600;
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    lstrcpyA(lf.lfFaceName, "MyFont");
    HFONT font = CreateFontIndirectA(&lf);
    if (font == NULL)
        HV_TRACE("HVTimeDisplay: no %d-pixel font; its text is drawn in the system font", height);
    return font;
}

// ---- Texts ---------------------------------------------------------------------------------

// "Tuesday 17 March 1998". GetLocalTime gave the values; the indexes are still kept inside
// the tables.
static int FormatDateText(char* text, const SYSTEMTIME* st)
{
    return wsprintfA(text, "%s %d %s %d", g_WeekdayNames[st->wDayOfWeek % 7], st->wDay,
                     g_MonthNames[(st->wMonth + 11) % 12], st->wYear);
}

// ---- Painting ------------------------------------------------------------------------------

// Selects the font a text is drawn in; a font that could not be made leaves the text in the
// DC's default, the system font.
static HGDIOBJ SelectTimeFont(HDC hdc, HFONT font)
{
    return SelectObject(hdc, font != NULL ? font : GetStockObject(SYSTEM_FONT));
}

static void TimeDisplayPaint(HDC hdc, const RECT* client, const TimeDisplayData* data)
{
    char timeText[CLOCK_TEXT_SIZE];
    char dateText[64];
    // A lower-case suffix: "12:07am", " 1:05pm".
    int timeLength = FormatClockText(timeText, data->captured.wHour, data->captured.wMinute, "am",
                                     "pm");
    int dateLength = FormatDateText(dateText, &data->captured);

    HGDIOBJ oldFont = SelectTimeFont(hdc, data->largeFont);
    SIZE timeSize;
    GetTextExtentPoint32A(hdc, timeText, timeLength, &timeSize);
    SelectTimeFont(hdc, data->smallFont);
    SIZE dateSize;
    GetTextExtentPoint32A(hdc, dateText, dateLength, &dateSize);
    TimeDisplayLayout layout;
    TimeDisplayLayoutFor(client->right, client->bottom, timeSize, dateSize, &layout);

    SetTextColor(hdc, TIME_TEXT_COLOR);
    SetBkColor(hdc, TIME_BACK_COLOR);
    ExtTextOutA(hdc, 0, 0, ETO_OPAQUE, &layout.client, NULL, 0, NULL);
    DrawBevel(hdc, 0, 0, layout.client.right, layout.client.bottom, BEVEL_SUNKEN);

    SelectTimeFont(hdc, data->largeFont);
    ExtTextOutA(hdc, layout.timeText.x, layout.timeText.y, ETO_CLIPPED, &layout.upper, timeText,
                (UINT)timeLength, NULL);
    SelectTimeFont(hdc, data->smallFont);
    SetTextColor(hdc, TIME_DATE_COLOR);
    ExtTextOutA(hdc, layout.dateText.x, layout.dateText.y, ETO_CLIPPED, &layout.client, dateText,
                (UINT)dateLength, NULL);

    SelectObject(hdc, oldFont);
}

// ---- Messages ------------------------------------------------------------------------------

// The window is created even without a block; it then shows nothing.
static void TimeDisplayCreate(HWND hwnd)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(TimeDisplayData));
    TimeDisplayData* data = block != NULL ? (TimeDisplayData*)GlobalLock(block) : NULL;
    if (data == NULL) {
        HV_TRACE("HVTimeDisplay %08X: no state block; it will show nothing",
                 (UINT)(UINT_PTR)hwnd);
        if (block != NULL)
            GlobalFree(block);
        return;
    }
    data->captured = now;
    data->largeFont = CreateTimeFont(TIME_LARGE_HEIGHT, TRUE);
    data->smallFont = CreateTimeFont(TIME_SMALL_HEIGHT, FALSE);
    SetWindowLongA(hwnd, 0, (LONG)(UINT_PTR)block);
    GlobalUnlock(block);
}

static void TimeDisplayOnPaint(HWND hwnd, const TimeDisplayData* data)
{
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (hdc != NULL) {
        RECT client;
        GetClientRect(hwnd, &client);
        TimeDisplayPaint(hdc, &client, data);
    }
    EndPaint(hwnd, &ps);
}

// The handle at offset 0 is left as it is: the window is going and nothing reads it again.
static void TimeDisplayDestroy(HGLOBAL block, TimeDisplayData* data)
{
    if (data->smallFont != NULL)
        DeleteObject(data->smallFont);
    if (data->largeFont != NULL)
        DeleteObject(data->largeFont);
    GlobalUnlock(block);
    GlobalFree(block);
}

// ---- Window procedure ----------------------------------------------------------------------

// The messages that read the block, with it locked; *pdata is null once the block is freed.
static LRESULT TimeDisplayMessage(HWND hwnd, HGLOBAL block, TimeDisplayData** pdata, UINT msg)
{
    switch (msg) {
    case WM_PAINT:
        TimeDisplayOnPaint(hwnd, *pdata);
        return 0;
    case WM_NCDESTROY:
        TimeDisplayDestroy(block, *pdata);
        *pdata = NULL;
        return 0;
    }
    return 0;
}

// The block is locked once, here, for the messages that read it, and for no others: a message
// handed on (a command to the parent, anything to the default procedure) may destroy the
// window and free the block beneath a lock.
static LRESULT TimeDisplayWithBlock(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    HGLOBAL block = (HGLOBAL)(UINT_PTR)GetWindowLongA(hwnd, 0);
    TimeDisplayData* data = block != NULL ? (TimeDisplayData*)GlobalLock(block) : NULL;
    if (data == NULL) {
        // Without a block nothing is shown and nothing freed; its creation said so already.
        if (block != NULL)
            HV_TRACE_NO_STATE("HVTimeDisplay", hwnd, msg);
        return msg == WM_PAINT ? DefWindowProcA(hwnd, msg, wParam, lParam) : 0;
    }
    LRESULT result = TimeDisplayMessage(hwnd, block, &data, msg);
    if (data != NULL)
        GlobalUnlock(block);
    return result;
}

static LRESULT CALLBACK TimeDisplayWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE:
        TimeDisplayCreate(hwnd);
        return 1;
    case WM_PAINT:
    case WM_NCDESTROY:
        return TimeDisplayWithBlock(hwnd, msg, wParam, lParam);
    // The painting covers the whole client area.
    case WM_ERASEBKGND:
        return 0;
    // The children notify the display's parent as if the display were not there.
    case WM_COMMAND:
        SendMessageA(GetParent(hwnd), WM_COMMAND, wParam, lParam);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// ---- Registration --------------------------------------------------------------------------

extern "C" UINT __cdecl InitTimeDisplay(HINSTANCE hInstance)
{
    return RegisterControlClass(hInstance, CLASS_TIMEDISPLAY, TimeDisplayWndProc);
}
