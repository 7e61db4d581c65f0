// Date arithmetic of the calendar: integer Gregorian rules and the fixed English labels.
#include "controls/calendar/calendar.h"

const char* const WeekdayHeads[7] = { "Su", "Mo", "Tu", "We", "Th", "Fr", "Sa" };

const char* const MonthNames[12] = { "January",   "February", "March",    "April",
                                     "May",       "June",     "July",     "August",
                                     "September", "October",  "November", "December" };

CalendarDay Today(void)
{
    // One reading of the local clock gives all three values, so a query made as midnight
    // passes at the end of a month never mixes the day of one date with the month of the next.
    SYSTEMTIME now;
    GetLocalTime(&now);
    CalendarDay today;
    today.day = now.wDay;
    today.month = now.wMonth - 1;
    today.year = now.wYear;
    return today;
}

int IsLeapYear(int year)
{
    if (year % 400 == 0)
        return 1;
    if (year % 100 == 0)
        return 0;
    return year % 4 == 0 ? 1 : 0;
}

int DaysInMonth(int year, int m)
{
    switch (m) {
    case 1:
        return 28 + IsLeapYear(year);
    case 3:
    case 5:
    case 8:
    case 10:
        return 30;
    case 0:
    case 2:
    case 4:
    case 6:
    case 7:
    case 9:
    case 11:
        return 31;
    default:
        return m;
    }
}

int DaysInPreviousMonth(int year, int m)
{
    if (m == 0)
        return DaysInMonth((int)((unsigned int)year - 1u), 11);
    return DaysInMonth(year, (int)((unsigned int)m - 1u));
}

int DayOfWeek(int d, int n, int y)
{
    // Host values reach here unchecked: 64-bit sums cannot overflow, and within the range of
    // real dates they equal the 32-bit ones.
    LONGLONG month = n;
    LONGLONG year = y;
    if (month <= 2) {
        month += 12;
        year -= 1;
    }
    LONGLONG h =
        d + 2 * month + (6 * month + 6) / 10 + year + year / 4 - year / 100 + year / 400 + 2;
    int r = (int)(h % 7);
    if (r == 0)
        r = 7;
    return r - 1;
}

int MonthStartCell(int year, int m)
{
    return DayOfWeek(1, (int)((unsigned int)m + 1u), year) + 1;
}
