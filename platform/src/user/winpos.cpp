// SetWindowPos and what builds on it: MoveWindow, ShowWindow, BringWindowToTop. The order is
// WM_WINDOWPOSCHANGING, the change itself (with WM_NCCALCSIZE on a new size), activation,
// WM_NCPAINT and WM_ERASEBKGND for what it invalidated or uncovered, WM_WINDOWPOSCHANGED
// (whose default sends WM_SIZE and WM_MOVE); WM_PAINT comes later through the queue.
#include "user/coords.h"
#include "user/frame.h"
#include "user/lifecycle.h"
#include "user/messages.h"
#include "user/paint.h"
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

}  // namespace

void SendSizeAndMove(Window* w) {
  HWND hwnd = w->hwnd;
  RECT client = ClientRectLocal(w);
  Send(w, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
  if ((w = Lookup(hwnd))) Send(w, WM_MOVE, 0, MAKELPARAM(w->client.left, w->client.top));
}

bool PlaceWindow(Window* w, HWND after, int x, int y, int cx, int cy, UINT flags) {
  if (!w || IsDesktop(w)) return false;
  HWND hwnd = w->hwnd;
  const bool reparented = (flags & kPlaceReparented) != 0;
  flags &= ~kPlaceReparented;
  bool wasVisible = (w->style & WS_VISIBLE) != 0;
  if (wasVisible) flags &= ~SWP_SHOWWINDOW;
  if (!wasVisible) flags &= ~SWP_HIDEWINDOW;
  if (flags & SWP_NOMOVE) {
    x = w->rect.left;
    y = w->rect.top;
  }
  if (flags & SWP_NOSIZE) {
    cx = w->rect.right - w->rect.left;
    cy = w->rect.bottom - w->rect.top;
  }
  WINDOWPOS pos{hwnd, after, x, y, std::max(cx, 0), std::max(cy, 0), flags};
  if (!(flags & SWP_NOSENDCHANGING)) {
    Send(w, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    if (!(w = Lookup(hwnd))) return false;
  }
  pos.hwnd = hwnd;
  pos.cx = std::max(pos.cx, 0);
  pos.cy = std::max(pos.cy, 0);
  if (!(pos.flags & SWP_NOMOVE) && pos.x == w->rect.left && pos.y == w->rect.top && !reparented)
    pos.flags |= SWP_NOMOVE;
  if (!(pos.flags & SWP_NOSIZE) && pos.cx == w->rect.right - w->rect.left &&
      pos.cy == w->rect.bottom - w->rect.top)
    pos.flags |= SWP_NOSIZE;
  UINT asked = pos.flags;  // before the changes that did not happen are marked

  bool redraw = !(pos.flags & SWP_NOREDRAW);
  RECT oldScreen = ScreenRect(w);
  // After a move or a change of z-order the window's bits stay valid where they still show.
  Region shownBefore = redraw && wasVisible ? ShownOnScreen(hwnd) : Region{};
  RECT oldRect = w->rect, oldClient = w->client;
  const POINT oldClientOrigin = ClientOrigin(w);
  bool moved = !(pos.flags & SWP_NOMOVE), sized = !(pos.flags & SWP_NOSIZE);
  bool frameChanged = (pos.flags & SWP_FRAMECHANGED) != 0;

  if (moved || sized || frameChanged) {
    RECT next = PlacedRect(pos.x, pos.y, pos.cx, pos.cy);
    if (sized || frameChanged) {
      NCCALCSIZE_PARAMS params{};
      params.rgrc[0] = next;
      params.rgrc[1] = oldRect;
      params.rgrc[2] = oldClient;
      params.lppos = &pos;
      SetWindowRect(w, next);
      Send(w, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
      if (!(w = Lookup(hwnd))) return false;
      w->client = params.rgrc[0];
    } else {
      SetWindowRect(w, next);
      w->client = OffsetClamped(oldClient, static_cast<long long>(next.left) - oldRect.left,
                                static_cast<long long>(next.top) - oldRect.top);
    }
    // What was to be painted outside the new client area is gone with it (a move near the end
    // of the range can cut the window short too).
    w->update.intersect(ClientRectLocal(w));
    BumpLayout();
  }
  bool restacked = false;
  if (!(pos.flags & SWP_NOZORDER)) {
    DWORD topmostBefore = w->exStyle & WS_EX_TOPMOST;
    restacked = Restack(w, pos.hwndInsertAfter);
    // A place in the list that did not change is reported as no change of z-order.
    if (!restacked && topmostBefore == (w->exStyle & WS_EX_TOPMOST)) pos.flags |= SWP_NOZORDER;
    BumpLayout();
  }
  if (pos.flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
  // The active window is hidden first and deactivated afterwards, which moves the focus;
  // from any other window the focus leaves at once.
  bool deactivate = (pos.flags & SWP_HIDEWINDOW) && IsTopLevel(w) && GetActiveWindow() == hwnd;
  if (pos.flags & SWP_HIDEWINDOW) {
    if (!deactivate) FocusLeaves(w);
    if (!(w = Lookup(hwnd))) return false;
    w->style &= ~WS_VISIBLE;
  }
  if (pos.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW)) BumpLayout();

  bool visibleNow = (w->style & WS_VISIBLE) != 0;
  RECT newClient = w->client;
  bool clientMoved =
      newClient.left != oldClient.left || newClient.top != oldClient.top || reparented;
  bool clientSized = newClient.right - newClient.left != oldClient.right - oldClient.left ||
                     newClient.bottom - newClient.top != oldClient.bottom - oldClient.top;
  std::vector<HWND> touched, exposed;
  if (!redraw && (moved || sized)) w->bitsStale = true;
  if (redraw && IsVisibleChain(w->parent)) {
    // A new frame of the same client size repaints the frame alone.
    bool frameOnly =
        frameChanged && !clientSized && !moved && !restacked && !(pos.flags & SWP_SHOWWINDOW);
    bool whole = moved || restacked || (frameChanged && !frameOnly) ||
                 (pos.flags & SWP_SHOWWINDOW) || clientMoved;
    UINT style = w->cls->style;
    bool widthChanged = newClient.right - newClient.left != oldClient.right - oldClient.left;
    bool heightChanged = newClient.bottom - newClient.top != oldClient.bottom - oldClient.top;
    if ((widthChanged && (style & CS_HREDRAW)) || (heightChanged && (style & CS_VREDRAW)))
      whole = true;
    // A window moved or restacked as it is keeps its bits: they move with it where they still
    // show, and only what was hidden before is painted anew.
    RECT nowScreen = ScreenRect(w);
    long long shiftX = static_cast<long long>(nowScreen.left) - oldScreen.left;
    long long shiftY = static_cast<long long>(nowScreen.top) - oldScreen.top;
    // A jump past any screen keeps nothing on it.
    bool nearby =
        shiftX > -(1 << 20) && shiftX < (1 << 20) && shiftY > -(1 << 20) && shiftY < (1 << 20);
    bool redrawStyles =
        (widthChanged && (style & CS_HREDRAW)) || (heightChanged && (style & CS_VREDRAW));
    bool keepsBits = wasVisible && visibleNow && (moved || restacked) && !sized && !frameChanged &&
                     nearby && !w->bitsStale && !(pos.flags & (SWP_NOCOPYBITS | SWP_SHOWWINDOW));
    // SWP_NOCOPYBITS: "If this flag is not specified, the valid contents of the client area are
    // saved and copied back into the client area after the window is sized or repositioned."
    // A window moved and sized, or given a new frame, keeps its client's bits where the new
    // client still shows them; its frame and what is new are painted.
    bool keepsClient = wasVisible && visibleNow && (sized || frameChanged) &&
                       (moved || !frameOnly) && !redrawStyles && nearby && !w->bitsStale &&
                       !(pos.flags & (SWP_NOCOPYBITS | SWP_SHOWWINDOW));
    if (visibleNow && (whole || sized)) w->bitsStale = false;
    const POINT origin = ClientOrigin(w);
    const long long clientShiftX = static_cast<long long>(origin.x) - oldClientOrigin.x;
    const long long clientShiftY = static_cast<long long>(origin.y) - oldClientOrigin.y;
    if (clientShiftX <= -(1 << 20) || clientShiftX >= (1 << 20) || clientShiftY <= -(1 << 20) ||
        clientShiftY >= (1 << 20))
      keepsClient = false;
    if (keepsBits || keepsClient) {
      int dx = static_cast<int>(keepsBits ? shiftX : clientShiftX);
      int dy = static_cast<int>(keepsBits ? shiftY : clientShiftY);
      Region shownNow = ShownOnScreen(hwnd);
      Region kept = shownBefore;
      if (keepsClient) {
        // Only the client's pixels move, and only into the new client.
        kept.intersect(PlacedRect(oldClientOrigin.x, oldClientOrigin.y, WidthOf(oldClient),
                                  HeightOf(oldClient)));
      }
      kept.offset(dx, dy);
      kept.intersect(shownNow);
      if (keepsClient)
        kept.intersect(PlacedRect(origin.x, origin.y, WidthOf(newClient), HeightOf(newClient)));
      bridge::CopyScreenPixels(kept.raw(), dx, dy);
      shownNow.subtract(kept);
      if (!shownNow.empty()) {
        shownNow.offset(-origin.x, -origin.y);
        Redraw(w, &shownNow, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN, &touched);
      }
    } else if (visibleNow && frameOnly && !whole) {
      RECT frame = OffsetClamped(w->rect, -static_cast<long long>(w->client.left),
                                 -static_cast<long long>(w->client.top));
      Region around{frame};
      around.subtract(ClientRectLocal(w));
      Redraw(w, &around, RDW_INVALIDATE | RDW_FRAME, &touched);
    } else if (visibleNow && whole) {
      Redraw(w, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN, &touched);
    } else if (visibleNow && sized) {
      // The content stays where it was: only the frame and the newly uncovered client repaint.
      Region fresh{ClientRectLocal(w)};
      fresh.subtract(
          RECT{0, 0, oldClient.right - oldClient.left, oldClient.bottom - oldClient.top});
      RECT frame = OffsetClamped(w->rect, -static_cast<long long>(w->client.left),
                                 -static_cast<long long>(w->client.top));
      Region withFrame{frame};
      withFrame.subtract(ClientRectLocal(w));
      withFrame.unite(fresh);
      Redraw(w, &withFrame, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN, &touched);
    }
    if (wasVisible && (!visibleNow || moved || sized)) {
      Region uncovered{oldScreen};
      if (visibleNow) uncovered.subtract(ScreenRect(w));
      Expose(w->parent, uncovered, &exposed);
    }
  }
  // Erased at once: the placed window itself when it is top-level or being shown, and what a
  // hidden or resized window uncovers. The rest (its children, what a move uncovers) is erased
  // by BeginPaint when its WM_PAINT comes.
  std::vector<HWND> eraseNow;
  bool eraseSelf = IsTopLevel(w) || (pos.flags & SWP_SHOWWINDOW);
  for (HWND h : touched)
    if (h == hwnd && eraseSelf) eraseNow.push_back(h);
  // What a hidden window uncovers, or a window that changed its size, is erased at once.
  if (!visibleNow || sized) eraseNow.insert(eraseNow.end(), exposed.begin(), exposed.end());
  // Activation comes before the frame and background are painted, all before
  // WM_WINDOWPOSCHANGED; only the client's WM_PAINT waits for the queue.
  bool raised = (asked & SWP_SHOWWINDOW) || !(asked & SWP_NOZORDER);
  if (raised && !(pos.flags & SWP_NOACTIVATE) && IsTopLevel(w) && (w->style & WS_VISIBLE) &&
      !(w->style & WS_DISABLED))
    Activate(w, WA_ACTIVE);
  // WM_CHILDACTIVATE: "Sent to a child window when ... the window is activated, moved, or
  // sized" -- by every placing that does not ask SWP_NOACTIVATE or hide it.
  if ((w->style & WS_CHILD) && !(pos.flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW))) {
    Send(w, WM_CHILDACTIVATE, 0, 0);
    if (!(w = Lookup(hwnd))) return false;
  }
  if (!(pos.flags & SWP_DEFERERASE)) EraseNow(eraseNow);
  if (!(w = Lookup(hwnd))) return false;

  // A call that changed nothing (the same place and size, the same place in the z-order,
  // nothing shown or hidden) reports no change.
  bool changed = (pos.flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE) ||
                 !(pos.flags & SWP_NOZORDER) ||
                 (pos.flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW | SWP_FRAMECHANGED));
  if (changed) {
    // What the default WM_WINDOWPOSCHANGED reads to send WM_SIZE and WM_MOVE.
    w->positionNote = PositionNote{true, clientSized, clientMoved};
    Send(w, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    if (!(w = Lookup(hwnd))) return true;
    w->positionNote = PositionNote{};
  }
  if (deactivate && GetActiveWindow() == hwnd) ActivateNext(w);
  return true;
}

}  // namespace standin::user

using namespace standin;
using namespace standin::user;

namespace {

MINMAXINFO MinMax(Window* w) {
  SIZE screen = standin::bridge::ScreenSize();
  FrameSize f = FrameFor(w->style, w->exStyle);
  MINMAXINFO info{};
  info.ptMaxSize = POINT{screen.cx + 2 * f.border, screen.cy + 2 * f.border};
  info.ptMaxPosition = POINT{-f.border, -f.border};
  info.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
  info.ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
  Send(w, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  return info;
}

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
      MINMAXINFO info = MinMax(w);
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
