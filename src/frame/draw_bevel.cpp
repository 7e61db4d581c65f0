// DrawBevel: the one-pixel 3-D edge every control draws. Light falls from the top left, so a
// raised edge is light on the top and left and dark on the bottom and right; sunken is the
// reverse; flat is face all round.
#include <windows.h>

#include "frame/frame.h"

static HPEN CreateEdgePen(int colorIndex)
{
    return CreatePen(PS_SOLID, 1, GetSysColor(colorIndex));
}

void MakeBevelPens(HDC hdc, int order, BevelPens *pens)
{
    pens->previous = SelectObject(hdc, GetStockObject(BLACK_PEN));
    pens->highlight = CreateEdgePen(COLOR_BTNHIGHLIGHT);
    pens->face = NULL;
    if (order == BEVEL_PENS_HIGHLIGHT_FACE_SHADOW)
        pens->face = CreateEdgePen(COLOR_BTNFACE);
    pens->shadow = CreateEdgePen(COLOR_BTNSHADOW);
    if (order == BEVEL_PENS_HIGHLIGHT_SHADOW_FACE)
        pens->face = CreateEdgePen(COLOR_BTNFACE);
}

void ReleaseBevelPens(HDC hdc, const BevelPens *pens)
{
    SelectObject(hdc, pens->previous);
    if (pens->highlight != NULL)
        DeleteObject(pens->highlight);
    if (pens->face != NULL)
        DeleteObject(pens->face);
    if (pens->shadow != NULL)
        DeleteObject(pens->shadow);
}

void DrawBevel(HDC hdc, int left, int top, int right, int bottom, int mode)
{
    BevelPens pens;
    MakeBevelPens(hdc, BEVEL_PENS_HIGHLIGHT_FACE_SHADOW, &pens);

    HPEN first = NULL;
    HPEN second = NULL;
    switch (mode) {
    case BEVEL_FLAT:
        first = pens.face;
        second = pens.face;
        break;
    case BEVEL_SUNKEN:
        first = pens.shadow;
        second = pens.highlight;
        break;
    case BEVEL_RAISED:
        first = pens.highlight;
        second = pens.shadow;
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

    ReleaseBevelPens(hdc, &pens);
}
