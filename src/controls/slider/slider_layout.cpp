// The column slider's layout arithmetic: positions in percent against pixel places, what the
// pointer hits, how a drag moves the dividers, and where a column and its text go.
#include <windows.h>

#include "hvctrl32.h"
#include "controls/slider/slider.h"

int SliderPixel(int width, LONG position)
{
    // The product wraps as a 32-bit multiplication does; the quotient keeps its sign until the
    // reduction, so a negative position lands high in the 16-bit range, off to the right.
    LONG product = (LONG)((DWORD)width * (DWORD)position);
    return (int)(WORD)(product / 100);
}

int SliderPositionAt(int width, int pointerX)
{
    if (width == 0)
        return 0;
    return (int)(WORD)((LONG)(pointerX * 100) / width);
}

static BOOL SliderNear(int place, int pointerX)
{
    return place - SLIDER_HIT_TOLERANCE <= pointerX && pointerX <= place + SLIDER_HIT_TOLERANCE;
}

int SliderDividerAt(const HeaderColumn *columns, int count, int width, int pointerX, int order)
{
    if (width == 0)
        return 0;
    for (int i = 1; i < count; i++) {
        int k = order == SLIDER_FROM_RIGHT ? count - i : i;
        if (SliderNear(SliderPixel(width, columns[k].position), pointerX))
            return k;
    }
    return 0;
}

int SliderColumnAt(const HeaderColumn *columns, int count, int width, int pointerX)
{
    if (width == 0)
        return 0;
    for (int c = count; c >= 1; c--) {
        int left = SliderPixel(width, columns[c - 1].position);
        int right = c == count ? width : SliderPixel(width, columns[c].position);
        if (left - SLIDER_HIT_TOLERANCE <= pointerX && pointerX <= right + SLIDER_HIT_TOLERANCE)
            return c;
    }
    return 0;
}

BOOL SliderDragStep(HeaderColumn *columns, int count, int divider, int target, BOOL single)
{
    LONG old = columns[divider].position;
    LONG delta = target - old;
    // The column before the divider can shrink to nothing, but no further.
    if (delta < 0 && target <= columns[divider - 1].position)
        delta = columns[divider - 1].position - old;
    if (delta > 0 && divider < count - 1 && single && target >= columns[divider + 1].position)
        delta = columns[divider + 1].position - old;
    if (delta == 0)
        return FALSE;
    // Without Shift the columns to the right keep their widths and may be pushed out of sight.
    int last = single ? divider : count - 1;
    for (int k = divider; k <= last; k++)
        columns[k].position += delta;
    return TRUE;
}

void SliderColumnRect(const HeaderColumn *columns, int count, int index, int width, int height,
                      RECT *rc)
{
    rc->left = SliderPixel(width, columns[index].position);
    rc->right = (index == count - 1 ? width : SliderPixel(width, columns[index + 1].position)) - 3;
    rc->top = 2;
    rc->bottom = height - 2;
}

int SliderTextOffset(int columnWidth, WORD textWidth, WORD alignment)
{
    int offset;
    switch (alignment) {
    case SLA_RIGHT:
        offset = columnWidth - textWidth - 3;
        break;
    case SLA_CENTER:
        offset = (columnWidth - textWidth) / 2;
        break;
    default:
        offset = 5;
        break;
    }
    offset -= 1;
    return offset < 0 ? 0 : offset;
}
