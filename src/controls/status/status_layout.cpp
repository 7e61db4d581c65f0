// Where MsgTimer puts its boxes: plain numbers, computed in one place so that painting follows
// them and tests can read them.
#include <windows.h>

#include "controls/status/status.h"

// Offsets from the bar's right side; neighbouring boxes leave one free column between them.
#define STATUS_TEXT_LEFT      4
#define STATUS_TEXT_END_COUNT 192  // the status box's right edge with a count
#define STATUS_TEXT_END_ALONE 112  // and without one
#define STATUS_TOTAL_LEFT     190
#define STATUS_TOTAL_RIGHT    154
#define STATUS_COUNT_LEFT     152
#define STATUS_COUNT_RIGHT    112
#define STATUS_TIME_LEFT      110
#define STATUS_TIME_RIGHT     70
#define STATUS_CLOCK_LEFT     68
#define STATUS_CLOCK_RIGHT    5

static void StatusSetBox(StatusBox *box, int left, int right, BOOL shown, BOOL centred)
{
    box->left = left;
    box->right = right;
    box->shown = shown;
    box->centred = centred;
}

void StatusLayoutBoxes(int right, BOOL hasCount, StatusLayout *layout)
{
    StatusSetBox(&layout->box[STATUS_BOX_TEXT], STATUS_TEXT_LEFT,
                 right - (hasCount ? STATUS_TEXT_END_COUNT : STATUS_TEXT_END_ALONE), TRUE, FALSE);
    StatusSetBox(&layout->box[STATUS_BOX_TOTAL], right - STATUS_TOTAL_LEFT,
                 right - STATUS_TOTAL_RIGHT, hasCount, FALSE);
    StatusSetBox(&layout->box[STATUS_BOX_COUNT], right - STATUS_COUNT_LEFT,
                 right - STATUS_COUNT_RIGHT, hasCount, FALSE);
    StatusSetBox(&layout->box[STATUS_BOX_TIME], right - STATUS_TIME_LEFT, right - STATUS_TIME_RIGHT,
                 TRUE, FALSE);
    StatusSetBox(&layout->box[STATUS_BOX_CLOCK], right - STATUS_CLOCK_LEFT,
                 right - STATUS_CLOCK_RIGHT, TRUE, TRUE);
}
