// The queue pumped as the stand-in pumps it: everything that is pending now, the virtual
// timers that are due included, and never a wait.
#include "hooks.h"
#include "standin.h"

namespace hvwin {
namespace {

constexpr const char* kUser = "user32.dll";

// Under Wine the cursor's place goes through the display server and comes back a moment
// later; the input that follows must find it there.
void WaitForCursor(int x, int y) {
  for (int tries = 0; tries < 200; ++tries) {
    POINT pt;
    GetCursorPos(&pt);
    if (pt.x == x && pt.y == y) return;
    HV_REAL("kernel32.dll", Sleep)(5);
  }
}

BOOL WINAPI HookSetCursorPos(int x, int y) {
  BOOL done = HV_REAL(kUser, SetCursorPos)(x, y);
  RECT clip;
  POINT target{x, y};
  if (done && GetClipCursor(&clip) && PtInRect(&clip, target)) WaitForCursor(x, y);
  return done;
}

const Hook kHooks[] = {
    HV_HOOK(kUser, SetCursorPos),
};

}  // namespace

std::span<const Hook> InputHooks() { return kHooks; }

}  // namespace hvwin

extern "C" {

int StandinPump(void) {
  int dispatched = 0;
  for (int round = 0; round < 1000; ++round) {
    int before = dispatched;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        // Left for the host's own loop, as a pump that only looks would leave it.
        PostQuitMessage(static_cast<int>(msg.wParam));
        return dispatched;
      }
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      ++dispatched;
    }
    if (hvwin::VirtualTimeOn()) dispatched += hvwin::DeliverDueTimers();
    if (dispatched == before) break;
  }
  return dispatched;
}

}  // extern "C"
