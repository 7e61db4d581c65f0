#include "gdi/dc.h"

#include "core/diagnostics.h"
#include "gdi/peers.h"
#include "gdi/state.h"

namespace standin::gdi {
namespace {

void RefreshWindowGeometry(Dc& dc, const Surface& screen) {
  const std::uint64_t generation = *Gdi().layoutGeneration;
  if (dc.generation == generation) return;
  dc.generation = generation;
  dc.clipValid = false;
  pixman_region32_clear(dc.visible.raw());
  if (dc.windowGone) return;
  VisibleRegionCache& cache = Gdi().visibleRegions;
  const VisibleKey key{dc.hwnd,         dc.wholeWindow, dc.clipChildren,
                       dc.clipSiblings, dc.parentClip,  generation};
  if (const VisibleRegionCache::Entry* known = cache.find(key)) {
    dc.origin = known->origin;
    dc.visible = known->visible;
    return;
  }
  bridge::WindowSurface ws{};
  if (!bridge::QueryWindowSurface(dc.hwnd, dc.wholeWindow, &ws)) return;
  dc.origin = ws.origin;
  // DCX_PARENTCLIP and CS_PARENTDC: the child paints wherever its parent's client may.
  HWND parent = dc.parentClip && !dc.wholeWindow ? peers::Parent(dc.hwnd) : nullptr;
  if (parent)
    bridge::ComputeVisibleRegion(parent, false, false, dc.clipSiblings, dc.visible.raw());
  else
    bridge::ComputeVisibleRegion(dc.hwnd, dc.wholeWindow, dc.clipChildren, dc.clipSiblings,
                                 dc.visible.raw());
  dc.visible.intersect(screen.bounds());
  cache.store(key, dc.origin, dc.visible);
}

void ComputeEffectiveClip(Dc& dc, const Surface& surface) {
  if (dc.kind == DcKind::Window && dc.hwnd)
    dc.effectiveClip = dc.visible;
  else
    dc.effectiveClip.setRect(surface.bounds());
  if (dc.extraMode == Dc::Extra::Intersect) dc.effectiveClip.intersect(dc.extra);
  if (dc.extraMode == Dc::Extra::Exclude) dc.effectiveClip.subtract(dc.extra);
  if (dc.state.hasClip) {
    Region clip(dc.state.clip);
    clip.offset(dc.origin.x, dc.origin.y);
    // A clip region inside a one-rectangle visible area is the effective clip as it is.
    const std::span<const pixman_box32_t> visible = dc.effectiveClip.boxes();
    const RECT inner = clip.box();
    if (visible.size() == 1 && !clip.empty() && inner.left >= visible[0].x1 &&
        inner.top >= visible[0].y1 && inner.right <= visible[0].x2 && inner.bottom <= visible[0].y2)
      dc.effectiveClip = std::move(clip);
    else
      dc.effectiveClip.intersect(clip);
  }
  dc.clipValid = true;
}

}  // namespace

Dc* FindDc(HDC hdc, const char* api) {
  GdiState& s = Gdi();
  auto value = reinterpret_cast<std::uintptr_t>(hdc);
  Dc* dc = s.dcCache.get(value);
  if (!dc && hdc) {
    auto it = s.dcs.find(value);
    if (it != s.dcs.end()) s.dcCache.put(value, dc = it->second.get());
  }
  if (!dc || (!dc->inUse && !dc->own)) {
    if (api) ReportMisuse("%s: %p is not a valid device context", api, static_cast<void*>(hdc));
    return nullptr;
  }
  return dc;
}

Surface* DcSurface(Dc& dc) {
  if (dc.kind != DcKind::Memory) return &Gdi().screen;
  if (dc.surfaceOf != dc.state.bitmap) {
    BitmapObject* bitmap = Find<BitmapObject>(dc.state.bitmap);
    dc.surface = bitmap ? &bitmap->surface : nullptr;
    dc.surfaceOf = dc.state.bitmap;
  }
  return dc.surface;
}

POINT DeviceOrigin(Dc& dc) {
  if (dc.kind == DcKind::Window && dc.hwnd) RefreshWindowGeometry(dc, Gdi().screen);
  return dc.origin;
}

bool ResolveTarget(Dc& dc, Target* out) {
  // A memory DC whose bitmap and clip are as they were last time: most calls.
  if (dc.kind == DcKind::Memory && dc.clipValid && dc.surface && dc.surfaceOf == dc.state.bitmap) {
    const POINT toDevice = LogicalToDeviceOffset(dc.state);
    *out = Target{&dc, dc.surface, OffsetClamped(dc.origin, toDevice.x, toDevice.y),
                  &dc.effectiveClip};
    return true;
  }
  // A window DC whose window has not moved and whose clip is as it was: every call of a paint.
  if (dc.kind == DcKind::Window && dc.hwnd && dc.clipValid &&
      dc.generation == *Gdi().layoutGeneration) {
    const POINT toDevice = LogicalToDeviceOffset(dc.state);
    *out = Target{&dc, &Gdi().screen, OffsetClamped(dc.origin, toDevice.x, toDevice.y),
                  &dc.effectiveClip};
    return true;
  }
  Surface* surface = DcSurface(dc);
  if (!surface) return false;
  if (dc.kind == DcKind::Window && dc.hwnd) RefreshWindowGeometry(dc, *surface);
  if (!dc.clipValid) ComputeEffectiveClip(dc, *surface);
  POINT toDevice = LogicalToDeviceOffset(dc.state);
  out->dc = &dc;
  out->surface = surface;
  out->offset = OffsetClamped(dc.origin, toDevice.x, toDevice.y);
  out->clip = &dc.effectiveClip;
  return true;
}

namespace {

// A DC's default attributes and a new handle.
void SetDefaults(Dc& dc, DcKind kind) {
  dc.kind = kind;
  dc.handle = reinterpret_cast<HDC>(NextHandleValue());
  dc.state.pen = static_cast<HPEN>(StockObject(BLACK_PEN));
  dc.state.brush = static_cast<HBRUSH>(StockObject(WHITE_BRUSH));
  dc.state.font = static_cast<HFONT>(StockObject(SYSTEM_FONT));
  dc.state.palette = static_cast<HPALETTE>(StockObject(DEFAULT_PALETTE));
  if (kind == DcKind::Memory) dc.state.bitmap = DefaultBitmap();
}

constexpr size_t kSpareWindowDcs = 8;

}  // namespace

Dc& AddDc(DcKind kind) {
  GdiState& s = Gdi();
  auto dc = std::make_unique<Dc>();
  SetDefaults(*dc, kind);
  Dc& ref = *dc;
  const auto value = reinterpret_cast<std::uintptr_t>(dc->handle);
  s.dcs.emplace(value, std::move(dc));
  s.dcCache.put(value, &ref);
  return ref;
}

Dc& AddWindowDc(HWND hwnd, DWORD flags) {
  GdiState& s = Gdi();
  auto setView = [hwnd, flags](Dc& dc) {
    dc.hwnd = hwnd;
    dc.wholeWindow = flags & DCX_WINDOW;
    dc.clipChildren = flags & DCX_CLIPCHILDREN;
    dc.clipSiblings = flags & DCX_CLIPSIBLINGS;
    dc.parentClip = flags & DCX_PARENTCLIP;
  };
  if (!hwnd || s.spareWindowDcs.empty()) {
    Dc& dc = AddDc(DcKind::Window);
    setView(dc);
    if (hwnd) s.windowDcs.emplace(hwnd, dc.handle);
    return dc;
  }
  GdiState::SpareWindowDc spare = std::move(s.spareWindowDcs.back());
  s.spareWindowDcs.pop_back();
  Dc& dc = *spare.record.mapped();
  Dc view;
  setView(view);
  // The geometry found for the same view of the same window stays good until the layout
  // generation moves, which RefreshWindowGeometry checks.
  const bool sameView = !dc.windowGone && dc.hwnd == view.hwnd &&
                        dc.wholeWindow == view.wholeWindow && dc.clipChildren == view.clipChildren &&
                        dc.clipSiblings == view.clipSiblings && dc.parentClip == view.parentClip;
  const std::uint64_t generation = dc.generation;
  const POINT origin = dc.origin;
  Region visible = std::move(dc.visible);
  dc = std::move(view);
  SetDefaults(dc, DcKind::Window);
  if (sameView) {
    dc.generation = generation;
    dc.origin = origin;
    dc.visible = std::move(visible);
  }
  const auto value = reinterpret_cast<std::uintptr_t>(dc.handle);
  spare.record.key() = value;
  s.dcs.insert(std::move(spare.record));
  s.dcCache.put(value, &dc);
  if (spare.window) {
    spare.window.key() = hwnd;
    spare.window.mapped() = dc.handle;
    s.windowDcs.insert(std::move(spare.window));
  } else {
    s.windowDcs.emplace(hwnd, dc.handle);
  }
  return dc;
}

void RetainState(const DcState& s) {
  Retain(s.pen);
  Retain(s.brush);
  Retain(s.font);
  Retain(s.bitmap);
  Retain(s.palette);
}

void ReleaseState(const DcState& s, HDC owner) {
  Release(s.pen);
  Release(s.brush);
  Release(s.font);
  Release(s.palette);
  Release(s.bitmap);
  if (GdiObject* o = FindObject(s.bitmap); o && !o->stock && o->references == 0)
    if (auto* b = std::get_if<BitmapObject>(&o->data); b && b->selectedInto == owner)
      b->selectedInto = nullptr;
}

void RemoveDc(HDC hdc) {
  GdiState& s = Gdi();
  auto it = s.dcs.find(reinterpret_cast<std::uintptr_t>(hdc));
  if (it == s.dcs.end()) return;
  Dc& dc = *it->second;
  ReleaseState(dc.state, hdc);
  for (const DcState& saved : dc.saved) ReleaseState(saved, hdc);
  if (dc.kind == DcKind::Window && dc.hwnd) {
    auto [first, last] = s.windowDcs.equal_range(dc.hwnd);
    for (auto entry = first; entry != last; ++entry)
      if (entry->second == hdc) {
        s.windowDcs.erase(entry);
        break;
      }
  }
  s.dcCache.drop(reinterpret_cast<std::uintptr_t>(hdc));
  s.dcs.erase(it);
}

void RecycleWindowDc(HDC hdc) {
  GdiState& s = Gdi();
  const auto value = reinterpret_cast<std::uintptr_t>(hdc);
  auto it = s.dcs.find(value);
  if (it == s.dcs.end()) return;
  Dc& dc = *it->second;
  if (dc.kind != DcKind::Window || !dc.hwnd || dc.own || s.spareWindowDcs.size() >= kSpareWindowDcs) {
    RemoveDc(hdc);
    return;
  }
  ReleaseState(dc.state, hdc);
  for (const DcState& saved : dc.saved) ReleaseState(saved, hdc);
  GdiState::SpareWindowDc spare;
  auto [first, last] = s.windowDcs.equal_range(dc.hwnd);
  for (auto entry = first; entry != last; ++entry)
    if (entry->second == hdc) {
      spare.window = s.windowDcs.extract(entry);
      break;
    }
  s.dcCache.drop(value);
  spare.record = s.dcs.extract(it);
  s.spareWindowDcs.push_back(std::move(spare));
}

}  // namespace standin::gdi

namespace standin::gdi {

bool IsRetiredOwnDc(HDC hdc) {
  return Gdi().retiredOwnDcs.contains(reinterpret_cast<std::uintptr_t>(hdc));
}

}  // namespace standin::gdi
