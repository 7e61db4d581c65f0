// The public input calls: injection, capture, confinement and key state.
#include "user/input.h"

#include "user/input_state.h"
#include "user/messages.h"
#include "bridge/graphics.h"

#include <algorithm>

using namespace standin;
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
      mouse_event(in.mi.dwFlags, static_cast<DWORD>(in.mi.dx), static_cast<DWORD>(in.mi.dy),
                  in.mi.mouseData, in.mi.dwExtraInfo);
    else if (in.type == INPUT_KEYBOARD)
      keybd_event(static_cast<BYTE>(in.ki.wVk), static_cast<BYTE>(in.ki.wScan), in.ki.dwFlags,
                  in.ki.dwExtraInfo);
  }
  return count;
}

HWND WINAPI SetCapture(HWND hwnd) {
  CallGuard guard;
  HWND previous = Lookup(Input().capture) ? Input().capture : nullptr;
  if (hwnd && !Need(hwnd)) return nullptr;
  Input().capture = hwnd;
  if (previous && previous != hwnd)
    Send(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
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
  if (!IntersectRect(&r, rect, &screen))
    r = RECT{rect->left, rect->top, rect->left + 1, rect->top + 1};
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
