// Where the time display puts its texts.
#include <windows.h>

#include "controls/timedisplay/timedisplay.h"

void TimeDisplayLayoutFor(int width, int height, SIZE timeSize, SIZE dateSize,
                          TimeDisplayLayout *layout)
{
    int split = (2 * height) / 3;
    SetRect(&layout->client, 0, 0, width, height);
    SetRect(&layout->upper, 0, 0, width, split);
    // Signed halves: the division drops the fraction towards zero.
    layout->timeText.x = (width - timeSize.cx) / 2;
    layout->timeText.y = (split - timeSize.cy) / 2;
    layout->dateText.x = (width - dateSize.cx) / 2;
    layout->dateText.y = height - dateSize.cy - TIME_DATE_BOTTOM;
}
