/*
 * Paints window edges as one-pixel strips, each ring shrinking the caller's rectangle so that the
 * next call carries on inside it.
 */
#include "user/frame_fill.h"

#include "user/coords.h"
#include "bridge/graphics.h"

namespace standin::user {

void FillSystemColor(HDC dc, RECT r, int colorIndex) {
  if (r.right > r.left && r.bottom > r.top)
    bridge::FillSolidRect(dc, r, GetSysColor(colorIndex), nullptr);
}

void PaintRing(HDC dc, RECT* r, int topLeft, int bottomRight) {
  const RECT o = *r;
  // Both of these strips stop a pixel short, which leaves the top-right and bottom-left corners to
  // the bottom-right colour.
  FillSystemColor(dc, RECT{o.left, o.top, o.right - 1, o.top + 1}, topLeft);
  FillSystemColor(dc, RECT{o.left, o.top, o.left + 1, o.bottom - 1}, topLeft);
  FillSystemColor(dc, RECT{o.left, o.bottom - 1, o.right, o.bottom}, bottomRight);
  FillSystemColor(dc, RECT{o.right - 1, o.top, o.right, o.bottom}, bottomRight);
  *r = Inset(o, 1);
}

void PaintRaisedEdge(HDC dc, RECT* r) {
  PaintRing(dc, r, COLOR_3DLIGHT, COLOR_3DDKSHADOW);
  PaintRing(dc, r, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
}

}  // namespace standin::user
