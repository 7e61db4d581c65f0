/* HVCTRL32: custom window controls and helpers for 32-bit Win32 applications.
   Load the library, call InitControls with its module handle, then create the controls by
   class name and drive them with their messages. This header is the reference: per control,
   the messages it answers and the notifications it sends. */
#ifndef HVCTRL32_H
#define HVCTRL32_H

#include <windows.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Library frame and registration ---------------------------------------------------- */

/* ---- String utilities ------------------------------------------------------------------ */

/* ---- Window and dialog utilities ------------------------------------------------------- */

/* ---- Profile store --------------------------------------------------------------------- */

/* ---- Bitmap toolkit -------------------------------------------------------------------- */

/* ---- Bitmap button: HVBMPButton -------------------------------------------------------- */

/* ---- Month calendar: HVCalendarWindow, HVCalendarWindowChanger ------------------------- */

/* A month grid with a month and year changer across its top. Create it as a child with the
   module handle given to InitControls; it sizes its fonts from its height at creation.
   Messages take their value from the low 16 bits of wParam and return nonzero unless noted:
     CLM_SETDAY        select a day (any value); notifies
     CLM_SETDAYCOUNT   number of days drawn; cuts the selection to it; no notification
     CLM_SETMONTH      month index 0-11; returns the index, changing nothing, when it is shown
     CLM_SETYEAR       full year; returns the year, changing nothing, when it is shown
     CLM_SETSTARTCELL  column 1-7 of day 1 in the first week row; notifies
     CLM_TODAY         today's date; notifies
     CLM_GETDATE       lParam: CalendarDate* to fill; returns the selected day
     CLM_SETDATE       lParam: CalendarDate* to show (the changer follows); no notification
   Notification: WM_COMMAND posted to the parent, wParam CLN_DATECHANGED, lParam the address
   of a CalendarDate owned by the library that holds the date at the latest notification; it
   stays readable after the calendar is destroyed.
   The changer sends CLM_SETMONTH, CLM_SETYEAR and CLM_TODAY to its parent as it steps. */
#define HVCALENDAR_CLASS "HVCalendarWindow"
#define HVCALENDARCHANGER_CLASS "HVCalendarWindowChanger"

#define CLN_DATECHANGED  (WM_USER + 1500)
#define CLM_SETDAY       (WM_USER + 1500)
#define CLM_SETDAYCOUNT  (WM_USER + 1501)
#define CLM_SETMONTH     (WM_USER + 1502)
#define CLM_SETYEAR      (WM_USER + 1503)
#define CLM_SETSTARTCELL (WM_USER + 1504)
#define CLM_TODAY        (WM_USER + 1505)
#define CLM_GETDATE      (WM_USER + 1506)
#define CLM_SETDATE      (WM_USER + 1507)

/* Laid out like the day, month and year of the C library's struct tm, but with the month
   counted from 1 and the full year; the first 12 bytes are never read or written. */
typedef struct CalendarDate {
    int cdUnused[3];
    int cdDay;
    int cdMonth;
    int cdYear;
} CalendarDate;

#ifdef __cplusplus
static_assert(offsetof(CalendarDate, cdDay) == 12, "CalendarDate day at 12");
static_assert(offsetof(CalendarDate, cdMonth) == 16, "CalendarDate month at 16");
static_assert(offsetof(CalendarDate, cdYear) == 20, "CalendarDate year at 20");
static_assert(sizeof(CalendarDate) == 24, "CalendarDate is 24 bytes");
#endif

/* ---- Column slider: HVPSS_SLIDER ------------------------------------------------------- */

/* ---- Gauge: HVGasGauge ----------------------------------------------------------------- */

/* ---- Status bar: HVStatusClass, SText -------------------------------------------------- */

/* ---- Time display: HVTimeDisplay ------------------------------------------------------- */

/* ---- Tips: HVtipclass ------------------------------------------------------------------ */

/* ---- Raised and sunken panels: HVBumpsWindow, HVDipsWindow ----------------------------- */

#ifdef __cplusplus
}
#endif

#endif
