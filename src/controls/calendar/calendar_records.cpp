// The records that date-changed notifications point at.
//
// A notification is posted, so the parent may read its record after the calendar that posted
// it has been destroyed. The records therefore live in library storage that is never freed:
// each calendar takes a slot at creation and gives it back at destruction, and a given-back
// slot keeps the last date it held. Slots never used are taken first, then the one given back
// longest ago, so a late reader finds the destroyed calendar's last date.
#include "controls/calendar/calendar_records.h"

#define CALENDAR_RECORD_SLOTS 1024

enum { SLOT_UNUSED = 0, SLOT_LIVE, SLOT_RETIRED };

static CalendarDate s_records[CALENDAR_RECORD_SLOTS];
static unsigned char s_slotState[CALENDAR_RECORD_SLOTS];
static DWORD s_retiredStamp[CALENDAR_RECORD_SLOTS];
static DWORD s_nextStamp;

CalendarDate* TakeCalendarRecord(void)
{
    int oldest = -1;
    for (int i = 0; i < CALENDAR_RECORD_SLOTS; i++) {
        if (s_slotState[i] == SLOT_UNUSED) {
            oldest = i;
            break;
        }
        if (s_slotState[i] == SLOT_RETIRED &&
            (oldest < 0 || s_retiredStamp[i] - s_retiredStamp[oldest] > 0x80000000u))
            oldest = i;
    }
    if (oldest < 0)
        return NULL;
    s_slotState[oldest] = SLOT_LIVE;
    return &s_records[oldest];
}

void GiveBackCalendarRecord(CalendarDate* record)
{
    if (record < s_records || record >= s_records + CALENDAR_RECORD_SLOTS)
        return;
    int slot = (int)(record - s_records);
    s_slotState[slot] = SLOT_RETIRED;
    s_retiredStamp[slot] = s_nextStamp++;
}
