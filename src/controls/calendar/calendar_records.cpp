// The records that date-changed notifications point at.
//
// A notification is posted, so the parent may read its record after the calendar that posted
// it has been destroyed. The records therefore live in library storage that is never freed:
// each calendar takes a slot at creation and gives it back at destruction, and a given-back
// slot keeps the last date it held. Slots never used are taken first, then the one given back
// longest ago, so a late reader finds the destroyed calendar's last date.
//
// The slots come in blocks of CALENDAR_RECORD_SLOTS. The first block is static; when every
// slot of every block belongs to a live calendar, one more block is taken from the C runtime's
// heap and kept for the life of the process, since a queued notification may still point into
// any block.
#include <stdlib.h>

#include "controls/calendar/calendar_records.h"

#define CALENDAR_RECORD_SLOTS 1024

enum { SLOT_UNUSED = 0, SLOT_LIVE, SLOT_RETIRED };

struct CalendarRecordBlock {
    CalendarDate records[CALENDAR_RECORD_SLOTS];
    unsigned char slotState[CALENDAR_RECORD_SLOTS];
    DWORD retiredStamp[CALENDAR_RECORD_SLOTS];
    CalendarRecordBlock* next;
};

static CalendarRecordBlock s_firstBlock;
static DWORD s_nextStamp;

// The first never-used slot in block order; failing that, the slot given back longest ago
// (stamps compared with wrap-around).
static BOOL FindFreeSlot(CalendarRecordBlock** foundBlock, int* foundSlot)
{
    CalendarRecordBlock* oldestBlock = NULL;
    int oldestSlot = -1;
    for (CalendarRecordBlock* block = &s_firstBlock; block; block = block->next) {
        for (int i = 0; i < CALENDAR_RECORD_SLOTS; i++) {
            if (block->slotState[i] == SLOT_UNUSED) {
                *foundBlock = block;
                *foundSlot = i;
                return TRUE;
            }
            if (block->slotState[i] == SLOT_RETIRED &&
                (!oldestBlock ||
                 block->retiredStamp[i] - oldestBlock->retiredStamp[oldestSlot] > 0x80000000u)) {
                oldestBlock = block;
                oldestSlot = i;
            }
        }
    }
    *foundBlock = oldestBlock;
    *foundSlot = oldestSlot;
    return oldestBlock != NULL;
}

CalendarDate* TakeCalendarRecord(void)
{
    CalendarRecordBlock* block;
    int slot;
    if (!FindFreeSlot(&block, &slot)) {
        CalendarRecordBlock* last = &s_firstBlock;
        while (last->next)
            last = last->next;
        block = (CalendarRecordBlock*)calloc(1, sizeof(CalendarRecordBlock));
        if (!block)
            return NULL;
        last->next = block;
        slot = 0;
    }
    block->slotState[slot] = SLOT_LIVE;
    return &block->records[slot];
}

void GiveBackCalendarRecord(CalendarDate* record)
{
    for (CalendarRecordBlock* block = &s_firstBlock; block; block = block->next) {
        if (record >= block->records && record < block->records + CALENDAR_RECORD_SLOTS) {
            int slot = (int)(record - block->records);
            block->slotState[slot] = SLOT_RETIRED;
            block->retiredStamp[slot] = s_nextStamp++;
            return;
        }
    }
}
