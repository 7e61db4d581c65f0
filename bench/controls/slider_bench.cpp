// The column slider as the gallery shows it, a 360 x 20 header of four columns: its full
// repaint, and one step of a divider drag -- an injected mouse move while the button is held
// on a divider, pumped, which moves the columns, the inverted drag line and repaints the
// header -- each as a multiple of a SRCCOPY of the header's area.
#include <hvctrl32.h>
#include <standin.h>

#include "desk.h"

namespace {

using ctlbench::Desk;

constexpr int kColumns = 4;
constexpr const char* kTexts[kColumns] = {"Name", "Size", "Type", "Modified"};
constexpr WORD kAligns[kColumns] = {SLA_LEFT, SLA_RIGHT, SLA_CENTER, SLA_LEFT};
constexpr int kPositions[kColumns] = {0, 40, 60, 80};
constexpr int kHeight = 20;

// The header places itself 2 pixels higher and 2 taller and 1 wider than asked.
HWND MakeHeader(Desk& desk, HWND notify) {
  HWND header = desk.Child(HV_SLIDER_CLASS, 10, 12, 359, kHeight - 2, 401);
  if (!header) return nullptr;
  SendMessageA(header, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
  SendMessageA(header, SLM_SETNOTIFYWND, reinterpret_cast<WPARAM>(notify), 0);
  SendMessageA(header, SLM_SETCOLUMNCOUNT, kColumns, 0);
  for (int i = 0; i < kColumns; ++i) {
    SendMessageA(header, SLM_SETCOLUMNTEXT, i, reinterpret_cast<LPARAM>(kTexts[i]));
    SendMessageA(header, SLM_SETCOLUMNALIGN, i, kAligns[i]);
    SendMessageA(header, SLM_SETCOLUMNPOS, i, kPositions[i]);
  }
  ctlbench::Pump();
  return header;
}

void SliderRepaint(benchmark::State& state) {
  Desk desk(state);
  HWND header = MakeHeader(desk, nullptr);
  ctlbench::MeasureAgainstCopy(state, header, [header] { ctlbench::Repaint(header); });
}

// The drag of the divider between "Name" and "Size" (x = 144), moved 8 pixels right and back
// in turn, so that every step moves the columns. The notify window is the host, which ignores
// the updates: the header's own work is measured, not a host's list.
void SliderDragStep(benchmark::State& state) {
  Desk desk(state);
  HWND header = MakeHeader(desk, desk.host());
  POINT press = {143, kHeight / 2};
  if (header) ClientToScreen(header, &press);
  SetCursorPos(press.x, press.y);
  ctlbench::Pump();
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  ctlbench::Pump();
  int step = 8;
  auto move = [&step] {
    mouse_event(MOUSEEVENTF_MOVE, static_cast<DWORD>(step), 0, 0, 0);
    ctlbench::Pump();
    step = -step;
  };
  // One step there and back, checked, before the measure.
  move();
  LRESULT moved = SendMessageA(header, SLM_GETCOLUMNPOS, 1, 0);
  move();
  if (!header || GetCapture() != header || moved == kPositions[1] ||
      SendMessageA(header, SLM_GETCOLUMNPOS, 1, 0) != kPositions[1])
    state.SkipWithError("the drag does not move the divider back and forth");
  ctlbench::MeasureAgainstCopy(state, header, move);
  mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
  ctlbench::Pump();
}

BENCHMARK(SliderRepaint)
    ->Name("Repaint/slider_360x20")
    ->UseManualTime()
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);
BENCHMARK(SliderDragStep)->Name("DragStep/slider_360x20")->UseManualTime();

}  // namespace
