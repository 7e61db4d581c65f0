// DrawBevel: the one-pixel 3-D edge every control draws. Light falls from the top left, so a
// raised edge is light on the top and left and dark on the bottom and right; sunken is the
// reverse; flat is face all round.
#include <windows.h>

#include "frame/frame.h"

void DrawBevel(HDC hdc, int left, int top, int right, int bottom, int mode)
{
    HGDIOBJ oldPen = SelectObject(hdc, GetStockObject(BLACK_PEN));
    HPEN highlight = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    HPEN face = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE));
    HPEN shadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));

    HPEN first = NULL;
    HPEN second = NULL;
    switch (mode) {
    case BEVEL_FLAT:
        first = face;
        second = face;
        break;
    case BEVEL_SUNKEN:
        first = shadow;
        second = highlight;
        break;
    case BEVEL_RAISED:
        first = highlight;
        second = shadow;
        break;
    }

    // A line leaves out its end point: the left column starts at `bottom`, just below the
    // rectangle, so that it reaches row bottom - 1.
    if (UsePen(hdc, first)) {
        MoveToEx(hdc, left, bottom, NULL);
        LineTo(hdc, left, top);
        LineTo(hdc, right, top);
    }
    if (UsePen(hdc, second)) {
        MoveToEx(hdc, right - 1, top, NULL);
        LineTo(hdc, right - 1, bottom - 1);
        LineTo(hdc, left, bottom - 1);
    }

    SelectObject(hdc, oldPen);
    DeleteObject(highlight);
    DeleteObject(face);
    DeleteObject(shadow);
}
