// Activation (one active top-level window, which is also the foreground window) and the
// keyboard focus, with their messages; enabling and disabling windows.
#include "user/lifecycle.h"
#include "user/messages.h"
#include "user/reset.h"

namespace standin::user {
namespace {

struct FocusState {
  HWND active = nullptr;
  HWND focus = nullptr;
};

FocusState& Focus() {
  static FocusState state;
  return state;
}

// The focus moves first and the messages follow: while the old window handles WM_KILLFOCUS,
// GetFocus already names the new one (or none).
void ChangeFocus(HWND to) {
  HWND from = Focus().focus;
  if (from == to) return;
  Focus().focus = to;
  if (from && Lookup(from)) {
    Send(from, WM_KILLFOCUS, reinterpret_cast<WPARAM>(to), 0);
    if (Focus().focus != to) return;  // the handler moved the focus itself
  }
  if (to && Lookup(to))
    Send(to, WM_SETFOCUS, reinterpret_cast<WPARAM>(from && Lookup(from) ? from : nullptr), 0);
}

WPARAM ActivateParam(int how, HWND hwnd) {
  Window* w = Lookup(hwnd);
  return MAKEWPARAM(how, w && (w->style & WS_MINIMIZE) ? 1 : 0);
}

}  // namespace

void Activate(Window* top, int how) {
  HWND to = top ? top->hwnd : nullptr;
  HWND from = Focus().active;
  if (from && !Lookup(from)) from = nullptr;
  if (from == to) return;
  if (top) {
    bool onTop = !top->parent->children.empty() && top->parent->children.front() == top;
    if (!onTop) PlaceWindow(top, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  Focus().active = to;
  if (from) {
    Send(from, WM_NCACTIVATE, FALSE, 0);
    Send(from, WM_ACTIVATE, ActivateParam(WA_INACTIVE, from), reinterpret_cast<LPARAM>(to));
  }
  // The application as a whole gains or loses activation only from or to no window.
  if (!from || !to) {
    for (HWND t : TopLevelHandles()) Send(t, WM_ACTIVATEAPP, to ? TRUE : FALSE, 0);
  }
  if (Focus().active != to) return;
  if (to && Lookup(to)) {
    Send(to, WM_NCACTIVATE, TRUE, 0);
    Send(to, WM_ACTIVATE, ActivateParam(how, to), reinterpret_cast<LPARAM>(from));
  } else if (!to) {
    ChangeFocus(nullptr);
  }
}

void ActivateNext(Window* leaving) {
  auto candidate = [leaving](Window* w) {
    return w && w != leaving && !w->destroying && IsTopLevel(w) && (w->style & WS_VISIBLE) &&
           !(w->style & WS_DISABLED);
  };
  Window* next = candidate(leaving->owner) ? leaving->owner : nullptr;
  if (!next)
    for (Window* w : Desktop()->children)
      if (candidate(w)) {
        next = w;
        break;
      }
  Activate(next, WA_ACTIVE);
}

void FocusLeaves(Window* w) {
  Window* f = Lookup(Focus().focus);
  if (!f || (f != w && !IsAncestor(w, f))) return;
  if (IsChildStyle(w) && IsVisibleChain(w->parent))
    ChangeFocus(w->parent->hwnd);
  else
    ChangeFocus(nullptr);
}

void ForgetFocus(Window* w) {
  if (Focus().focus == w->hwnd) Focus().focus = nullptr;
  if (Focus().active == w->hwnd) Focus().active = nullptr;
}

void ResetFocus() { Focus() = FocusState{}; }

}  // namespace standin::user

using namespace standin;
using namespace standin::user;

extern "C" {

HWND WINAPI SetFocus(HWND hwnd) {
  CallGuard guard;
  HWND previous = Lookup(Focus().focus) ? Focus().focus : nullptr;
  if (!hwnd) {
    ChangeFocus(nullptr);
    return previous;
  }
  Window* w = Need(hwnd);
  if (!w || IsDesktop(w)) return nullptr;
  // A disabled window, or one inside a disabled window, cannot take the keyboard.
  if (!IsEnabledChain(w)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  Window* top = TopLevelOf(w);
  if (Focus().active != top->hwnd) {
    Activate(top, WA_ACTIVE);
    if (!Lookup(hwnd)) return nullptr;
  }
  ChangeFocus(hwnd);
  return previous;
}

HWND WINAPI GetFocus(void) { return Lookup(Focus().focus) ? Focus().focus : nullptr; }

HWND WINAPI SetActiveWindow(HWND hwnd) {
  CallGuard guard;
  HWND previous = GetActiveWindow();
  Window* w = hwnd ? Need(hwnd) : nullptr;
  if (hwnd && (!w || !IsTopLevel(w))) return nullptr;
  Activate(w, WA_ACTIVE);
  return previous;
}

HWND WINAPI GetActiveWindow(void) { return Lookup(Focus().active) ? Focus().active : nullptr; }

BOOL WINAPI SetForegroundWindow(HWND hwnd) {
  CallGuard guard;
  Window* w = Need(hwnd);
  if (!w || IsDesktop(w)) return FALSE;
  Activate(TopLevelOf(w), WA_ACTIVE);
  return TRUE;
}

HWND WINAPI GetForegroundWindow(void) { return GetActiveWindow(); }

BOOL WINAPI EnableWindow(HWND hwnd, BOOL enable) {
  CallGuard guard;
  Window* w = Need(hwnd);
  if (!w) return FALSE;
  bool wasDisabled = (w->style & WS_DISABLED) != 0;
  if (enable && wasDisabled) {
    w->style &= ~WS_DISABLED;
    BumpLayout();
    Send(w, WM_ENABLE, TRUE, 0);
  } else if (!enable) {
    // Every request to disable cancels the window's modes (its capture, with the default
    // processing), even when it is disabled already; only a change sends WM_ENABLE.
    Send(w, WM_CANCELMODE, 0, 0);
    if (!(w = Lookup(hwnd))) return FALSE;
    if (wasDisabled) return TRUE;
    w->style |= WS_DISABLED;
    BumpLayout();
    Window* f = Lookup(Focus().focus);
    if (f && (f == w || IsAncestor(w, f))) ChangeFocus(nullptr);
    Send(hwnd, WM_ENABLE, FALSE, 0);
  }
  return wasDisabled;
}

BOOL WINAPI IsWindowEnabled(HWND hwnd) {
  Window* w = Lookup(hwnd);
  return w && !(w->style & WS_DISABLED);
}

}  // extern "C"
