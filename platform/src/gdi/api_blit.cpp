// Pixels and block transfers: GetPixel/SetPixel, PatBlt, BitBlt and the USER rectangle calls.
#include "core/diagnostics.h"
#include "gdi/color.h"
#include "gdi/peers.h"
#include "gdi/raster.h"
#include "gdi/rop.h"
#include "gdi/state.h"
#include "gdi/transfer.h"

#include <system_colors.h>

using namespace standin;
using namespace standin::gdi;

namespace {

// System-colour "brushes" are COLOR_* + 1, small values no object handle ever takes.
constexpr ULONG_PTR kMaxSysColorBrush = kSystemColorCount;

bool IsSysColorBrush(HBRUSH hbr) {
  ULONG_PTR v = reinterpret_cast<ULONG_PTR>(hbr);
  return v >= 1 && v <= kMaxSysColorBrush;
}

Pattern BrushPattern(Dc& dc, HBRUSH hbr, const Surface& surface) {
  if (IsSysColorBrush(hbr)) {
    COLORREF c = peers::SysColor(static_cast<int>(reinterpret_cast<ULONG_PTR>(hbr) - 1));
    return SolidPattern(ExpandColor(dc, c, surface.mono()));
  }
  return RealizeBrush(dc, hbr, surface);
}

bool PatternRect(HDC hdc, const char* api, const RECT& logical, HBRUSH hbr, std::uint8_t rop) {
  Dc* dc = FindDc(hdc, api);
  Target t;
  if (!dc || !ResolveTarget(*dc, &t)) return false;
  if (!IsSysColorBrush(hbr) && !FindObject(hbr)) return false;
  Pattern p = BrushPattern(*dc, hbr, *t.surface);
  RasterRect(t, t.toSurface(logical), nullptr, &p, rop);
  return true;
}

}  // namespace

namespace standin::gdi {

bool BlitBetween(Dc& dst, RECT dstLogical, Dc* src, POINT srcLogical, std::uint8_t rop) {
  Target t;
  if (!ResolveTarget(dst, &t)) return false;
  const Pattern p = RopUsesPattern(rop) ? RealizeBrush(dst, dst.state.brush, *t.surface) : Pattern{};
  RECT d = t.toSurface(dstLogical);
  if (!RopUsesSource(rop)) {
    RasterRect(t, d, nullptr, &p, rop);
    return true;
  }
  Target st;
  if (!src || !ResolveTarget(*src, &st)) return false;
  RasterSource s = MakeRasterSource(*src, *st.surface, dst, *t.surface);
  s.offset = OffsetClamped(st.toSurface(srcLogical), -static_cast<long long>(d.left),
                           -static_cast<long long>(d.top));
  RasterRect(t, d, &s, &p, rop);
  return true;
}

}  // namespace standin::gdi

extern "C" {

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
  Dc* dc = FindDc(hdc, "GetPixel");
  Target t;
  if (!dc || !ResolveTarget(*dc, &t)) return CLR_INVALID;
  const POINT at = t.toSurface(POINT{x, y});
  const int sx = at.x, sy = at.y;
  if (!t.clip->contains(sx, sy)) return CLR_INVALID;
  std::uint32_t v = t.surface->pixel(sx, sy);
  if (t.surface->mono()) return v ? RGB(255, 255, 255) : RGB(0, 0, 0);
  return ColorFromPixel(v);
}

COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color) {
  Dc* dc = FindDc(hdc, "SetPixel");
  Target t;
  if (!dc || !ResolveTarget(*dc, &t)) return CLR_INVALID;
  const POINT at = t.toSurface(POINT{x, y});
  const int sx = at.x, sy = at.y;
  if (!t.clip->contains(sx, sy)) return CLR_INVALID;
  std::uint32_t v = ExpandColor(*dc, color, t.surface->mono());
  t.surface->setPixel(sx, sy, v);
  return t.surface->mono() ? (v ? RGB(255, 255, 255) : RGB(0, 0, 0)) : ColorFromPixel(v);
}

BOOL WINAPI SetPixelV(HDC hdc, int x, int y, COLORREF color) {
  return SetPixel(hdc, x, y, color) != CLR_INVALID;
}

BOOL WINAPI PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
  Dc* dc = FindDc(hdc, "PatBlt");
  if (!dc) return FALSE;
  std::uint8_t r = RopIndex(rop);
  if (RopUsesSource(r)) return FALSE;
  // A negative extent reaches back from the given point, which stays inside: the pixels
  // x + w + 1 to x.
  if (w < 0) {
    x += w + 1;
    w = -w;
  }
  if (h < 0) {
    y += h + 1;
    h = -h;
  }
  if (QuickMemoryFill(*dc, x, y, w, h, r)) return TRUE;
  return BlitBetween(*dc, RECT{x, y, x + w, y + h}, nullptr, POINT{0, 0}, r);
}

BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop) {
  Dc* dc = FindDc(hdc, "BitBlt");
  if (!dc) return FALSE;
  std::uint8_t r = RopIndex(rop);
  Dc* src = nullptr;
  if (RopUsesSource(r) && !(src = FindDc(hdcSrc, "BitBlt"))) return FALSE;
  // As with PatBlt, a negative extent reaches back from the given points, destination and
  // source alike, without mirroring.
  if (cx < 0) {
    x += cx + 1;
    x1 += cx + 1;
    cx = -cx;
  }
  if (cy < 0) {
    y += cy + 1;
    y1 += cy + 1;
    cy = -cy;
  }
  if (r == RopIndex(SRCCOPY) && QuickMemoryCopy(*dc, x, y, cx, cy, *src, x1, y1)) return TRUE;
  return BlitBetween(*dc, RECT{x, y, x + cx, y + cy}, src, POINT{x1, y1}, r);
}

int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
  if (!lprc) return 0;
  return PatternRect(hDC, "FillRect", *lprc, hbr, RopIndex(PATCOPY));
}

int WINAPI FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
  if (!lprc) return 0;
  const RECT& r = *lprc;
  if (RectEmpty(r)) return FindDc(hDC, "FrameRect") != nullptr;
  std::uint8_t rop = RopIndex(PATCOPY);
  bool ok = PatternRect(hDC, "FrameRect", RECT{r.left, r.top, r.right, r.top + 1}, hbr, rop);
  if (!ok) return 0;
  PatternRect(hDC, "FrameRect", RECT{r.left, r.bottom - 1, r.right, r.bottom}, hbr, rop);
  PatternRect(hDC, "FrameRect", RECT{r.left, r.top, r.left + 1, r.bottom}, hbr, rop);
  PatternRect(hDC, "FrameRect", RECT{r.right - 1, r.top, r.right, r.bottom}, hbr, rop);
  return 1;
}

BOOL WINAPI InvertRect(HDC hDC, const RECT* lprc) {
  Dc* dc = FindDc(hDC, "InvertRect");
  if (!dc || !lprc) return FALSE;
  return BlitBetween(*dc, *lprc, nullptr, POINT{0, 0}, RopIndex(DSTINVERT));
}

// A dotted rectangle drawn by inverting every other pixel of its edges, so drawing it twice
// restores what was there. The edges are four strokes that each leave out their end point, as
// a closed outline traced corner to corner: along the top, down the right, back along the
// bottom, up the left. Their dots are one checkerboard whose lit squares include the top right
// corner, whatever the brush origin; where strokes meet (a rectangle one pixel high or wide)
// the inversions cancel as they would stroke by stroke.
BOOL WINAPI DrawFocusRect(HDC hDC, const RECT* lprc) {
  Dc* dc = FindDc(hDC, "DrawFocusRect");
  Target t;
  if (!dc || !lprc || !ResolveTarget(*dc, &t)) return FALSE;
  RECT r = t.toSurface(*lprc);
  if (RectEmpty(r)) return TRUE;
  Pattern dots;
  dots.solid = false;
  dots.width = dots.height = 2;
  dots.tile = {kWhitePixel, 0, 0, kWhitePixel};
  dots.origin = POINT{r.right - 1, r.top};
  const std::uint8_t rop = RopIndex(PATINVERT);
  const RECT strokes[] = {
      {r.left, r.top, r.right - 1, r.top + 1},        // top, rightwards
      {r.right - 1, r.top, r.right, r.bottom - 1},    // right, downwards
      {r.left + 1, r.bottom - 1, r.right, r.bottom},  // bottom, leftwards
      {r.left, r.top + 1, r.left + 1, r.bottom},      // left, upwards
  };
  for (const RECT& stroke : strokes)
    if (!RectEmpty(stroke)) RasterRect(t, stroke, nullptr, &dots, rop);
  return TRUE;
}

}  // extern "C"
