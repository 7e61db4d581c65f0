// Region objects: creation, arithmetic, tests and painting.
#include "core/diagnostics.h"
#include "gdi/polygon.h"
#include "gdi/raster.h"
#include "gdi/rop.h"
#include "gdi/state.h"

#include <vector>

using namespace standin;
using namespace standin::gdi;

namespace standin::gdi {

HRGN NewRegion(Region region) {
  GdiObject o;
  o.data = RegionObject{std::move(region)};
  return static_cast<HRGN>(AddObject(std::move(o)));
}

}  // namespace standin::gdi

namespace {

Region* RegionOf(HRGN h) {
  RegionObject* r = Find<RegionObject>(h);
  return r ? &r->region : nullptr;
}

// Paints a region given in logical coordinates with a pattern and a ternary operation.
BOOL PaintArea(HDC hdc, const char* api, const Region* r, HBRUSH brush, std::uint8_t rop) {
  Dc* dc = FindDc(hdc, api);
  Target t;
  if (!dc || !r || !ResolveTarget(*dc, &t)) return FALSE;
  Pattern p;
  if (RopUsesPattern(rop)) {
    if (!FindObject(brush)) return FALSE;
    p = RealizeBrush(*dc, brush, *t.surface);
  }
  RasterRegion(t, *r, &p, rop, t.offset);
  return TRUE;
}

BOOL PaintRegion(HDC hdc, const char* api, HRGN hrgn, HBRUSH brush, std::uint8_t rop) {
  return PaintArea(hdc, api, RegionOf(hrgn), brush, rop);
}

}  // namespace

extern "C" {

HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2) {
  return NewRegion(Region(NormalizedRect(x1, y1, x2, y2)));
}

HRGN WINAPI CreateRectRgnIndirect(const RECT* lprect) {
  if (!lprect) return nullptr;
  return CreateRectRgn(lprect->left, lprect->top, lprect->right, lprect->bottom);
}

HRGN WINAPI CreatePolygonRgn(const POINT* pptl, int cPoint, int iMode) {
  if (!pptl || cPoint < 2 || (iMode != ALTERNATE && iMode != WINDING)) return nullptr;
  int counts[] = {cPoint};
  return NewRegion(PolygonRegion({pptl, static_cast<size_t>(cPoint)}, counts, iMode));
}

int WINAPI CombineRgn(HRGN hrgnDst, HRGN hrgnSrc1, HRGN hrgnSrc2, int iMode) {
  Region* dst = RegionOf(hrgnDst);
  Region* a = RegionOf(hrgnSrc1);
  Region* b = iMode == RGN_COPY ? a : RegionOf(hrgnSrc2);
  if (!dst || !a || !b || iMode < RGN_MIN || iMode > RGN_MAX) return ERROR;
  Region result(*a);
  switch (iMode) {
    case RGN_AND: result.intersect(*b); break;
    case RGN_OR: result.unite(*b); break;
    case RGN_XOR: result.exclusiveOr(*b); break;
    case RGN_DIFF: result.subtract(*b); break;
    default: break;
  }
  *dst = result;
  return dst->complexity();
}

int WINAPI OffsetRgn(HRGN hrgn, int x, int y) {
  Region* r = RegionOf(hrgn);
  if (!r) return ERROR;
  r->offset(x, y);
  return r->complexity();
}

BOOL WINAPI PtInRegion(HRGN hrgn, int x, int y) {
  Region* r = RegionOf(hrgn);
  return r && r->contains(x, y);
}

BOOL WINAPI RectInRegion(HRGN hrgn, const RECT* lprect) {
  Region* r = RegionOf(hrgn);
  if (!r || !lprect) return FALSE;
  return r->overlaps(NormalizedRect(lprect->left, lprect->top, lprect->right, lprect->bottom));
}

BOOL WINAPI EqualRgn(HRGN hrgn1, HRGN hrgn2) {
  Region* a = RegionOf(hrgn1);
  Region* b = RegionOf(hrgn2);
  if (!a || !b) return ERROR;
  return a->equals(*b);
}

int WINAPI GetRgnBox(HRGN hrgn, LPRECT lprc) {
  Region* r = RegionOf(hrgn);
  if (!r || !lprc) return ERROR;
  *lprc = r->box();
  return r->complexity();
}

BOOL WINAPI SetRectRgn(HRGN hrgn, int left, int top, int right, int bottom) {
  Region* r = RegionOf(hrgn);
  if (!r) return FALSE;
  r->setRect(NormalizedRect(left, top, right, bottom));
  return TRUE;
}

BOOL WINAPI PaintRgn(HDC hdc, HRGN hrgn) {
  Dc* dc = FindDc(hdc, "PaintRgn");
  if (!dc) return FALSE;
  return PaintRegion(hdc, "PaintRgn", hrgn, dc->state.brush, RopFromRop2(dc->state.rop2));
}

BOOL WINAPI FillRgn(HDC hdc, HRGN hrgn, HBRUSH hbr) {
  return PaintRegion(hdc, "FillRgn", hrgn, hbr, RopIndex(PATCOPY));
}

BOOL WINAPI InvertRgn(HDC hdc, HRGN hrgn) {
  return PaintRegion(hdc, "InvertRgn", hrgn, nullptr, RopIndex(DSTINVERT));
}

// The frame is the part of the region that its copies moved by up to w across and h down do
// not all cover.
BOOL WINAPI FrameRgn(HDC hdc, HRGN hrgn, HBRUSH hbr, int w, int h) {
  Region* r = RegionOf(hrgn);
  if (!r || w < 0 || h < 0) return FALSE;
  // What stays inside is what the region still covers moved the frame's width left and right
  // and its height up and down (only those four places are tested, as under Wine: a gap
  // narrower than the frame inside the region leaves the pixels beside it unframed).
  Region inner(*r);
  for (POINT by : {POINT{w, 0}, POINT{-w, 0}, POINT{0, h}, POINT{0, -h}}) {
    Region moved(*r);
    moved.offset(by.x, by.y);
    inner.intersect(moved);
  }
  Region frame(*r);
  frame.subtract(inner);
  return PaintArea(hdc, "FrameRgn", &frame, hbr, RopIndex(PATCOPY));
}

}  // extern "C"
