// Injected input as the test means it: stamped with the virtual clock, put where the test put
// the cursor, and without the moves the display server sends back of its own accord.
#include "hooks.h"
#include "standin.h"

namespace hvwin {
namespace {

constexpr const char* kUser = "user32.dll";

// Under Wine the cursor's place goes through the display server and comes back a moment
// later, now and then as a move of its own, to where it is or where it was before: the input
// that follows must find it in place, and such an echo is no input of the test's.
void WaitForCursor(int x, int y) {
  for (int tries = 0; tries < 200; ++tries) {
    POINT pt;
    HV_REAL(kUser, GetCursorPos)(&pt);
    if (pt.x == x && pt.y == y) return;
    HV_REAL("kernel32.dll", Sleep)(5);
  }
}

// Where the test last put the cursor; none after a relative move.
struct Pointer {
  bool known = false;
  POINT at{};
};

Pointer& Intended() {
  static Pointer pointer;
  return pointer;
}

// Where the last move was delivered, and whether the test moved the cursor since.
struct MoveEcho {
  bool movedSince = true;
  POINT lastMove{};
  MSG accepted{};  // the last move let through, which a look without removing may show twice
};

MoveEcho& Echo() {
  static MoveEcho echo;
  return echo;
}

BOOL WINAPI HookSetCursorPos(int x, int y) {
  Echo().movedSince = true;
  BOOL done = HV_REAL(kUser, SetCursorPos)(x, y);
  RECT clip;
  POINT target{x, y};
  if (done && GetClipCursor(&clip) && PtInRect(&clip, target)) {
    WaitForCursor(x, y);
    Intended() = {true, target};
  }
  return done;
}

// A late echo moves the system's cursor too: while the test holds the cursor, it is where the
// test put it.
BOOL WINAPI HookGetCursorPos(LPPOINT pt) {
  if (Intended().known && pt) {
    *pt = Intended().at;
    return TRUE;
  }
  return HV_REAL(kUser, GetCursorPos)(pt);
}

// Injected input carries the time of the virtual clock: the system tells a double click from
// two clicks by the time stamps of the input, which it would otherwise take from its own clock.
DWORD InputTime() { return StandinIsVirtualTime() ? GetTickCount() : 0; }

UINT SendStamped(UINT count, LPINPUT inputs, int size) {
  DWORD now = InputTime();
  for (UINT i = 0; i < count && size == sizeof(INPUT); ++i) {
    if (inputs[i].type == INPUT_MOUSE && inputs[i].mi.time == 0) inputs[i].mi.time = now;
    if (inputs[i].type == INPUT_KEYBOARD && inputs[i].ki.time == 0) inputs[i].ki.time = now;
  }
  return HV_REAL(kUser, SendInput)(count, inputs, size);
}

UINT WINAPI HookSendInput(UINT count, LPINPUT inputs, int size) {
  for (UINT i = 0; i < count && size == sizeof(INPUT); ++i)
    if (inputs[i].type == INPUT_MOUSE && (inputs[i].mi.dwFlags & MOUSEEVENTF_MOVE)) {
      Echo().movedSince = true;
      Intended().known = false;
    }
  return SendStamped(count, inputs, size);
}

void WINAPI HookMouseEvent(DWORD flags, DWORD dx, DWORD dy, DWORD data, ULONG_PTR extra) {
  if (flags & MOUSEEVENTF_MOVE) {
    Intended().known = false;
    Echo().movedSince = true;
  } else if (Intended().known) {
    // A late report of an earlier place from the display server may have moved the cursor
    // meanwhile: a button goes down where the test put the cursor, as one input with the move.
    int cx = HV_REAL(kUser, GetSystemMetrics)(SM_CXSCREEN);
    int cy = HV_REAL(kUser, GetSystemMetrics)(SM_CYSCREEN);
    POINT at = Intended().at;
    flags |= MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    dx = static_cast<DWORD>(((at.x << 16) + cx - 1) / cx);
    dy = static_cast<DWORD>(((at.y << 16) + cy - 1) / cy);
  }
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi = MOUSEINPUT{static_cast<LONG>(dx), static_cast<LONG>(dy), data, flags, 0, extra};
  SendStamped(1, &input, sizeof input);
}

void WINAPI HookKeybdEvent(BYTE vk, BYTE scan, DWORD flags, ULONG_PTR extra) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki = KEYBDINPUT{vk, scan, flags, 0, extra};
  SendStamped(1, &input, sizeof input);
}

const Hook kHooks[] = {
    HV_HOOK(kUser, SetCursorPos),
    HV_HOOK(kUser, GetCursorPos),
    HV_HOOK(kUser, SendInput),
    {kUser, "mouse_event", reinterpret_cast<void*>(HookMouseEvent)},
    {kUser, "keybd_event", reinterpret_cast<void*>(HookKeybdEvent)},
};

}  // namespace

bool IsMoveEcho(const MSG& msg) {
  if (msg.message != WM_MOUSEMOVE && msg.message != WM_NCMOUSEMOVE) return false;
  MoveEcho& echo = Echo();
  const MSG& seen = echo.accepted;
  if (seen.hwnd == msg.hwnd && seen.message == msg.message && seen.time == msg.time &&
      seen.pt.x == msg.pt.x && seen.pt.y == msg.pt.y && seen.lParam == msg.lParam)
    return false;
  bool elsewhere = Intended().known && (msg.pt.x != Intended().at.x || msg.pt.y != Intended().at.y);
  // A cursor the test did not move makes no move message: the system's repeats of a place,
  // a press's own placing among them, are not the test's input.
  bool again = !echo.movedSince && msg.pt.x == echo.lastMove.x && msg.pt.y == echo.lastMove.y;
  if (elsewhere || again) return true;
  echo.movedSince = false;
  echo.lastMove = msg.pt;
  echo.accepted = msg;
  return false;
}

std::span<const Hook> InputHooks() { return kHooks; }

}  // namespace hvwin
