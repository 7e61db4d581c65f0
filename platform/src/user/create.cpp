// CreateWindowExA and the order of its messages: WM_GETMINMAXINFO (overlapped or sizable
// top-level windows), WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE and WM_MOVE (a child;
// a top-level window gets them at its first showing), the show sequence for WS_VISIBLE, and
// WM_PARENTNOTIFY to the ancestors last.
#include "user/coords.h"
#include "user/frame.h"
#include "user/lifecycle.h"
#include "user/messages.h"
#include "bridge/graphics.h"
#include "core/diagnostics.h"

#include <algorithm>

namespace standin::user {
namespace {

struct Defaults {
  int next = 0;
};

Defaults& Cascade() {
  static Defaults d;
  return d;
}

// CW_USEDEFAULT in x replaces y too, and in cx replaces cy. When x or cx holds a real value, its
// partner is left as passed.
void DefaultPlacement(bool overlapped, int* x, int* y, int* cx, int* cy) {
  SIZE screen = bridge::ScreenSize();
  if (*x == CW_USEDEFAULT) {
    if (overlapped) {
      int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
      // The offset cycles through eight steps, the same across and down: with a step of 23 it runs
      // 0, 23, 46 and so on to 161, then starts at 0 again.
      int n = Cascade().next++ % 8;
      *x = *y = step * n;
    } else {
      *x = *y = 0;
    }
  }
  if (*cx == CW_USEDEFAULT) {
    if (overlapped) {
      *cx = screen.cx * 3 / 4;
      *cy = screen.cy * 3 / 4;
    } else {
      *cx = *cy = 0;
    }
  }
}

// Failure after the record exists: WM_NCDESTROY only when WM_NCCREATE refused, the full
// destruction when WM_CREATE did.
HWND Refuse(Window* w, bool afterCreate) {
  HWND hwnd = w->hwnd;
  if (afterCreate) {
    DestroyWindow(hwnd);
  } else if (Lookup(hwnd)) {
    // Set before the message, so that a DestroyWindow call from the handler returns at once and
    // the record is not torn down twice.
    w->destroying = true;
    Send(w, WM_NCDESTROY, 0, 0);
    // Looked up again because the handler has run in between. What follows undoes the creation by
    // hand, without WM_DESTROY, beginning with the class's window count.
    if (Window* still = Lookup(hwnd)) {
      still->cls->liveWindows--;
      ForgetFocus(still);
      ForgetInput(still);
      KillTimersOf(hwnd);
      RemovePropsOf(still);
      bridge::WindowDestroyed(hwnd);
      DropMessagesFor(hwnd);
      ReleaseWindow(still);
    }
  }
  return nullptr;
}

}  // namespace
}  // namespace standin::user

using namespace standin;
using namespace standin::user;
namespace bridge = standin::bridge;

extern "C" HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName,
                                       DWORD style, int x, int y, int cx, int cy, HWND parentHandle,
                                       HMENU menu, HINSTANCE instance, LPVOID param) {
  CallGuard guard;
  WindowClass* cls = FindClassForCreate(className, instance);
  if (!cls) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  if (standin::ShouldFail(STANDIN_FAULT_CREATEWINDOW) ||
      ClassFaultArmed(cls->name, STANDIN_FAULT_CREATEWINDOW)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  Window* parent = Desktop();
  Window* owner = nullptr;
  // WS_POPUP with WS_CHILD makes a pop-up: the parent given becomes its owner.
  bool child = (style & (WS_CHILD | WS_POPUP)) == WS_CHILD;
  if (child) {
    parent = Lookup(parentHandle);
    if (!parent) {
      // A null parent and a dead handle give different errors: a child style needs a parent, while
      // a handle that names no window is simply invalid.
      SetLastError(parentHandle ? ERROR_INVALID_WINDOW_HANDLE : ERROR_TLW_WITH_WSCHILD);
      return nullptr;
    }
  } else if (parentHandle && parentHandle != Desktop()->hwnd) {
    Window* given = Need(parentHandle);
    if (!given) return nullptr;
    // When the window given is itself a child, the top-level window it belongs to becomes the
    // owner.
    owner = TopLevelOf(given);
  }
  bool overlapped = !(style & (WS_CHILD | WS_POPUP));
  DefaultPlacement(overlapped, &x, &y, &cx, &cy);
  if (overlapped) style |= WS_CAPTION | WS_CLIPSIBLINGS;
  if (!child) style |= WS_CLIPSIBLINGS;
  if ((style & (WS_DLGFRAME | WS_THICKFRAME)) || (exStyle & WS_EX_DLGMODALFRAME))
    exStyle |= WS_EX_WINDOWEDGE;

  Window* w = AllocateWindow();
  if (!w) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  HWND hwnd = w->hwnd;
  w->cls = cls;
  cls->liveWindows++;
  w->proc = cls->proc;
  // WS_VISIBLE is held back so that the creation messages reach a hidden window and the ShowWindow
  // call near the end makes a real change.
  w->style = style & ~WS_VISIBLE;
  w->exStyle = exStyle;
  SetOwner(w, owner);
  w->id = reinterpret_cast<UINT_PTR>(menu);
  w->instance = instance;
  w->extra.assign(static_cast<size_t>(cls->wndExtra), 0);
  // Linked before the first message is sent, so a handler already finds the window under its
  // parent.
  LinkChild(parent, w, nullptr);

  if (!child && ((style & WS_THICKFRAME) || overlapped)) {
    MINMAXINFO info{};
    SIZE screen = bridge::ScreenSize();
    FrameSize f = FrameFor(style, exStyle);
    info.ptMaxSize = POINT{screen.cx + 2 * f.border, screen.cy + 2 * f.border};
    info.ptMaxPosition = POINT{-f.border, -f.border};
    info.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)};
    info.ptMaxTrackSize = POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)};
    Send(w, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    // A handler may destroy the window, so the handle is looked up again after a message before
    // the record is used.
    if (!Lookup(hwnd)) return nullptr;
    // std::clamp needs its lower bound not to exceed its upper one, so the minimum is cut to the
    // maximum first: a minimum of 300 with a maximum of 200 gives a width of 200.
    cx = std::clamp<int>(cx, std::min(info.ptMinTrackSize.x, info.ptMaxTrackSize.x),
                         info.ptMaxTrackSize.x);
    cy = std::clamp<int>(cy, std::min(info.ptMinTrackSize.y, info.ptMaxTrackSize.y),
                         info.ptMaxTrackSize.y);
  }
  cx = std::max(cx, 0);
  cy = std::max(cy, 0);
  SetWindowRect(w, PlacedRect(x, y, cx, cy));
  // Until WM_NCCALCSIZE has been answered, the client area is taken to be the whole window.
  w->client = w->rect;
  w->normal = w->rect;

  // The handlers see the adjusted style, position and size. WS_VISIBLE is still in this style
  // although the record does not carry it yet.
  CREATESTRUCTA cs{param,
                   instance,
                   menu,
                   child ? parentHandle : (owner ? owner->hwnd : nullptr),
                   cy,
                   cx,
                   y,
                   x,
                   static_cast<LONG>(style),
                   windowName,
                   className,
                   exStyle};
  if (!Send(w, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) return Refuse(w, false);
  if (!(w = Lookup(hwnd))) return nullptr;
  w->created = true;

  // The window's rectangle goes in, and the handler turns it in place into the client rectangle.
  RECT calc = w->rect;
  Send(w, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&calc));
  if (!(w = Lookup(hwnd))) return nullptr;
  w->client = calc;
  BumpLayout();

  // Only -1 refuses here, whereas WM_NCCREATE refuses with 0.
  if (Send(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) return Refuse(w, true);
  if (!(w = Lookup(hwnd))) return nullptr;

  if (style & WS_CHILD) {
    SendSizeAndMove(w);
    if (!(w = Lookup(hwnd))) return nullptr;
  } else {
    w->sizeDue = true;
  }

  if (style & (WS_MINIMIZE | WS_MAXIMIZE)) {
    // The bits come off so that ShowWindow makes the change itself from the restored state. If
    // both were given, minimizing wins.
    w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    ShowWindow(hwnd, (style & WS_MINIMIZE) ? SW_SHOWMINNOACTIVE : SW_SHOWMAXIMIZED);
    // Both show commands above make the window visible, so one created without WS_VISIBLE is
    // hidden again.
    if (!(style & WS_VISIBLE)) ShowWindow(hwnd, SW_HIDE);
  } else if (style & WS_VISIBLE) {
    ShowWindow(hwnd, SW_SHOW);
  }
  if (!(w = Lookup(hwnd))) return nullptr;
  // DestroyWindow notifies the parents only for a complete child, so a child refused in WM_CREATE
  // is not reported to them as destroyed.
  w->complete = true;
  if (child) NotifyParents(w, MAKEWPARAM(WM_CREATE, w->id), reinterpret_cast<LPARAM>(hwnd));
  // The parents' handlers may have destroyed the new window, in which case the caller gets null.
  return Lookup(hwnd) ? hwnd : nullptr;
}
