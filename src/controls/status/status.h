// The status bar (HVStatusClass with its SText fields) and the painting of its boxes: the
// library-wide drawing objects and field handles, and the box layout.
#ifndef HVCTRL32_STATUS_H
#define HVCTRL32_STATUS_H

#include <windows.h>

// Library-wide: the library serves one bar at a time, the most recently created one.
extern HBRUSH statusHighlightBrush;
extern HBRUSH statusShadowBrush;
extern HFONT statusFont;
extern int statusHeight;
extern HWND statusTextWnd;
extern HWND statusCountWnd;

// Makes the drawing objects again when statusDeleteTools (or the destruction of a bar) took
// them away, so that nothing is ever drawn with a deleted object.
void StatusNeedTools(void);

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
