// The bitmap button's states and its layout: what each state draws where, from numbers alone,
// so that painting follows it and tests can read it.
#ifndef HVCTRL32_BUTTON_H
#define HVCTRL32_BUTTON_H

#include <windows.h>

// The states, as the block keeps them.
#define BBS_IDLE       0
#define BBS_HOT        1
#define BBS_PRESSED    2
#define BBS_DISABLED   3
#define BBS_LATCHED    4
#define BBS_LATCHEDHOT 5

// Which of the block's images a state shows.
#define BUTTON_IMAGE_NONE      0
#define BUTTON_IMAGE_FACE      1
#define BUTTON_IMAGE_HIGHLIGHT 2
#define BUTTON_IMAGE_DISABLED  3

#define BUTTON_NO_EDGE (-1)

typedef struct ButtonLayout {
    RECT client;
    int underEdge;     // DrawBevel mode drawn on `client` before the picture, or BUTTON_NO_EDGE
    int image;         // BUTTON_IMAGE_*
    RECT picture;      // where the image is stretched; a pressed or latched one is shifted
    int overEdge;      // DrawBevel mode drawn on `picture` after it, or BUTTON_NO_EDGE
    BOOL showFocus;    // the focus rectangle is drawn on `focusRect`
    RECT focusRect;    // two pixels inside `picture`
} ButtonLayout;

// The layout of a cx x cy button in `state` (BBS_*), with or without the focus. A state the
// button never takes draws nothing but the focus rectangle.
void ButtonLayoutFor(int cx, int cy, LONG state, BOOL focus, ButtonLayout *layout);

#endif
