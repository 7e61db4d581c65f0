// What each state of the bitmap button draws, and where.
#include <windows.h>

#include "frame/frame.h"
#include "controls/button/button.h"

void ButtonLayoutFor(int cx, int cy, LONG state, BOOL focus, ButtonLayout *layout)
{
    SetRect(&layout->client, 0, 0, cx, cy);
    layout->underEdge = BUTTON_NO_EDGE;
    layout->image = BUTTON_IMAGE_NONE;
    layout->overEdge = BUTTON_NO_EDGE;
    BOOL shifted = FALSE;
    switch (state) {
    case BBS_IDLE:
        layout->image = BUTTON_IMAGE_FACE;
        // Focused, the idle button is raised; otherwise the flat frame lies under the
        // picture, which covers it.
        if (focus)
            layout->overEdge = BEVEL_RAISED;
        else
            layout->underEdge = BEVEL_FLAT;
        break;
    case BBS_HOT:
        layout->image = BUTTON_IMAGE_FACE;
        layout->overEdge = BEVEL_RAISED;
        break;
    case BBS_DISABLED:
        layout->image = BUTTON_IMAGE_DISABLED;
        break;
    // Pressed and latched are sunk: the picture shifted into a flat frame, a sunken edge on it.
    case BBS_PRESSED:
    case BBS_LATCHED:
    case BBS_LATCHEDHOT:
        layout->underEdge = BEVEL_FLAT;
        layout->image = state == BBS_PRESSED ? BUTTON_IMAGE_FACE : BUTTON_IMAGE_HIGHLIGHT;
        shifted = TRUE;
        layout->overEdge = BEVEL_SUNKEN;
        break;
    }
    // Shifted, the picture keeps its right and bottom edges: it is one pixel smaller.
    layout->picture = layout->client;
    if (shifted)
        layout->picture.left = layout->picture.top = 1;
    layout->showFocus = focus;
    layout->focusRect = layout->picture;
    InflateRect(&layout->focusRect, -2, -2);
}
