// Injected mouse and keyboard input, the key state, capture and cursor confinement. Events
// wait in the input queue; routing happens when the queue hands them out, as on Windows.
#include "user/input.h"

#include "user/hittest.h"
#include "user/lifecycle.h"
#include "user/messages.h"
#include "user/paint.h"
#include "user/reset.h"
#include "bridge/graphics.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <list>
#include <optional>

namespace standin::user {
namespace {

enum class Action { Move, Down, Up, Wheel, Key };

struct Event {
  Action action;
  int button = 0;  // 0 left, 1 right, 2 middle
  POINT pt{};
  DWORD time = 0;
  WORD keys = 0;  // MK_ flags after the event
  short wheel = 0;
  BYTE vk = 0, scan = 0;
  bool keyUp = false, extended = false, wasDown = false, alt = false;
  bool resolved = false, resolving = false, drop = false;
  MSG routed{};
};

struct LastClick {
  HWND hwnd = nullptr;
  int button = -1;
  bool client = false;
  DWORD time = 0;
  POINT pt{};
};

struct InputState {
  POINT cursor{-1, -1};
  std::array<BYTE, 256> async{};
  std::array<BYTE, 256> sync{};
  std::list<Event> events;  // a list: routing calls back, and references must stay valid
  HWND capture = nullptr;
  std::optional<RECT> clip;
  LastClick last;
};

InputState& Input() {
  static InputState state;
  return state;
}

constexpr BYTE kButtonVk[3] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
constexpr WORD kButtonMk[3] = {MK_LBUTTON, MK_RBUTTON, MK_MBUTTON};
constexpr UINT kDown[3] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};

RECT Bounds() {
  SIZE s = bridge::ScreenSize();
  RECT r{0, 0, s.cx, s.cy};
  if (Input().clip) IntersectRect(&r, &r, &*Input().clip);
  return r;
}

POINT Clamp(POINT p) {
  RECT b = Bounds();
  p.x = std::clamp<LONG>(p.x, b.left, std::max(b.left, b.right - 1));
  p.y = std::clamp<LONG>(p.y, b.top, std::max(b.top, b.bottom - 1));
  return p;
}

WORD Keys(const std::array<BYTE, 256>& state) {
  WORD k = 0;
  for (int b = 0; b < 3; ++b)
    if (state[kButtonVk[b]] & 0x80) k |= kButtonMk[b];
  if (state[VK_SHIFT] & 0x80) k |= MK_SHIFT;
  if (state[VK_CONTROL] & 0x80) k |= MK_CONTROL;
  return k;
}

void SetKey(std::array<BYTE, 256>& state, BYTE vk, bool down) {
  auto set = [&state, down](BYTE v) {
    if (down && !(state[v] & 0x80)) state[v] ^= 0x01;  // each press flips the toggle
    state[v] = static_cast<BYTE>(down ? (state[v] | 0x80) : (state[v] & ~0x80));
  };
  set(vk);
  // The side-specific keys and the generic ones move together.
  switch (vk) {
    case VK_LSHIFT: case VK_RSHIFT: set(VK_SHIFT); break;
    case VK_LCONTROL: case VK_RCONTROL: set(VK_CONTROL); break;
    case VK_LMENU: case VK_RMENU: set(VK_MENU); break;
    case VK_SHIFT: set(VK_LSHIFT); break;
    case VK_CONTROL: set(VK_LCONTROL); break;
    case VK_MENU: set(VK_LMENU); break;
    default: break;
  }
}

void Queue(Event e) {
  auto& events = Input().events;
  // Consecutive moves coalesce into the latest one, as WM_MOUSEMOVE does.
  if (e.action == Action::Move && !events.empty() && events.back().action == Action::Move &&
      !events.back().resolved && !events.back().resolving) {
    events.back() = e;
    return;
  }
  events.push_back(e);
}

void MoveTo(POINT p, DWORD time) {
  p = Clamp(p);
  if (p.x == Input().cursor.x && p.y == Input().cursor.y) return;
  Input().cursor = p;
  Event e{Action::Move};
  e.pt = p;
  e.time = time;
  e.keys = Keys(Input().async);
  Queue(e);
}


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
    e.routed = MSG{target->hwnd, WM_MOUSEWHEEL, MAKEWPARAM(e.keys, e.wheel), MAKELPARAM(e.pt.x, e.pt.y), e.time, e.pt};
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
  UINT plain = e.action == Action::Move ? WM_MOUSEMOVE : e.action == Action::Down ? kDown[e.button] : kDown[e.button] + 1;
  if (!captured && !IsEnabledChain(target)) {
    Send(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(HTERROR, plain));
    e.drop = true;
    return;
  }
  if (!captured && e.action == Action::Down) {
    Window* top = TopLevelOf(target);
    if (top && GetActiveWindow() != top->hwnd && !(top->exStyle & WS_EX_NOACTIVATE)) {
      LRESULT r = Send(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top->hwnd), MAKELPARAM(ht, plain));
      if ((r == MA_ACTIVATE || r == MA_ACTIVATEANDEAT || r == 0) && Lookup(top->hwnd)) Activate(top, WA_CLICKACTIVE);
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
    NotifyClick(target, kDown[e.button], e.pt);
    if (!(target = Lookup(hwnd))) {
      e.drop = true;
      return;
    }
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
  LPARAM lp = 1 | (static_cast<LPARAM>(e.scan) << 16) | (e.extended ? 1L << 24 : 0) | (e.alt ? 1L << 29 : 0) |
              (e.wasDown ? 1L << 30 : 0) | (e.keyUp ? static_cast<LPARAM>(1UL << 31) : 0);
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
  if (e.action == Action::Down || e.action == Action::Up) SetKey(sync, kButtonVk[e.button], e.action == Action::Down);
  if (e.action == Action::Key) SetKey(sync, e.vk, !e.keyUp);
}

bool InRange(UINT msg, UINT first, UINT last) {
  return (first == 0 && last == 0) || (msg >= first && msg <= last);
}

void Button(int button, bool down, DWORD time) {
  SetKey(Input().async, kButtonVk[button], down);
  Event e{down ? Action::Down : Action::Up};
  e.button = button;
  e.pt = Input().cursor;
  e.time = time;
  e.keys = Keys(Input().async);
  Queue(e);
}

}  // namespace

POINT CursorPosition() {
  if (Input().cursor.x < 0) {
    SIZE s = bridge::ScreenSize();
    Input().cursor = POINT{s.cx / 2, s.cy / 2};
  }
  return Input().cursor;
}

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

bool AnyInput() { return !Input().events.empty(); }

void ForgetInput(Window* w) {
  InputState& in = Input();
  if (in.capture == w->hwnd) in.capture = nullptr;
  if (in.last.hwnd == w->hwnd) in.last = LastClick{};
  for (Event& e : in.events)
    if (e.resolved && e.routed.hwnd == w->hwnd) e.drop = true;
}

void ResetInput() { Input() = InputState{}; }

}  // namespace standin::user

using namespace standin::user;

extern "C" {

BOOL WINAPI SetCursorPos(int x, int y) {
  CursorPosition();
  MoveTo(POINT{x, y}, GetTickCount());
  return TRUE;
}

BOOL WINAPI GetCursorPos(LPPOINT pt) {
  if (!pt) return FALSE;
  *pt = CursorPosition();
  return TRUE;
}

void WINAPI mouse_event(DWORD flags, DWORD dx, DWORD dy, DWORD data, ULONG_PTR) {
  POINT p = CursorPosition();
  DWORD time = GetTickCount();
  if (flags & MOUSEEVENTF_MOVE) {
    if (flags & MOUSEEVENTF_ABSOLUTE) {
      // Normalised coordinates: 0 to 65535 across the screen.
      SIZE s = standin::bridge::ScreenSize();
      p = POINT{static_cast<LONG>((static_cast<long long>(dx & 0xFFFF) * s.cx) >> 16),
                static_cast<LONG>((static_cast<long long>(dy & 0xFFFF) * s.cy) >> 16)};
    } else {
      p.x += static_cast<LONG>(dx);
      p.y += static_cast<LONG>(dy);
    }
    MoveTo(p, time);
  }
  if (flags & MOUSEEVENTF_LEFTDOWN) Button(0, true, time);
  if (flags & MOUSEEVENTF_LEFTUP) Button(0, false, time);
  if (flags & MOUSEEVENTF_RIGHTDOWN) Button(1, true, time);
  if (flags & MOUSEEVENTF_RIGHTUP) Button(1, false, time);
  if (flags & MOUSEEVENTF_MIDDLEDOWN) Button(2, true, time);
  if (flags & MOUSEEVENTF_MIDDLEUP) Button(2, false, time);
  if (flags & MOUSEEVENTF_WHEEL) {
    Event e{Action::Wheel};
    e.pt = Input().cursor;
    e.time = time;
    e.keys = Keys(Input().async);
    e.wheel = static_cast<short>(data);
    Queue(e);
  }
}

void WINAPI keybd_event(BYTE vk, BYTE scan, DWORD flags, ULONG_PTR) {
  CursorPosition();
  bool up = flags & KEYEVENTF_KEYUP;
  Event e{Action::Key};
  e.vk = vk;
  e.scan = scan;
  e.keyUp = up;
  e.extended = flags & KEYEVENTF_EXTENDEDKEY;
  e.wasDown = (Input().async[vk] & 0x80) != 0;
  SetKey(Input().async, vk, !up);
  e.alt = (Input().async[VK_MENU] & 0x80) != 0;
  e.time = GetTickCount();
  e.pt = Input().cursor;
  Queue(e);
}

UINT WINAPI SendInput(UINT count, LPINPUT inputs, int size) {
  if (size != static_cast<int>(sizeof(INPUT)) || (count && !inputs)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  for (UINT i = 0; i < count; ++i) {
    const INPUT& in = inputs[i];
    if (in.type == INPUT_MOUSE)
      mouse_event(in.mi.dwFlags, static_cast<DWORD>(in.mi.dx), static_cast<DWORD>(in.mi.dy), in.mi.mouseData,
                  in.mi.dwExtraInfo);
    else if (in.type == INPUT_KEYBOARD)
      keybd_event(static_cast<BYTE>(in.ki.wVk), static_cast<BYTE>(in.ki.wScan), in.ki.dwFlags, in.ki.dwExtraInfo);
  }
  return count;
}

HWND WINAPI SetCapture(HWND hwnd) {
  CallGuard guard;
  HWND previous = Lookup(Input().capture) ? Input().capture : nullptr;
  if (hwnd && !Need(hwnd)) return nullptr;
  Input().capture = hwnd;
  if (previous && previous != hwnd) Send(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
  return previous;
}

BOOL WINAPI ReleaseCapture(void) {
  CallGuard guard;
  HWND previous = Input().capture;
  Input().capture = nullptr;
  if (previous && Lookup(previous)) Send(previous, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND WINAPI GetCapture(void) { return Lookup(Input().capture) ? Input().capture : nullptr; }

BOOL WINAPI ClipCursor(const RECT* rect) {
  if (!rect) {
    Input().clip.reset();
    return TRUE;
  }
  SIZE s = standin::bridge::ScreenSize();
  RECT screen{0, 0, s.cx, s.cy}, r;
  if (!IntersectRect(&r, rect, &screen)) r = RECT{rect->left, rect->top, rect->left + 1, rect->top + 1};
  Input().clip = r;
  MoveTo(CursorPosition(), GetTickCount());
  return TRUE;
}

BOOL WINAPI GetClipCursor(LPRECT rect) {
  if (!rect) return FALSE;
  *rect = Bounds();
  return TRUE;
}

SHORT WINAPI GetAsyncKeyState(int vk) {
  if (vk < 0 || vk > 255) return 0;
  return static_cast<SHORT>((Input().async[static_cast<size_t>(vk)] & 0x80) ? 0x8000 : 0);
}

SHORT WINAPI GetKeyState(int vk) {
  if (vk < 0 || vk > 255) return 0;
  BYTE s = Input().sync[static_cast<size_t>(vk)];
  return static_cast<SHORT>(((s & 0x80) ? 0xFF80 : 0) | (s & 0x01));
}

BOOL WINAPI GetKeyboardState(PBYTE out) {
  if (!out) return FALSE;
  std::copy(Input().sync.begin(), Input().sync.end(), out);
  return TRUE;
}

}  // extern "C"
