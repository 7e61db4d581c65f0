// What a window DC may paint: the window's rectangle cut by its ancestors' client areas, by the
// windows above it, and by children and siblings where the clipping styles say so.
#include "bridge/window_surface.h"

#include "user/coords.h"
#include "user/window.h"

namespace standin::bridge {

using standin::Region;
using user::Window;

bool QueryWindowSurface(HWND hwnd, bool wholeWindow, WindowSurface* out) {
  user::Desktop();  // follows a change of screen size
  Window* w = user::Lookup(hwnd);
  if (!w || !out) return false;
  RECT r = wholeWindow ? user::ScreenRect(w) : user::ClientScreenRect(w);
  *out = WindowSurface{POINT{r.left, r.top}, r, w->cls ? w->cls->style : 0};
  return true;
}

namespace {

// Subtracts the visible siblings above `w` (in its parent's list) from `region`.
// The part of `parent`'s client area (in its client coordinates) that `region` (screen
// coordinates) can reach.
RECT ReachIn(const Window* parent, const Region& region) {
  const POINT o = user::ClientOrigin(parent);
  return OffsetClamped(region.box(), -static_cast<long long>(o.x), -static_cast<long long>(o.y));
}

void CutSiblingsAbove(const Window* w, Region* region) {
  if (region->empty()) return;
  POINT o = user::ClientOrigin(w->parent);
  for (const Window* s : user::ChildrenMeeting(w->parent, ReachIn(w->parent, *region))) {
    if (s->zKey <= w->zKey) break;  // topmost first: the rest lie below
    if (!(s->style & WS_VISIBLE)) continue;
    region->subtract(OffsetClamped(s->rect, o.x, o.y));
  }
}

}  // namespace

bool ComputeVisibleRegion(HWND hwnd, bool wholeWindow, bool clipChildren, bool clipSiblings,
                          pixman_region32_t* out) {
  pixman_region32_clear(out);
  Window* w = user::Lookup(hwnd);
  if (!w) return false;
  if (!user::IsVisibleChain(w)) return true;
  Region region{wholeWindow ? user::ScreenRect(w) : user::ClientScreenRect(w)};
  if (w->parent) {
    if (clipSiblings || (w->style & WS_CLIPSIBLINGS) || user::IsTopLevel(w))
      CutSiblingsAbove(w, &region);
    for (const Window* a = w->parent; a; a = a->parent) {
      region.intersect(user::ClientScreenRect(a));
      if (a->parent && ((a->style & WS_CLIPSIBLINGS) || user::IsTopLevel(a)))
        CutSiblingsAbove(a, &region);
    }
  }
  if (clipChildren || (w->style & WS_CLIPCHILDREN)) {
    POINT o = user::ClientOrigin(w);
    for (const Window* c : user::ChildrenMeeting(w, ReachIn(w, region))) {
      if (!(c->style & WS_VISIBLE)) continue;
      region.subtract(OffsetClamped(c->rect, o.x, o.y));
    }
  }
  pixman_region32_copy(out, region.raw());
  return true;
}

}  // namespace standin::bridge
