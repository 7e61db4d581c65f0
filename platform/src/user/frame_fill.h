// Solid fills in system colours for painting window frames and caption buttons.
#pragma once

#include <windows.h>

namespace standin::user {

// Fills `r` with the system colour `colorIndex`; an empty rectangle paints nothing.
void FillSystemColor(HDC dc, RECT r, int colorIndex);

// A 1-pixel rectangle outline: top and left in one colour, bottom and right in another.
void EdgeSystemColors(HDC dc, RECT r, int topLeft, int bottomRight);

}  // namespace standin::user
