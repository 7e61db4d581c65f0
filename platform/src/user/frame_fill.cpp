/*
 * Paints solid rectangles in system colours and builds one-pixel outlines from four of them.
 */
#include "user/frame_fill.h"

#include "bridge/graphics.h"

namespace standin::user {

void FillSystemColor(HDC dc, RECT r, int colorIndex) {
  if (r.right > r.left && r.bottom > r.top)
    bridge::FillSolidRect(dc, r, GetSysColor(colorIndex), nullptr);
}

void EdgeSystemColors(HDC dc, RECT r, int topLeft, int bottomRight) {
  // The top and left strips stop one pixel short, leaving the top-right and bottom-left corners to
  // the second colour.
  FillSystemColor(dc, RECT{r.left, r.top, r.right - 1, r.top + 1}, topLeft);
  FillSystemColor(dc, RECT{r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
  FillSystemColor(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
  FillSystemColor(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

}  // namespace standin::user
