// The input state: cursor, key states, queued events, capture and confinement.
#include "user/input_state.h"

#include "user/input.h"
#include "user/lifecycle.h"
#include "user/reset.h"
#include "bridge/graphics.h"

#include <algorithm>

namespace standin::user {

InputState& Input() {
  static InputState state;
  return state;
}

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
    case VK_LSHIFT:
    case VK_RSHIFT: set(VK_SHIFT); break;
    case VK_LCONTROL:
    case VK_RCONTROL: set(VK_CONTROL); break;
    case VK_LMENU:
    case VK_RMENU: set(VK_MENU); break;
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

void Button(int button, bool down, DWORD time) {
  SetKey(Input().async, kButtonVk[button], down);
  Event e{down ? Action::Down : Action::Up};
  e.button = button;
  e.pt = Input().cursor;
  e.time = time;
  e.keys = Keys(Input().async);
  Queue(e);
}

POINT CursorPosition() {
  if (Input().cursor.x < 0) {
    SIZE s = bridge::ScreenSize();
    Input().cursor = POINT{s.cx / 2, s.cy / 2};
  }
  return Input().cursor;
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
