// Solid fills in system colours for painting window frames and caption buttons.
#pragma once

#include <windows.h>

namespace standin::user {

// Fills `r` with the system colour `colorIndex`; an empty rectangle paints nothing.
void FillSystemColor(HDC dc, RECT r, int colorIndex);

// The 1-pixel ring just inside `*r` (top and left in one colour, bottom and right in another);
// `*r` is left the rectangle inside it.
void PaintRing(HDC dc, RECT* r, int topLeft, int bottomRight);

// The raised 3-D edge of a frame or a caption button: two rings, light outside.
void PaintRaisedEdge(HDC dc, RECT* r);

}  // namespace standin::user
