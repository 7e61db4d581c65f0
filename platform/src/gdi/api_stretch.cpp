// StretchBlt: the source rectangle resampled to the destination rectangle, then transferred
// with the raster operation like BitBlt.
#include "gdi/raster.h"
#include "gdi/rop.h"
#include "gdi/state.h"
#include "gdi/stretch.h"
#include "gdi/transfer.h"

#include <cstdlib>

using namespace standin;
using namespace standin::gdi;

namespace standin::gdi {

// Scales a source rectangle onto a destination and combines it there under a raster operation.
// StretchBlt sorts out the cases that need no scaling and sends them to BlitBetween; the rest go
// to StretchFrom, with the source origin already in surface coordinates. StretchFrom resamples
// only the visible part into a temporary surface, then rasters that through the clip.
bool StretchFrom(Dc& dst, int xD, int yD, int wD, int hD, const Surface& src, Dc& srcDc, int sx,
                 int sy, int wS, int hS, std::uint8_t rop) {
  Target t;
  if (!ResolveTarget(dst, &t)) return false;
  // Two negative extents on one axis cancel out, so only differing signs mirror.
  bool mirrorX = (wD < 0) != (wS < 0), mirrorY = (hD < 0) != (hS < 0);
  // A negative extent runs back from its start pixel, which it includes.
  if (wD < 0) xD += wD + 1;
  // With yD = 10 and hD = -4 the top becomes 7, covering rows 7 to 10.
  if (hD < 0) yD += hD + 1;
  if (wS < 0) sx += wS + 1;
  if (hS < 0) sy += hS + 1;
  int dw = std::abs(wD), dh = std::abs(hD);
  RECT full = t.toSurface(RECT{xD, yD, xD + dw, yD + dh});
  RECT visible = IntersectRects(IntersectRects(full, t.clip->box()), t.surface->bounds());
  if (RectEmpty(visible)) return true;
  // The full extents set the scale and the visible part is given as an offset into them, so
  // clipping does not shift the sampling. A destination 0 to 100 clipped to 40 to 60 asks for 20
  // columns from offset 40.
  StretchRequest req{&src,
                     sx,
                     sy,
                     std::abs(wS),
                     std::abs(hS),
                     dw,
                     dh,
                     static_cast<int>(visible.left - full.left),
                     static_cast<int>(visible.top - full.top),
                     static_cast<int>(visible.right - visible.left),
                     static_cast<int>(visible.bottom - visible.top),
                     mirrorX,
                     mirrorY,
                     dst.state.stretchMode};
  Surface scaled;
  StretchSurface(req, &scaled);
  RasterSource s = MakeRasterSource(srcDc, scaled, dst, *t.surface);
  // The scaled surface starts at the visible corner, so surface column visible.left reads its
  // column 0.
  s.offset = POINT{-visible.left, -visible.top};
  Pattern p;
  if (RopUsesPattern(rop)) p = RealizeBrush(dst, dst.state.brush, *t.surface);
  RasterRect(t, visible, &s, &p, rop);
  return true;
}

}  // namespace standin::gdi

extern "C" {

BOOL WINAPI StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc,
                       int xSrc, int ySrc, int wSrc, int hSrc, DWORD rop) {
  Dc* dst = FindDc(hdcDest, "StretchBlt");
  if (!dst) return FALSE;
  std::uint8_t r = RopIndex(rop);
  // Without a source operand hdcSrc is never looked up and may be null.
  if (!RopUsesSource(r))
    return BlitBetween(*dst, NormalizedRect(xDest, yDest, xDest + wDest, yDest + hDest), nullptr,
                       POINT{0, 0}, r);
  Dc* src = FindDc(hdcSrc, "StretchBlt");
  if (!src || wSrc == 0 || hSrc == 0 || wDest == 0 || hDest == 0) return FALSE;
  // Equal negative extents are left to StretchFrom, which adjusts their start pixels.
  if (wSrc == wDest && hSrc == hDest && wSrc > 0 && hSrc > 0)
    return BlitBetween(*dst, RECT{xDest, yDest, xDest + wDest, yDest + hDest}, src,
                       POINT{xSrc, ySrc}, r);
  Target st;
  if (!ResolveTarget(*src, &st)) return FALSE;
  return StretchFrom(*dst, xDest, yDest, wDest, hDest, *st.surface, *src, xSrc + st.offset.x,
                     ySrc + st.offset.y, wSrc, hSrc, r);
}

}  // extern "C"
