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
void Refuse(Window* w, bool afterCreate) {
  HWND hwnd = w->hwnd;
  if (afterCreate) {
    DestroyWindow(hwnd);
  } else if (Lookup(hwnd)) {
    w->destroying = true;
    Send(w, WM_NCDESTROY, 0, 0);
    if (Window* still = Lookup(hwnd)) ReleaseRecord(still);
  }
}

// Who the window belongs to: a child's parent, or the desktop and a pop-up's owner (the
// top-level window of the parent given). False, with the error set, when the handle names
// none.
struct Relatives {
  Window* parent = nullptr;
  Window* owner = nullptr;
};
bool FindRelatives(bool child, HWND parentHandle, Relatives* out) {
  out->parent = Desktop();
  if (child) {
    out->parent = Lookup(parentHandle);
    if (!out->parent)
      SetLastError(parentHandle ? ERROR_INVALID_WINDOW_HANDLE : ERROR_TLW_WITH_WSCHILD);
    return out->parent != nullptr;
  }
  if (parentHandle && parentHandle != Desktop()->hwnd) {
    Window* given = Need(parentHandle);
    if (!given) return false;
    out->owner = TopLevelOf(given);
  }
  return true;
}

// The styles the system adds: a caption for an overlapped window, clipping of siblings for
// every top-level one, the raised edge of a dialog frame.
void AddImpliedStyles(bool child, DWORD* style, DWORD* exStyle) {
  if (!(*style & (WS_CHILD | WS_POPUP))) *style |= WS_CAPTION | WS_CLIPSIBLINGS;
  if (!child) *style |= WS_CLIPSIBLINGS;
  if ((*style & (WS_DLGFRAME | WS_THICKFRAME)) || (*exStyle & WS_EX_DLGMODALFRAME))
    *exStyle |= WS_EX_WINDOWEDGE;
}

// The record in its parent's list, hidden and not yet placed; null when none can be had.
Window* NewWindow(WindowClass* cls, const CREATESTRUCTA& cs, const Relatives& relatives) {
  Window* w = AllocateWindow();
  if (!w) return nullptr;
  w->cls = cls;
  cls->liveWindows++;
  w->proc = cls->proc;
  w->style = static_cast<DWORD>(cs.style) & ~WS_VISIBLE;
  w->exStyle = cs.dwExStyle;
  SetOwner(w, relatives.owner);
  w->id = reinterpret_cast<UINT_PTR>(cs.hMenu);
  w->instance = cs.hInstance;
  w->extra.assign(static_cast<size_t>(cls->wndExtra), 0);
  LinkChild(relatives.parent, w, nullptr);
  return w;
}

// The first place: a top-level window that can be sized is held to its tracking size first.
// Null when the window went in the meantime.
Window* PlaceNew(Window* w, bool child, CREATESTRUCTA* cs) {
  const HWND hwnd = w->hwnd;
  const bool overlapped = !(cs->style & (WS_CHILD | WS_POPUP));
  if (!child && ((cs->style & WS_THICKFRAME) || overlapped)) {
    const MINMAXINFO info = AskMinMax(w);
    if (!(w = Lookup(hwnd))) return nullptr;
    const SIZE size = WithinTrackSize(info, cs->cx, cs->cy);
    cs->cx = size.cx;
    cs->cy = size.cy;
  }
  cs->cx = std::max(cs->cx, 0);
  cs->cy = std::max(cs->cy, 0);
  SetWindowRect(w, PlacedRect(cs->x, cs->y, cs->cx, cs->cy));
  w->client = w->rect;
  w->normal = w->rect;
  return w;
}

// WM_NCCREATE, WM_NCCALCSIZE and WM_CREATE, and WM_SIZE with WM_MOVE for a child. Null when
// the window refused or went.
Window* SendCreation(Window* w, CREATESTRUCTA* cs) {
  const HWND hwnd = w->hwnd;
  if (!Send(w, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(cs))) {
    Refuse(w, false);
    return nullptr;
  }
  if (!(w = Lookup(hwnd))) return nullptr;
  w->created = true;

  RECT calc = w->rect;
  Send(w, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&calc));
  if (!(w = Lookup(hwnd))) return nullptr;
  w->client = calc;
  BumpLayout();

  if (Send(w, WM_CREATE, 0, reinterpret_cast<LPARAM>(cs)) == -1) {
    Refuse(w, true);
    return nullptr;
  }
  if (!(w = Lookup(hwnd))) return nullptr;
  if (cs->style & WS_CHILD) {
    SendSizeAndMove(w);
    return Lookup(hwnd);
  }
  w->sizeDue = true;
  return w;
}

// WS_VISIBLE, WS_MINIMIZE and WS_MAXIMIZE asked at creation are carried out by ShowWindow.
void ShowCreated(Window* w, DWORD style) {
  const HWND hwnd = w->hwnd;
  if (style & (WS_MINIMIZE | WS_MAXIMIZE)) {
    w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    ShowWindow(hwnd, (style & WS_MINIMIZE) ? SW_SHOWMINNOACTIVE : SW_SHOWMAXIMIZED);
    if (!(style & WS_VISIBLE)) ShowWindow(hwnd, SW_HIDE);
  } else if (style & WS_VISIBLE) {
    ShowWindow(hwnd, SW_SHOW);
  }
}

}  // namespace
}  // namespace standin::user

using namespace standin;
using namespace standin::user;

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
  // WS_POPUP with WS_CHILD makes a pop-up: the parent given becomes its owner.
  const bool child = (style & (WS_CHILD | WS_POPUP)) == WS_CHILD;
  Relatives relatives;
  if (!FindRelatives(child, parentHandle, &relatives)) return nullptr;
  DefaultPlacement(!(style & (WS_CHILD | WS_POPUP)), &x, &y, &cx, &cy);
  AddImpliedStyles(child, &style, &exStyle);

  CREATESTRUCTA cs{param,
                   instance,
                   menu,
                   child ? parentHandle : (relatives.owner ? relatives.owner->hwnd : nullptr),
                   cy,
                   cx,
                   y,
                   x,
                   static_cast<LONG>(style),
                   windowName,
                   className,
                   exStyle};
  Window* w = NewWindow(cls, cs, relatives);
  if (!w) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  const HWND hwnd = w->hwnd;
  if (!(w = PlaceNew(w, child, &cs))) return nullptr;
  if (!(w = SendCreation(w, &cs))) return nullptr;
  ShowCreated(w, style);
  if (!(w = Lookup(hwnd))) return nullptr;
  w->complete = true;
  if (child) NotifyParents(w, MAKEWPARAM(WM_CREATE, w->id), reinterpret_cast<LPARAM>(hwnd));
  return Lookup(hwnd) ? hwnd : nullptr;
}
