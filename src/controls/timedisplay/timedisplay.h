// The time display's layout: where its two texts go, from numbers alone, so that painting
// follows it and tests can read it.
#ifndef HVCTRL32_TIMEDISPLAY_H
#define HVCTRL32_TIMEDISPLAY_H

#include <windows.h>

#define TIME_DATE_BOTTOM 10  // between the date's bottom and the window's

typedef struct TimeDisplayLayout {
    RECT client;     // the black panel and its sunken edge
    RECT upper;      // the upper two thirds: the time is cut to them
    POINT timeText;  // where the time is drawn, centred in the upper area
    POINT dateText;  // where the date is drawn, centred; it is cut to the client area
} TimeDisplayLayout;

// The layout of a width x height display whose time and date texts measure `timeSize` and
// `dateSize`. A text wider than the display starts at a negative column.
void TimeDisplayLayoutFor(int width, int height, SIZE timeSize, SIZE dateSize,
                          TimeDisplayLayout *layout);

#endif
