// A tip as the gallery's dialog has them: the hover that shows it -- the cursor comes onto the
// tipped control, the delay runs out, the tip window appears and paints -- after the cursor
// left the control, which hides it again. Reported as a multiple of a SRCCOPY of the tip's area.
#include <hvctrl32.h>
#include <standin.h>

#include "desk.h"

namespace {

constexpr int kOkId = IDOK;
constexpr DWORD kDelay = 100;  // the tip's delay, in virtual milliseconds

void TipHover(benchmark::State& state) {
  ctlbench::Desk desk(state);
  HWND control = desk.Plain(20, 20, 80, 24, kOkId);
  if (!CreateTip(desk.library(), desk.host(), kOkId, "Keeps the choices"))
    state.SkipWithError("the tip cannot be made");
  ctlbench::Pump();
  POINT over = {40, 12}, away = {400, 400};
  if (control) ClientToScreen(control, &over);
  auto hover = [&] {
    SetCursorPos(away.x, away.y);
    ctlbench::Pump();
    SetCursorPos(over.x, over.y);
    ctlbench::Pump();
    StandinAdvanceTime(kDelay);
    ctlbench::Pump();
  };
  hover();
  HWND tip = FindWindowA(HV_TIP_CLASS, nullptr);
  RECT area = {};
  if (!tip || !IsWindowVisible(tip) || !GetClientRect(tip, &area))
    state.SkipWithError("the hover does not show the tip");
  ctlbench::MeasureAgainstCopyOnto(state, desk.host(), area.right, area.bottom, hover);
  if (!state.error_occurred() && !IsWindowVisible(tip)) state.SkipWithError("the tip went away");
  SetCursorPos(away.x, away.y);
  ctlbench::Pump();
}

BENCHMARK(TipHover)->Name("Hover/tip")->UseManualTime();

}  // namespace
