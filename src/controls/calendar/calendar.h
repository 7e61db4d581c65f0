// The month calendar and its changer: shared date arithmetic, label tables and the
// registration of both classes.
#ifndef HVCTRL32_CALENDAR_H
#define HVCTRL32_CALENDAR_H

#include <windows.h>

// A date as the calendar keeps it: day of month, month index 0-11, full year.
typedef struct CalendarDay {
    int day;
    int month;
    int year;
} CalendarDay;

// Today's local date, all three values from one reading of the clock.
CalendarDay Today(void);
int IsLeapYear(int year);
// Days of month index m; an index outside 0-11 yields itself.
int DaysInMonth(int year, int m);
int DaysInPreviousMonth(int year, int m);
// Weekday (0 = Sunday) of day d of month number n (1-12) of year y.
int DayOfWeek(int d, int n, int y);
// 1-based grid column of the 1st of month index m.
int MonthStartCell(int year, int m);

extern const char* const WeekdayHeads[7];
extern const char* const MonthNames[12];

LRESULT CALLBACK CalendarWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ChangerWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

#endif
