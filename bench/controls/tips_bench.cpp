// A tip's hover as a multiple of a SRCCOPY of the tipped control's area: the cursor comes
// onto the control, the 100 ms delay runs out on the virtual clock and the tip is shown
// (a topmost pop-up painting its text), then the cursor leaves and the tip is hidden, which
// repaints what it covered. The control is a push button of the host, as in the gallery's
// dialog.
#include <hvctrl32.h>
#include <standin.h>

#include "desk.h"

namespace {

using ctlbench::Desk;

constexpr int kButtonId = IDOK;

void TipHover(benchmark::State& state) {
  Desk desk(state);
  HWND button = CreateWindowExA(0, "BUTTON", "OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 20, 20, 80, 24,
                                desk.host(), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kButtonId)),
                                GetModuleHandleA(nullptr), nullptr);
  if (!button || !CreateTip(desk.library(), desk.host(), kButtonId, "Keeps the choices"))
    state.SkipWithError("the tipped button cannot be made");
  ctlbench::Pump();
  POINT over = {40, 12}, away = {300, 300};
  if (button) ClientToScreen(button, &over);
  auto hover = [&] {
    SetCursorPos(over.x, over.y);
    ctlbench::Pump();
    StandinAdvanceTime(150);
    ctlbench::Pump();
  };
  hover();
  HWND tip = FindWindowA(HV_TIP_CLASS, nullptr);
  if (!tip || !IsWindowVisible(tip)) state.SkipWithError("the hover does not show the tip");
  ctlbench::MeasureAgainstCopy(state, button, [&] {
    SetCursorPos(away.x, away.y);
    ctlbench::Pump();
    hover();
  });
  SetCursorPos(away.x, away.y);
  ctlbench::Pump();
}

BENCHMARK(TipHover)->Name("Hover/tip_over_button_80x24")->UseManualTime();

}  // namespace
