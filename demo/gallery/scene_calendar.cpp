// Two month calendars on 15 January 2000; the script clicks the next-month arrow of the
// second one's changer, so the pictures show a month before and after stepping.
#include <windows.h>
#include <string.h>

#include "hvctrl32.h"
#include "gallery.h"

// Sized as the calendar lays itself out: its grid is 7 cells of (width - 4) / 7 from x 4, and
// its changer 7 cells + 8 wide, so a width of 7 cells + 8 shows every column whole; the height
// gives 20 rows of head and 7 rows of (height - 20) / 7.
#define CALENDAR_CELL_WIDTH  28
#define CALENDAR_CELL_HEIGHT 20
#define CALENDAR_WIDTH       (7 * CALENDAR_CELL_WIDTH + 8)
#define CALENDAR_HEIGHT      (20 + 7 * CALENDAR_CELL_HEIGHT)
#define CALENDAR_GAP         12

static HWND g_calendar;
static HWND g_calendarStepped;

static HWND CreateCalendarOn(HWND parent, HINSTANCE hLibrary, int x, int y, int id)
{
    HWND calendar =
        CreateWindowExA(0, HVCALENDAR_CLASS, NULL, WS_CHILD | WS_VISIBLE, x, y, CALENDAR_WIDTH,
                        CALENDAR_HEIGHT, parent, (HMENU)(UINT_PTR)id, hLibrary, NULL);
    if (calendar != NULL) {
        CalendarDate date = {};
        date.cdDay = 15;
        date.cdMonth = 1;
        date.cdYear = 2000;
        SendMessageA(calendar, CLM_SETDATE, 0, (LPARAM)&date);
    }
    return calendar;
}

static BOOL CalendarSceneCreate(HWND parent, HINSTANCE hLibrary, const RECT *area)
{
    g_calendar = CreateCalendarOn(parent, hLibrary, area->left, area->top, 301);
    g_calendarStepped = CreateCalendarOn(
        parent, hLibrary, area->left + CALENDAR_WIDTH + CALENDAR_GAP, area->top, 302);
    if (g_calendar == NULL || g_calendarStepped == NULL)
        return FALSE;
    GalleryAddShot("calendar", g_calendar);
    GalleryAddShot("calendar-next-month", g_calendarStepped);
    return TRUE;
}

// The changer's next-month arrow sits in its last 20 columns; the calendar then posts its new
// date to the main window, which logs it.
static BOOL CalendarSceneScript(HWND parent, const RECT *area)
{
    (void)area;
    HWND changer = GetWindow(g_calendarStepped, GW_CHILD);
    RECT rc;
    GetClientRect(changer, &rc);
    GalleryClick(changer, rc.right - 10, rc.bottom / 2);
    return strstr(GalleryLastLog(parent), "15.2.2000") != NULL;
}

extern const GalleryScene g_CalendarScene = {
    "calendar",
    "Month calendar (HVCalendarWindow), before and after the next-month arrow",
    2 * CALENDAR_WIDTH + CALENDAR_GAP,
    CALENDAR_HEIGHT,
    CalendarSceneCreate,
    CalendarSceneScript,
};
