// SetWindowPos and what builds on it: MoveWindow, ShowWindow, BringWindowToTop. The order is
// WM_WINDOWPOSCHANGING, the change itself (with WM_NCCALCSIZE on a new size), activation,
// WM_NCPAINT and WM_ERASEBKGND for what it invalidated or uncovered, WM_WINDOWPOSCHANGED
// (whose default sends WM_SIZE and WM_MOVE); WM_PAINT comes later through the queue.
#include "user/coords.h"
#include "user/frame.h"
#include "user/lifecycle.h"
#include "user/messages.h"
#include "user/paint.h"
#include "user/repaint_plan.h"
#include "bridge/graphics.h"
#include "bridge/window_surface.h"

#include <algorithm>

namespace standin::user {
namespace {

// Moves `w` in its parent's list as `after` says (HWND_TOPMOST and HWND_NOTOPMOST also set
// and clear WS_EX_TOPMOST); false when its place did not change.
bool Restack(Window* w, HWND after) {
  ChildList& list = w->parent->children;
  Window* const oldAbove = list.Above(w);
  Window* const oldBelow = list.Below(w);
  Window* anchor = nullptr;
  bool top = false;
  if (after == HWND_TOPMOST) {
    w->exStyle |= WS_EX_TOPMOST;
    top = true;
  } else if (after == HWND_NOTOPMOST) {
    w->exStyle &= ~WS_EX_TOPMOST;
    top = true;
  } else if (after == HWND_TOP) {
    top = true;
  } else if (after == HWND_BOTTOM) {
    w->exStyle &= ~WS_EX_TOPMOST;
  } else {
    anchor = Lookup(after);
    if (!anchor || anchor->parent != w->parent || anchor == w) return false;
  }
  list.Remove(w);
  if (top) {
    auto pos = list.begin();
    if (IsDesktop(w->parent) && !(w->exStyle & WS_EX_TOPMOST))
      while (pos != list.end() && ((*pos)->exStyle & WS_EX_TOPMOST)) ++pos;
    list.Insert(w, pos == list.end() ? nullptr : *pos);
  } else if (anchor) {
    list.Insert(w, list.Below(anchor));
  } else {
    list.Insert(w, nullptr);
  }
  // Owned windows stay above their owner, in the order they had.
  if (IsDesktop(w->parent) && (top || anchor) && w->ownedCount > 0) {
    std::vector<Window*> owned;
    for (Window* o : list)
      if (o->owner == w && !(o->exStyle & WS_EX_TOPMOST && !(w->exStyle & WS_EX_TOPMOST)))
        owned.push_back(o);
    bool needed = false;
    for (Window* o : owned)
      if (o->zKey < w->zKey) needed = true;
    if (needed) {
      for (Window* o : owned) list.Remove(o);
      for (Window* o : owned) list.Insert(o, w);
    }
  }
  return list.Above(w) != oldAbove || list.Below(w) != oldBelow;
}

// What of the window, with its children, shows on the screen (screen coordinates).
Region ShownOnScreen(HWND hwnd) {
  pixman_region32_t shown;
  pixman_region32_init(&shown);
  bridge::ComputeVisibleRegion(hwnd, true, false, true, &shown);
  Region out(&shown);
  pixman_region32_fini(&shown);
  return out;
}

// The request as WM_WINDOWPOSCHANGING sees it: sizes and positions filled in for what it does
// not change, flags that cannot apply to the window as it is dropped.
WINDOWPOS Request(const Window* w, HWND after, int x, int y, int cx, int cy, UINT flags) {
  if (w->style & WS_VISIBLE)
    flags &= ~SWP_SHOWWINDOW;
  else
    flags &= ~SWP_HIDEWINDOW;
  if (flags & SWP_NOMOVE) {
    x = w->rect.left;
    y = w->rect.top;
  }
  if (flags & SWP_NOSIZE) {
    cx = w->rect.right - w->rect.left;
    cy = w->rect.bottom - w->rect.top;
  }
  return WINDOWPOS{w->hwnd, after, x, y, std::max(cx, 0), std::max(cy, 0), flags};
}

// After WM_WINDOWPOSCHANGING: a place or size that is the one the window has is no change.
void MarkUnchanged(const Window* w, WINDOWPOS& pos, bool reparented) {
  pos.hwnd = w->hwnd;
  pos.cx = std::max(pos.cx, 0);
  pos.cy = std::max(pos.cy, 0);
  if (!(pos.flags & SWP_NOMOVE) && pos.x == w->rect.left && pos.y == w->rect.top && !reparented)
    pos.flags |= SWP_NOMOVE;
  if (!(pos.flags & SWP_NOSIZE) && pos.cx == w->rect.right - w->rect.left &&
      pos.cy == w->rect.bottom - w->rect.top)
    pos.flags |= SWP_NOSIZE;
}

PlacedState StateOf(const Window* w) {
  return PlacedState{ScreenRect(w), w->client, ClientOrigin(w), (w->style & WS_VISIBLE) != 0};
}

// The new window rectangle, and with a new size or frame the client area WM_NCCALCSIZE gives;
// null when the window went in the meantime.
Window* MoveAndSize(Window* w, WINDOWPOS& pos) {
  const bool sized = !(pos.flags & SWP_NOSIZE), frameChanged = pos.flags & SWP_FRAMECHANGED;
  if ((pos.flags & SWP_NOMOVE) && !sized && !frameChanged) return w;
  const HWND hwnd = w->hwnd;
  const RECT oldRect = w->rect, oldClient = w->client;
  const RECT next = PlacedRect(pos.x, pos.y, pos.cx, pos.cy);
  SetWindowRect(w, next);
  if (sized || frameChanged) {
    NCCALCSIZE_PARAMS params{};
    params.rgrc[0] = next;
    params.rgrc[1] = oldRect;
    params.rgrc[2] = oldClient;
    params.lppos = &pos;
    Send(w, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
    if (!(w = Lookup(hwnd))) return nullptr;
    w->client = params.rgrc[0];
  } else {
    w->client = OffsetClamped(oldClient, static_cast<long long>(next.left) - oldRect.left,
                              static_cast<long long>(next.top) - oldRect.top);
  }
  // What was to be painted outside the new client area is gone with it (a move near the end of
  // the range can cut the window short too).
  w->update.intersect(ClientRectLocal(w));
  BumpLayout();
  return w;
}

// The new place in the z-order; true when the window's place among its siblings changed.
bool ChangeZOrder(Window* w, WINDOWPOS& pos) {
  if (pos.flags & SWP_NOZORDER) return false;
  const DWORD topmostBefore = w->exStyle & WS_EX_TOPMOST;
  const bool restacked = Restack(w, pos.hwndInsertAfter);
  // A place in the list that did not change is reported as no change of z-order.
  if (!restacked && topmostBefore == (w->exStyle & WS_EX_TOPMOST)) pos.flags |= SWP_NOZORDER;
  BumpLayout();
  return restacked;
}

// WS_VISIBLE set or cleared. The active window is hidden first and deactivated afterwards
// (`deactivate`), which moves the focus; from any other window the focus leaves at once. Null
// when the window went in the meantime.
Window* ShowOrHide(Window* w, const WINDOWPOS& pos, bool* deactivate) {
  const HWND hwnd = w->hwnd;
  *deactivate = (pos.flags & SWP_HIDEWINDOW) && IsTopLevel(w) && GetActiveWindow() == hwnd;
  if (pos.flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
  if (pos.flags & SWP_HIDEWINDOW) {
    if (!*deactivate) FocusLeaves(w);
    if (!(w = Lookup(hwnd))) return nullptr;
    w->style &= ~WS_VISIBLE;
  }
  if (pos.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) BumpLayout();
  return w;
}

// The window's non-client ring, in its client coordinates.
Region FrameRing(const Window* w) {
  Region ring{OffsetClamped(w->rect, -static_cast<long long>(w->client.left),
                            -static_cast<long long>(w->client.top))};
  ring.subtract(ClientRectLocal(w));
  return ring;
}

// Copies and invalidates as `plan` says. `shownBefore` is what showed of the window before
// the placing; the windows invalidated go to `touched`, those beneath it to `exposed`.
void ApplyRepaint(Window* w, const RepaintPlan& plan, const PlacedState& before,
                  const Region& shownBefore, std::vector<HWND>* touched,
                  std::vector<HWND>* exposed) {
  constexpr UINT kAll = RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN;
  switch (plan.invalidate) {
    case Invalidation::None: break;
    case Invalidation::AllButKept: {
      Region shownNow = ShownOnScreen(w->hwnd);
      Region kept = shownBefore;
      const POINT origin = ClientOrigin(w);
      // Only the client's pixels move, and only into the new client.
      if (plan.keep == KeptPixels::Client)
        kept.intersect(PlacedRect(before.clientOrigin.x, before.clientOrigin.y,
                                  WidthOf(before.client), HeightOf(before.client)));
      kept.offset(plan.dx, plan.dy);
      kept.intersect(shownNow);
      if (plan.keep == KeptPixels::Client)
        kept.intersect(PlacedRect(origin.x, origin.y, WidthOf(w->client), HeightOf(w->client)));
      bridge::CopyScreenPixels(kept.raw(), plan.dx, plan.dy);
      shownNow.subtract(kept);
      if (!shownNow.empty()) {
        shownNow.offset(-origin.x, -origin.y);
        Redraw(w, &shownNow, kAll, touched);
      }
      break;
    }
    case Invalidation::Frame: {
      Region ring = FrameRing(w);
      Redraw(w, &ring, RDW_INVALIDATE | RDW_FRAME, touched);
      break;
    }
    case Invalidation::Everything: Redraw(w, nullptr, kAll, touched); break;
    case Invalidation::FrameAndNewClient: {
      Region fresh{ClientRectLocal(w)};
      fresh.subtract(RECT{0, 0, WidthOf(before.client), HeightOf(before.client)});
      fresh.unite(FrameRing(w));
      Redraw(w, &fresh, kAll, touched);
      break;
    }
  }
  if (plan.exposeOld) {
    Region uncovered{before.screen};
    if (w->style & WS_VISIBLE) uncovered.subtract(ScreenRect(w));
    Expose(w->parent, uncovered, exposed);
  }
}

// Completes `input` with the window as it is now, then copies and invalidates as its plan
// says; what is to be erased at once goes to `eraseNow`.
RepaintPlan RepaintPlaced(Window* w, const WINDOWPOS& pos, RepaintInput input,
                          const Region& shownBefore, std::vector<HWND>* eraseNow) {
  input.after = StateOf(w);
  input.flags = pos.flags;
  input.classStyle = w->cls->style;
  input.topLevel = IsTopLevel(w);
  input.parentShown = IsVisibleChain(w->parent);
  input.bitsStale = w->bitsStale;
  const RepaintPlan plan = PlanRepaint(input);
  w->bitsStale = plan.bitsStale;
  std::vector<HWND> touched, exposed;
  ApplyRepaint(w, plan, input.before, shownBefore, &touched, &exposed);
  if (plan.eraseSelf && std::find(touched.begin(), touched.end(), w->hwnd) != touched.end())
    eraseNow->push_back(w->hwnd);
  if (plan.eraseExposed) eraseNow->insert(eraseNow->end(), exposed.begin(), exposed.end());
  return plan;
}

// WM_WINDOWPOSCHANGED, unless the call changed nothing (the same place and size, the same
// place in the z-order, nothing shown or hidden); null when the window went in the meantime.
Window* ReportPlaced(Window* w, WINDOWPOS& pos, const RepaintPlan& plan) {
  const bool changed = (pos.flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE) ||
                       !(pos.flags & SWP_NOZORDER) ||
                       (pos.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW | SWP_FRAMECHANGED));
  if (!changed) return w;
  const HWND hwnd = w->hwnd;
  // What the default WM_WINDOWPOSCHANGED reads to send WM_SIZE and WM_MOVE.
  w->positionNote = PositionNote{true, plan.clientSized, plan.clientMoved};
  Send(w, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  if (!(w = Lookup(hwnd))) return nullptr;
  w->positionNote = PositionNote{};
  return w;
}

// WM_ACTIVATE for a top-level window, WM_CHILDACTIVATE for a child; null when the window went
// in the meantime. SWP_NOACTIVATE: "If this flag is not set, the window is activated" -- a
// top-level window shown, raised, or only moved or sized, even while hidden, as Wine does too.
Window* ActivatePlaced(Window* w, UINT flags) {
  if (!(flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW)) && IsTopLevel(w) && !(w->style & WS_DISABLED))
    Activate(w, WA_ACTIVE);
  // WM_CHILDACTIVATE: "Sent to a child window when ... the window is activated, moved, or
  // sized" -- by every placing that does not ask SWP_NOACTIVATE or hide it.
  if ((w->style & WS_CHILD) && !(flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW))) {
    const HWND hwnd = w->hwnd;
    Send(w, WM_CHILDACTIVATE, 0, 0);
    return Lookup(hwnd);
  }
  return w;
}

}  // namespace

MINMAXINFO AskMinMax(Window* w) {
  const SIZE screen = bridge::ScreenSize();
  const FrameSize f = FrameFor(w->style, w->exStyle);
  MINMAXINFO info{};
  info.ptMaxSize = POINT{screen.cx + 2 * f.border, screen.cy + 2 * f.border};
  info.ptMaxPosition = POINT{-f.border, -f.border};
  info.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
  info.ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
  Send(w, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  return info;
}

SIZE WithinTrackSize(const MINMAXINFO& info, int cx, int cy) {
  return SIZE{std::clamp<int>(cx, std::min(info.ptMinTrackSize.x, info.ptMaxTrackSize.x),
                              info.ptMaxTrackSize.x),
              std::clamp<int>(cy, std::min(info.ptMinTrackSize.y, info.ptMaxTrackSize.y),
                              info.ptMaxTrackSize.y)};
}

void SendSizeAndMove(Window* w) {
  HWND hwnd = w->hwnd;
  RECT client = ClientRectLocal(w);
  Send(w, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
  if ((w = Lookup(hwnd))) Send(w, WM_MOVE, 0, MAKELPARAM(w->client.left, w->client.top));
}

bool PlaceWindow(Window* w, HWND after, int x, int y, int cx, int cy, UINT flags) {
  if (!w || IsDesktop(w)) return false;
  const HWND hwnd = w->hwnd;
  const bool reparented = (flags & kPlaceReparented) != 0;
  WINDOWPOS pos = Request(w, after, x, y, cx, cy, flags & ~kPlaceReparented);
  if (!(pos.flags & SWP_NOSENDCHANGING)) {
    Send(w, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    if (!(w = Lookup(hwnd))) return false;
  }
  MarkUnchanged(w, pos, reparented);

  RepaintInput repaint;
  repaint.before = StateOf(w);
  repaint.reparented = reparented;
  // After a move or a change of z-order the window's bits stay valid where they still show.
  const Region shownBefore =
      !(pos.flags & SWP_NOREDRAW) && repaint.before.visible ? ShownOnScreen(hwnd) : Region{};
  if (!(w = MoveAndSize(w, pos))) return false;
  repaint.restacked = ChangeZOrder(w, pos);
  bool deactivate = false;
  if (!(w = ShowOrHide(w, pos, &deactivate))) return false;

  std::vector<HWND> eraseNow;
  const RepaintPlan plan = RepaintPlaced(w, pos, repaint, shownBefore, &eraseNow);

  // Activation comes before the frame and background are painted, all before
  // WM_WINDOWPOSCHANGED; only the client's WM_PAINT waits for the queue.
  if (!(w = ActivatePlaced(w, pos.flags))) return false;
  if (!(pos.flags & SWP_DEFERERASE)) EraseNow(eraseNow);
  if (!(w = Lookup(hwnd))) return false;

  if (!(w = ReportPlaced(w, pos, plan))) return true;
  if (deactivate && GetActiveWindow() == hwnd) ActivateNext(w);
  return true;
}

}  // namespace standin::user

using namespace standin;
using namespace standin::user;

namespace {

void Restore(Window* w, UINT flags) {
  bool wasMinMax = (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) != 0;
  if (!wasMinMax) {
    PlaceWindow(w, HWND_TOP, 0, 0, 0, 0, flags | SWP_NOMOVE | SWP_NOSIZE);
    return;
  }
  w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
  RECT r = w->normal;
  PlaceWindow(w, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
              flags | SWP_FRAMECHANGED);
}

}  // namespace

extern "C" {

BOOL WINAPI IsWindow(HWND hwnd) { return Lookup(hwnd) != nullptr; }

BOOL WINAPI SetWindowPos(HWND hwnd, HWND after, int x, int y, int cx, int cy, UINT flags) {
  CallGuard guard;
  Window* w = Need(hwnd);
  if (!w) return FALSE;
  return PlaceWindow(w, after, x, y, cx, cy, flags) ? TRUE : FALSE;
}

BOOL WINAPI MoveWindow(HWND hwnd, int x, int y, int cx, int cy, BOOL repaint) {
  return SetWindowPos(hwnd, nullptr, x, y, cx, cy,
                      SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL WINAPI BringWindowToTop(HWND hwnd) {
  return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

BOOL WINAPI ShowWindow(HWND hwnd, int cmd) {
  CallGuard guard;
  Window* w = Need(hwnd);
  if (!w || IsDesktop(w)) return FALSE;
  bool wasVisible = (w->style & WS_VISIBLE) != 0;
  bool child = IsChildStyle(w);
  UINT noActivate = child ? SWP_NOACTIVATE : 0;
  switch (cmd) {
    case SW_HIDE:
      if (!wasVisible) return FALSE;
      Send(w, WM_SHOWWINDOW, FALSE, 0);
      if ((w = Lookup(hwnd)))
        PlaceWindow(w, nullptr, 0, 0, 0, 0,
                    SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      return TRUE;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE: {
      if (!wasVisible) {
        Send(w, WM_SHOWWINDOW, TRUE, 0);
        if (!(w = Lookup(hwnd))) return FALSE;
      }
      if (!(w->style & (WS_MINIMIZE | WS_MAXIMIZE))) w->normal = w->rect;
      w->sizeDue = false;  // the new size and place are reported as they change
      w->style = (w->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
      int cy = GetSystemMetrics(SM_CYMINIMIZED);
      int screenCy = standin::bridge::ScreenSize().cy;
      PlaceWindow(w, HWND_TOP, 0, screenCy - cy, GetSystemMetrics(SM_CXMINIMIZED), cy,
                  SWP_SHOWWINDOW | SWP_FRAMECHANGED | SWP_NOACTIVATE);
      return wasVisible;
    }
    case SW_SHOWMAXIMIZED: {
      if (!wasVisible) {
        Send(w, WM_SHOWWINDOW, TRUE, 0);
        if (!(w = Lookup(hwnd))) return FALSE;
      }
      if (!(w->style & (WS_MINIMIZE | WS_MAXIMIZE))) w->normal = w->rect;
      MINMAXINFO info = AskMinMax(w);
      if (!(w = Lookup(hwnd))) return FALSE;
      w->sizeDue = false;
      w->style = (w->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
      PlaceWindow(w, HWND_TOP, info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxSize.x,
                  info.ptMaxSize.y, SWP_SHOWWINDOW | SWP_FRAMECHANGED | noActivate);
      return wasVisible;
    }
    default: {
      bool activate = cmd != SW_SHOWNA && cmd != SW_SHOWNOACTIVATE && cmd != SW_SHOWMINNOACTIVE;
      UINT flags = SWP_SHOWWINDOW | noActivate | (activate ? 0 : SWP_NOACTIVATE);
      if (cmd == SW_SHOWNA) flags |= SWP_NOZORDER;
      if (!wasVisible) {
        Send(w, WM_SHOWWINDOW, TRUE, 0);
        if (!(w = Lookup(hwnd))) return FALSE;
        // Inside a hidden parent nothing shows yet: the window is only marked visible.
        if (child && !IsVisibleChain(w->parent)) {
          w->style |= WS_VISIBLE;
          BumpLayout();
          return FALSE;
        }
      }
      if ((cmd == SW_RESTORE || cmd == SW_SHOWNORMAL || cmd == SW_SHOWDEFAULT) &&
          (w->style & (WS_MINIMIZE | WS_MAXIMIZE))) {
        Restore(w, flags);
      } else if (!wasVisible) {
        PlaceWindow(w, HWND_TOP, 0, 0, 0, 0,
                    flags | SWP_NOMOVE | SWP_NOSIZE | (child ? SWP_NOZORDER : 0));
      } else if (activate && !child) {
        Activate(w, WA_ACTIVE);
      }
      if ((w = Lookup(hwnd)) && w->sizeDue) {
        w->sizeDue = false;
        SendSizeAndMove(w);
      }
      return wasVisible;
    }
  }
}

BOOL WINAPI IsWindowVisible(HWND hwnd) {
  Window* w = Lookup(hwnd);
  return w && IsVisibleChain(w);
}

BOOL WINAPI IsIconic(HWND hwnd) {
  Window* w = Lookup(hwnd);
  return w && (w->style & WS_MINIMIZE);
}

BOOL WINAPI IsZoomed(HWND hwnd) {
  Window* w = Lookup(hwnd);
  return w && (w->style & WS_MAXIMIZE);
}

BOOL WINAPI GetWindowRect(HWND hwnd, LPRECT out) {
  Window* w = Need(hwnd);
  if (!w || !out) return FALSE;
  *out = ScreenRect(w);
  return TRUE;
}

BOOL WINAPI GetClientRect(HWND hwnd, LPRECT out) {
  Window* w = Need(hwnd);
  if (!w || !out) return FALSE;
  *out = ClientRectLocal(w);
  return TRUE;
}

BOOL WINAPI AdjustWindowRectEx(LPRECT r, DWORD style, BOOL menu, DWORD exStyle) {
  if (!r) return FALSE;
  if (!(style & (WS_CHILD | WS_POPUP))) style |= WS_CAPTION;
  FrameSize f = FrameFor(style, exStyle);
  r->left -= f.left;
  r->top -= f.top + (menu ? GetSystemMetrics(SM_CYMENU) : 0);
  r->right += f.right;
  r->bottom += f.bottom;
  return TRUE;
}

BOOL WINAPI AdjustWindowRect(LPRECT r, DWORD style, BOOL menu) {
  return AdjustWindowRectEx(r, style, menu, 0);
}

}  // extern "C"
