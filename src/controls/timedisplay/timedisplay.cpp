// HVTimeDisplay: the local date and time of the window's creation, in a sunken black panel.
//
// The TimeDisplayData block is a movable global block allocated and filled at WM_CREATE, its
// handle kept at offset 0 of the window extra bytes, and freed with its two fonts at
// WM_NCDESTROY. It is locked only while a message uses it. A window that got no block shows
// nothing and frees nothing.
#include <windows.h>
#include <stddef.h>

#include "hvctrl32.h"
#include "frame/frame.h"
#include "util/clock.h"

#define TIME_LARGE_HEIGHT 36
#define TIME_SMALL_HEIGHT 14
#define TIME_DATE_BOTTOM  10  // between the date's bottom and the window's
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
    return CreateFontIndirectA(&lf);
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

static void TimeDisplayPaint(HDC hdc, const RECT* client, const TimeDisplayData* data)
{
    int width = client->right;
    int height = client->bottom;
    int split = (2 * height) / 3;
    RECT upper = { 0, 0, width, split };
    char text[64];
    SIZE size;

    SetTextColor(hdc, TIME_TEXT_COLOR);
    SetBkColor(hdc, TIME_BACK_COLOR);
    ExtTextOutA(hdc, 0, 0, ETO_OPAQUE, client, NULL, 0, NULL);
    DrawBevel(hdc, 0, 0, width, height, BEVEL_SUNKEN);

    // A font that could not be made leaves the text in the DC's default, the system font.
    HGDIOBJ oldFont =
        SelectObject(hdc, data->largeFont ? data->largeFont : GetStockObject(SYSTEM_FONT));
    // A lower-case suffix: "12:07am", " 1:05pm".
    int length = FormatClockText(text, data->captured.wHour, data->captured.wMinute, "am", "pm");
    GetTextExtentPoint32A(hdc, text, length, &size);
    ExtTextOutA(hdc, (width - size.cx) / 2, (split - size.cy) / 2, ETO_CLIPPED, &upper, text,
                (UINT)length, NULL);

    SelectObject(hdc, data->smallFont ? data->smallFont : GetStockObject(SYSTEM_FONT));
    length = FormatDateText(text, &data->captured);
    GetTextExtentPoint32A(hdc, text, length, &size);
    SetTextColor(hdc, TIME_DATE_COLOR);
    ExtTextOutA(hdc, (width - size.cx) / 2, height - size.cy - TIME_DATE_BOTTOM, ETO_CLIPPED,
                client, text, (UINT)length, NULL);

    SelectObject(hdc, oldFont);
}

// ---- Messages ------------------------------------------------------------------------------

// The window is created even without a block; it then shows nothing.
static void TimeDisplayCreate(HWND hwnd)
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(TimeDisplayData));
    if (block == NULL)
        return;
    TimeDisplayData* data = (TimeDisplayData*)GlobalLock(block);
    if (data == NULL) {
        GlobalFree(block);
        return;
    }
    data->captured = now;
    data->largeFont = CreateTimeFont(TIME_LARGE_HEIGHT, TRUE);
    data->smallFont = CreateTimeFont(TIME_SMALL_HEIGHT, FALSE);
    SetWindowLongA(hwnd, 0, (LONG)(UINT_PTR)block);
    GlobalUnlock(block);
}

static HGLOBAL TimeDisplayBlock(HWND hwnd)
{
    return (HGLOBAL)(UINT_PTR)GetWindowLongA(hwnd, 0);
}

static LRESULT TimeDisplayOnPaint(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    HGLOBAL block = TimeDisplayBlock(hwnd);
    const TimeDisplayData* data = block != NULL ? (const TimeDisplayData*)GlobalLock(block) : NULL;
    if (data == NULL)
        return DefWindowProcA(hwnd, WM_PAINT, wParam, lParam);
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (hdc != NULL) {
        RECT client;
        GetClientRect(hwnd, &client);
        TimeDisplayPaint(hdc, &client, data);
    }
    EndPaint(hwnd, &ps);
    GlobalUnlock(block);
    return 0;
}

// The handle at offset 0 is left as it is: the window is going and nothing reads it again.
static void TimeDisplayDestroy(HWND hwnd)
{
    HGLOBAL block = TimeDisplayBlock(hwnd);
    TimeDisplayData* data = block != NULL ? (TimeDisplayData*)GlobalLock(block) : NULL;
    if (data == NULL)
        return;
    if (data->smallFont != NULL)
        DeleteObject(data->smallFont);
    if (data->largeFont != NULL)
        DeleteObject(data->largeFont);
    GlobalUnlock(block);
    GlobalFree(block);
}

// ---- Window procedure ----------------------------------------------------------------------

static LRESULT CALLBACK TimeDisplayWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_CREATE:
        TimeDisplayCreate(hwnd);
        return 1;
    case WM_PAINT:
        return TimeDisplayOnPaint(hwnd, wParam, lParam);
    // The painting covers the whole client area.
    case WM_ERASEBKGND:
        return 0;
    case WM_NCDESTROY:
        TimeDisplayDestroy(hwnd);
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
