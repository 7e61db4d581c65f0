// Notification records of the calendar, valid for the life of the library.
#ifndef HVCTRL32_CALENDAR_RECORDS_H
#define HVCTRL32_CALENDAR_RECORDS_H

#include <windows.h>
#include "hvctrl32.h"

// A record for a new calendar; null only when every slot is live and no memory can be had
// for more.
CalendarDate* TakeCalendarRecord(void);
// Called when the calendar is destroyed; the record keeps its last date for late readers.
void GiveBackCalendarRecord(CalendarDate* record);

#endif
