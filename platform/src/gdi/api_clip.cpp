// A DC's clip region (device coordinates) and the visibility tests.
#include "core/diagnostics.h"
#include "gdi/state.h"

using namespace standin;
using namespace standin::gdi;

namespace {

// "No clip region" stands for the whole device when a clip region is combined with it.
constexpr RECT kEverything{-(1 << 27), -(1 << 27), 1 << 27, 1 << 27};

// Reports on the clip that drawing would use, which ResolveTarget supplies, and not just on the
// region stored in the DC's state. A DC without a target counts as having an empty region.
int EffectiveComplexity(Dc& dc) {
  Target t;
  if (!ResolveTarget(dc, &t)) return NULLREGION;
  return t.clip->complexity();
}

// A null region means something only with RGN_COPY, where it removes the clip region. The other
// modes need an operand and fail without one.
int Combine(Dc& dc, const Region* rgn, int mode) {
  DcState& s = dc.state;
  if (mode == RGN_COPY) {
    s.hasClip = rgn != nullptr;
    if (rgn) s.clip = *rgn;
  } else {
    if (!rgn) return ERROR;
    // The work is done on a separate region, so an unknown mode returns with the DC's clip
    // unchanged. Without a clip region the operation starts from kEverything: RGN_DIFF with a
    // rectangle then leaves the whole device except that rectangle.
    Region current = s.hasClip ? s.clip : Region(kEverything);
    switch (mode) {
      case RGN_AND: current.intersect(*rgn); break;
      case RGN_OR: current.unite(*rgn); break;
      case RGN_XOR: current.exclusiveOr(*rgn); break;
      case RGN_DIFF: current.subtract(*rgn); break;
      default: return ERROR;
    }
    s.clip = current;
    s.hasClip = true;
  }
  // This has to precede EffectiveComplexity, whose result must reflect the region just stored.
  InvalidateClip(dc);
  return EffectiveComplexity(dc);
}

// IntersectClipRect and ExcludeClipRect take logical coordinates, but the stored clip is in device
// ones. With an offset of (10, 20) the corner (5, 5) becomes (15, 25).
RECT DeviceRect(const Dc& dc, int left, int top, int right, int bottom) {
  POINT d = LogicalToDeviceOffset(dc.state);
  return NormalizedRect(left + d.x, top + d.y, right + d.x, bottom + d.y);
}

}  // namespace

extern "C" {

int WINAPI ExtSelectClipRgn(HDC hdc, HRGN hrgn, int mode) {
  Dc* dc = FindDc(hdc, "ExtSelectClipRgn");
  if (!dc) return ERROR;
  const RegionObject* r = Find<RegionObject>(hrgn);
  // Without this test a handle that is not a region would reach Combine as null, and RGN_COPY
  // would silently drop the clip instead of failing.
  if (hrgn && !r) return ERROR;
  return Combine(*dc, r ? &r->region : nullptr, mode);
}

int WINAPI SelectClipRgn(HDC hdc, HRGN hrgn) { return ExtSelectClipRgn(hdc, hrgn, RGN_COPY); }

int WINAPI IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
  Dc* dc = FindDc(hdc, "IntersectClipRect");
  if (!dc) return ERROR;
  Region r(DeviceRect(*dc, left, top, right, bottom));
  return Combine(*dc, &r, RGN_AND);
}

int WINAPI ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
  Dc* dc = FindDc(hdc, "ExcludeClipRect");
  if (!dc) return ERROR;
  Region r(DeviceRect(*dc, left, top, right, bottom));
  return Combine(*dc, &r, RGN_DIFF);
}

int WINAPI OffsetClipRgn(HDC hdc, int x, int y) {
  Dc* dc = FindDc(hdc, "OffsetClipRgn");
  if (!dc) return ERROR;
  // With no clip region there is nothing to move, yet the call still succeeds and returns the
  // current complexity.
  if (dc->state.hasClip) dc->state.clip.offset(x, y);
  InvalidateClip(*dc);
  return EffectiveComplexity(*dc);
}

int WINAPI GetClipBox(HDC hdc, LPRECT lprect) {
  Dc* dc = FindDc(hdc, "GetClipBox");
  Target t;
  if (!dc || !lprect) return ERROR;
  if (!ResolveTarget(*dc, &t)) {
    *lprect = RECT{0, 0, 0, 0};
    return NULLREGION;
  }
  // The box is in surface coordinates; subtracting the target's offset undoes toSurface. With an
  // offset of (100, 50), a left edge of 130 is reported as 30. An empty box is given as all zeros
  // and not shifted.
  RECT box = t.clip->box();
  if (RectEmpty(box))
    *lprect = RECT{0, 0, 0, 0};
  else
    *lprect = OffsetClamped(box, -static_cast<long long>(t.offset.x),
                            -static_cast<long long>(t.offset.y));
  return t.clip->complexity();
}

int WINAPI GetClipRgn(HDC hdc, HRGN hrgn) {
  Dc* dc = FindDc(hdc, "GetClipRgn");
  RegionObject* r = Find<RegionObject>(hrgn);
  if (!dc || !r) return -1;
  // Only a region set by the application counts here, not the limits that the window or surface
  // adds. On 0 the caller's region keeps its former contents.
  if (!dc->state.hasClip) return 0;
  r->region = dc->state.clip;
  return 1;
}

BOOL WINAPI RectVisible(HDC hdc, const RECT* lprect) {
  Dc* dc = FindDc(hdc, "RectVisible");
  Target t;
  if (!dc || !lprect || !ResolveTarget(*dc, &t)) return FALSE;
  RECT r = NormalizedRect(lprect->left, lprect->top, lprect->right, lprect->bottom);
  return t.clip->overlaps(t.toSurface(r));
}

BOOL WINAPI PtVisible(HDC hdc, int x, int y) {
  Dc* dc = FindDc(hdc, "PtVisible");
  Target t;
  if (!dc || !ResolveTarget(*dc, &t)) return FALSE;
  const POINT at = t.toSurface(POINT{x, y});
  return t.clip->contains(at.x, at.y);
}

}  // extern "C"
