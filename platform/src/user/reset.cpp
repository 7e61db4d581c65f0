// StandinReset for the window manager: every window goes (with its messages, so DCs and
// objects the windows own are released before the graphics reset), then the rest in order.
#include "user/reset.h"

#include "user/window.h"
#include "core/diagnostics.h"

namespace standin::user {
namespace {

void ResetWindowManager() {
  for (int round = 0; round < 4 && LiveWindowCount() > 0; ++round)
    for (HWND top : TopLevelHandles()) DestroyWindow(top);
  // Children of the desktop left over (a window procedure refusing to die) go silently.
  while (!Desktop()->children.empty()) ReleaseWindow(Desktop()->children.front());
  ReuseWindowHandles(false);
  ResetQueue();
  ResetTimers();
  ResetFocus();
  ResetInput();
  ResetClasses();
  ResetGlobalAtoms();
  ResetCursors();
  ResetIcons();
  ResetSystem();
  ResetMessageBox();
  ResetNcTrack();
  RedrawWindow(nullptr, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

const Registration resetting([] { OnReset(ResetPhase::Windows, ResetWindowManager); });

}  // namespace
}  // namespace standin::user
