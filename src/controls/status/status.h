// Where MsgTimer puts the status bar's boxes.
#ifndef HVCTRL32_STATUS_H
#define HVCTRL32_STATUS_H

#include <windows.h>

// The boxes MsgTimer draws, from left to right.
enum StatusBoxKind {
    STATUS_BOX_TEXT,
    STATUS_BOX_TOTAL,  // the "Total" label, drawn only with a count
    STATUS_BOX_COUNT,  // drawn only with a count
    STATUS_BOX_TIME,   // the "Time" label
    STATUS_BOX_CLOCK,
    STATUS_BOX_KINDS
};

typedef struct StatusBox {
    int left;  // the box's outline runs from column left to column right
    int right;
    BOOL shown;
    BOOL centred;
} StatusBox;

typedef struct StatusLayout {
    StatusBox box[STATUS_BOX_KINDS];
} StatusLayout;

// The boxes of a bar whose client area ends at column `right`. Only the status box depends on
// the width; on a narrow bar its right edge falls at or before its left one, unguarded.
void StatusLayoutBoxes(int right, BOOL hasCount, StatusLayout *layout);

#endif
