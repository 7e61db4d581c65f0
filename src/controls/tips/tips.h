// The tips' layout, from numbers alone: a tip's size from its text, where it goes on the
// screen for a cursor, and where its outline and text lie inside it.
#ifndef HVCTRL32_TIPS_H
#define HVCTRL32_TIPS_H

#include <windows.h>

// The size of a tip whose text measures `text`.
SIZE TipSizeFor(SIZE text);

// Where a width x height tip goes for the cursor at (x, y) on a screen of screenWidth x
// screenHeight: 12 right of the cursor and 20 below, stepped back by 8 until it fits, and
// never left of or above the screen's corner (a tip larger than the screen starts within 8 of
// it).
POINT TipPlacementFor(int x, int y, int width, int height, int screenWidth, int screenHeight);

typedef struct TipFrame {
    RECT outline;  // the black outline filled in the tooltip colour; the text is cut to it
    POINT text;    // where the text starts
    // The shadow runs along row outline.bottom from column 1 and up column outline.right to
    // row 1, leaving (0, H - 1), (W - 1, 0) and (W - 1, 1) untouched.
} TipFrame;

// The frame of a width x height tip.
void TipFrameFor(int width, int height, TipFrame *frame);

#endif
