// Routing of queued input as the queue hands it out: hit testing (or the capture), then for a
// press WM_PARENTNOTIFY, WM_MOUSEACTIVATE and activation; WM_SETCURSOR, double clicks; keys to
// the focus window.
#include "user/input.h"

#include "user/hittest.h"
#include "user/input_state.h"
#include "user/lifecycle.h"
#include "user/messages.h"
#include "user/paint.h"

#include <cstdlib>

namespace standin::user {
namespace {

bool IsDoubleClick(const Event& e, HWND target, bool client) {
  const LastClick& l = Input().last;
  if (l.hwnd != target || l.button != e.button || l.client != client) return false;
  if (e.time - l.time > GetDoubleClickTime()) return false;
  return std::abs(e.pt.x - l.pt.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
         std::abs(e.pt.y - l.pt.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

UINT MouseMessage(const Event& e, bool client, bool dbl) {
  if (e.action == Action::Move) return client ? WM_MOUSEMOVE : WM_NCMOUSEMOVE;
  UINT base = kDown[e.button] + (e.action == Action::Up ? 1 : dbl ? 2 : 0);
  return client ? base : base - (WM_LBUTTONDOWN - WM_NCLBUTTONDOWN);
}

void NotifyClick(Window* w, UINT msg, POINT screen) {
  HWND through = w->hwnd;
  while (Window* c = Lookup(through)) {
    if (!IsChildStyle(c) || (c->exStyle & WS_EX_NOPARENTNOTIFY)) return;
    Window* parent = c->parent;
    POINT p = screen;
    ScreenToClient(parent->hwnd, &p);
    through = parent->hwnd;
    Send(parent, WM_PARENTNOTIFY, msg, MAKELPARAM(p.x, p.y));
  }
}

void ResolveMouse(Event& e) {
  InputState& in = Input();
  Window* target = nullptr;
  LRESULT ht = HTCLIENT;
  bool captured = in.capture && Lookup(in.capture);
  if (e.action == Action::Wheel) {
    target = Lookup(GetFocus());
    if (!target) target = Lookup(GetActiveWindow());
    if (!target) {
      e.drop = true;
      return;
    }
    e.routed =
        MSG{target->hwnd, WM_MOUSEWHEEL, MAKEWPARAM(e.keys, e.wheel), MAKELPARAM(e.pt.x, e.pt.y),
            e.time,       e.pt};
    return;
  }
  if (captured) {
    target = Lookup(in.capture);
  } else {
    target = HitTest(e.pt, &ht);
  }
  if (!target) {
    e.drop = true;
    return;
  }
  HWND hwnd = target->hwnd;
  UINT plain = e.action == Action::Move   ? WM_MOUSEMOVE
               : e.action == Action::Down ? kDown[e.button]
                                          : kDown[e.button] + 1;
  if (!captured && !IsEnabledChain(target)) {
    Send(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(HTERROR, plain));
    e.drop = true;
    return;
  }
  // A press tells the ancestors first, then asks the window under the mouse whether it
  // activates: every window that is not the active one, so a child always (no child is ever
  // the active window), even inside the active top-level window.
  if (e.action == Action::Down) {
    NotifyClick(target, kDown[e.button], e.pt);
    if (!(target = Lookup(hwnd))) {
      e.drop = true;
      return;
    }
  }
  if (!captured && e.action == Action::Down && GetActiveWindow() != hwnd) {
    Window* top = TopLevelOf(target);
    if (top && !(top->exStyle & WS_EX_NOACTIVATE)) {
      LRESULT r = Send(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top->hwnd),
                       MAKELPARAM(ht, plain));
      bool activates = r == MA_ACTIVATE || r == MA_ACTIVATEANDEAT || r == 0;
      if (activates && Lookup(top->hwnd) && GetActiveWindow() != top->hwnd)
        Activate(top, WA_CLICKACTIVE);
      if (r == MA_ACTIVATEANDEAT || r == MA_NOACTIVATEANDEAT) e.drop = true;
    }
  }
  if (!(target = Lookup(hwnd))) {
    e.drop = true;
    return;
  }
  if (!captured) {
    Send(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(ht, plain));
    if (!(target = Lookup(hwnd))) e.drop = true;
  }
  if (e.drop) return;
  bool client = captured || ht == HTCLIENT;
  bool dbl = false;
  if (e.action == Action::Down) {
    bool allowed = !client || (target->cls->style & CS_DBLCLKS);
    dbl = allowed && IsDoubleClick(e, hwnd, client);
    if (dbl)
      in.last = LastClick{};
    else
      in.last = LastClick{hwnd, e.button, client, e.time, e.pt};
  }
  UINT msg = MouseMessage(e, client, dbl);
  if (client) {
    POINT p = e.pt;
    ScreenToClient(hwnd, &p);
    e.routed = MSG{hwnd, msg, e.keys, MAKELPARAM(p.x, p.y), e.time, e.pt};
  } else {
    e.routed = MSG{hwnd, msg, static_cast<WPARAM>(ht), MAKELPARAM(e.pt.x, e.pt.y), e.time, e.pt};
  }
}

void ResolveKey(Event& e) {
  HWND target = GetFocus();
  bool sys = e.alt && !(Input().async[VK_CONTROL] & 0x80);
  if (e.vk == VK_F10 || e.vk == VK_MENU || e.vk == VK_LMENU || e.vk == VK_RMENU) sys = true;
  if (!target) {
    target = GetActiveWindow();
    sys = true;  // with no focus the active window gets the keys as system keys
  }
  if (!target) {
    e.drop = true;
    return;
  }
  UINT msg = e.keyUp ? (sys ? WM_SYSKEYUP : WM_KEYUP) : (sys ? WM_SYSKEYDOWN : WM_KEYDOWN);
  LPARAM lp = 1 | (static_cast<LPARAM>(e.scan) << 16) | (e.extended ? 1L << 24 : 0) |
              (e.alt ? 1L << 29 : 0) | (e.wasDown ? 1L << 30 : 0) |
              (e.keyUp ? static_cast<LPARAM>(1UL << 31) : 0);
  e.routed = MSG{target, msg, e.vk, lp, e.time, Input().cursor};
}

void Resolve(Event& e) {
  if (e.resolved) return;
  e.resolving = true;
  if (e.action == Action::Key)
    ResolveKey(e);
  else
    ResolveMouse(e);
  e.resolving = false;
  e.resolved = true;
}

void ApplyToSyncState(const Event& e) {
  auto& sync = Input().sync;
  if (e.action == Action::Down || e.action == Action::Up)
    SetKey(sync, kButtonVk[e.button], e.action == Action::Down);
  if (e.action == Action::Key) SetKey(sync, e.vk, !e.keyUp);
}

bool InRange(UINT msg, UINT first, UINT last) {
  return (first == 0 && last == 0) || (msg >= first && msg <= last);
}

}  // namespace

bool TakeInput(HWND filter, UINT first, UINT last, bool remove, MSG* out) {
  CursorPosition();
  auto& events = Input().events;
  for (auto it = events.begin(); it != events.end();) {
    // An event being routed further up the stack holds back everything behind it.
    if (it->resolving) return false;
    Resolve(*it);
    Event& e = *it;
    if (e.drop) {
      ApplyToSyncState(e);
      it = events.erase(it);
      continue;
    }
    if (MatchesWindowFilter(filter, e.routed.hwnd) && InRange(e.routed.message, first, last)) {
      *out = e.routed;
      if (remove) {
        ApplyToSyncState(e);
        events.erase(it);
      }
      return true;
    }
    ++it;
  }
  return false;
}

}  // namespace standin::user
