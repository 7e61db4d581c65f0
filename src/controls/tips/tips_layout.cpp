// A tip's size, its place on the screen and its frame.
#include <windows.h>

#include "controls/tips/tips.h"

#define TIP_PAD_X     14  // the tip is this much wider than its text
#define TIP_PAD_Y     8   // and this much taller
#define TIP_TEXT_X    6
#define TIP_TEXT_Y    3
#define TIP_CURSOR_DX 12  // the tip's left edge from the cursor
#define TIP_CURSOR_DY 20  // its top edge below the cursor
#define TIP_STEP      8   // steps back toward the screen

SIZE TipSizeFor(SIZE text)
{
    SIZE size = { text.cx + TIP_PAD_X, text.cy + TIP_PAD_Y };
    return size;
}

POINT TipPlacementFor(int x, int y, int width, int height, int screenWidth, int screenHeight)
{
    x += TIP_CURSOR_DX;
    while (x + width > screenWidth)
        x -= TIP_STEP;
    while (x < 0)
        x += TIP_STEP;
    while (y + TIP_CURSOR_DY + height > screenHeight)
        y -= TIP_STEP;
    while (y < 0)
        y += TIP_STEP;
    POINT pt = { x, y + TIP_CURSOR_DY };
    return pt;
}

void TipFrameFor(int width, int height, TipFrame *frame)
{
    SetRect(&frame->outline, 0, 0, width - 1, height - 1);
    frame->text.x = TIP_TEXT_X;
    frame->text.y = TIP_TEXT_Y;
}
