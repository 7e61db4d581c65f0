// A tip's hover: the cursor comes onto the tipped control, the 100 ms delay runs out on the
// virtual clock and the tip is shown (a topmost pop-up painting its text); before each hover
// the cursor leaves and the tip is hidden, which repaints what it covered. Reported as a
// multiple of a SRCCOPY of the tip's area. The control is a push button of the host, as in the
// gallery's dialog.
#include <hvctrl32.h>
#include <standin.h>

#include "desk.h"

namespace {

using ctlbench::Desk;

constexpr int kButtonId = IDOK;
constexpr DWORD kDelay = 100;  // the tip's delay, in virtual milliseconds

void TipHover(benchmark::State& state) {
  Desk desk(state);
  HWND button =
      CreateWindowExA(0, "BUTTON", "OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 20, 20, 80, 24,
                      desk.host(), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kButtonId)),
                      GetModuleHandleA(nullptr), nullptr);
  if (!button || !CreateTip(desk.library(), desk.host(), kButtonId, "Keeps the choices"))
    state.SkipWithError("the tipped button cannot be made");
  ctlbench::Pump();
  POINT over = {40, 12}, away = {400, 400};
  if (button) ClientToScreen(button, &over);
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
  // The copy goes onto the host, which is visible throughout: the tip is hidden at each start.
  ctlbench::MeasureAgainstCopyOnto(state, desk.host(), area.right, area.bottom, hover);
  if (!state.error_occurred() && !IsWindowVisible(tip)) state.SkipWithError("the tip went away");
  SetCursorPos(away.x, away.y);
  ctlbench::Pump();
}

BENCHMARK(TipHover)->Name("Hover/tip_over_button")->UseManualTime();

}  // namespace
