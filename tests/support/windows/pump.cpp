// The queue pumped as the stand-in pumps it: everything that is pending now, the virtual
// timers that are due included (PeekMessageA is the wrapper here), and never a wait.
#include "hooks.h"
#include "standin.h"

extern "C" {

int StandinPump(void) {
  int dispatched = 0;
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // Left for the host's own loop, as a pump that only looks would leave it.
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
    ++dispatched;
  }
  return dispatched;
}

}  // extern "C"
