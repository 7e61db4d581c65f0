// Each library control's full repaint at its size in the gallery, as a multiple of a SRCCOPY
// of the same area in the same run (x_copy). The controls are set up as the gallery shows them.
#include <hvctrl32.h>
#include <standin.h>

#include <vector>

#include "desk.h"

namespace {

using ctlbench::Desk;
using ctlbench::MeasureAgainstCopy;
using ctlbench::Repaint;

void RepaintOf(benchmark::State& state, HWND control) {
  MeasureAgainstCopy(state, control, [control] { Repaint(control); });
}

// The panels: 240 x 52, as the gallery frames its keys (the keys are the host's, left out).
void Bumps(benchmark::State& state) {
  Desk desk(state);
  RepaintOf(state, desk.Child(HV_BUMPS_CLASS, 10, 10, 240, 52, 1));
}

void Dips(benchmark::State& state) {
  Desk desk(state);
  RepaintOf(state, desk.Child(HV_DIPS_CLASS, 10, 10, 240, 52, 2));
}

// The calendar with its changer, on 15 January 2000.
void Calendar(benchmark::State& state) {
  Desk desk(state);
  HWND calendar = desk.Child(HVCALENDAR_CLASS, 10, 10, 200, 160, 301);
  CalendarDate date = {};
  date.cdDay = 15;
  date.cdMonth = 1;
  date.cdYear = 2000;
  if (calendar) SendMessageA(calendar, CLM_SETDATE, 0, reinterpret_cast<LPARAM>(&date));
  ctlbench::Pump();
  RepaintOf(state, calendar);
}

// The gauge part way, showing its percentage.
void Gauge(benchmark::State& state) {
  Desk desk(state);
  HWND gauge = desk.Child(HV_GASGAUGE_CLASS, 10, 10, 220, 20, 402);
  if (gauge) SendMessageA(gauge, GGM_SETPOS, 0, 42);
  ctlbench::Pump();
  RepaintOf(state, gauge);
}

// The status bar across a 320-wide window with a status text and a count: its fields are its
// own children and repaint with it.
void Status(benchmark::State& state) {
  Desk desk(state);
  HWND bar = desk.Child(HV_STATUS_CLASS, 0, 0, 0, 0, 402);
  if (bar) {
    int height = statusGetHeight();
    MoveWindow(bar, 10, 10 + 84 - height, 320, height, TRUE);
    statusUpdateStatus(bar, "%d reports copied", 12);
    statusUpdateCount(bar, "%d", 12);
  }
  ctlbench::Pump();
  RepaintOf(state, bar);
}

void TimeDisplay(benchmark::State& state) {
  Desk desk(state);
  RepaintOf(state, desk.Child(HV_TIMEDISPLAY_CLASS, 10, 10, 260, 64, 501));
}

// The system's check box as the tips dialog shows one: 90 x 18, checked, in a template's
// "Arial" 8, its box and text placed by the height and the text's height.
void CheckBox(benchmark::State& state) {
  Desk desk(state);
  HWND check = desk.Child("Button", 10, 10, 90, 18, 601, BS_AUTOCHECKBOX);
  HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0,
                           0, "Arial");
  if (check) {
    SetWindowTextA(check, "&Bold");
    SendMessageA(check, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SendMessageA(check, BM_SETCHECK, BST_CHECKED, 0);
  }
  ctlbench::Pump();
  RepaintOf(state, check);
  if (check) DestroyWindow(check);
  DeleteObject(font);
}

// A 40 x 28 picture for the button, as the gallery's: a key-coloured ground with a few shapes.
constexpr WORD kButtonPicture = 301;

bool AddButtonPicture(HINSTANCE module) {
  constexpr int kWidth = 40, kHeight = 28, kStride = (kWidth * 3 + 3) / 4 * 4;
  BITMAPINFOHEADER header = {};
  header.biSize = sizeof header;
  header.biWidth = kWidth;
  header.biHeight = kHeight;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  header.biSizeImage = kStride * kHeight;
  std::vector<BYTE> dib(sizeof header + header.biSizeImage, 0);
  std::copy_n(reinterpret_cast<const BYTE*>(&header), sizeof header, dib.begin());
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      BYTE* p = dib.data() + sizeof header + y * kStride + x * 3;
      bool ink = (x - 20) * (x - 20) + (y - 14) * (y - 14) < 64 || (x > 4 && x < 10);
      p[0] = ink ? 0x20 : 0xC0;
      p[1] = ink ? 0x40 : 0xC0;
      p[2] = ink ? 0xC0 : 0xC0;
    }
  }
  return StandinAddResource(module, RT_BITMAP, MAKEINTRESOURCEA(kButtonPicture), dib.data(),
                            static_cast<DWORD>(dib.size()));
}

// A 40 x 28 bitmap button idle (flat) or latched (down), as in the gallery's row.
void Button(benchmark::State& state, bool latched) {
  Desk desk(state);
  HINSTANCE module = GetModuleHandleA(nullptr);
  if (!AddButtonPicture(module)) state.SkipWithError("the button's picture cannot be added");
  HWND button = desk.Child(HV_BMPBUTTON_CLASS, 10, 10, 40, 28, 301);
  BitmapButtonImage image = {module, kButtonPicture};
  if (button) SendMessageA(button, BBM_SETIMAGES, 0, reinterpret_cast<LPARAM>(&image));
  if (button && latched) SendMessageA(button, BBM_SETLATCH, 1, 0);
  ctlbench::Pump();
  RepaintOf(state, button);
}

void ButtonIdle(benchmark::State& state) { Button(state, false); }
void ButtonLatched(benchmark::State& state) { Button(state, true); }

// Repeated: the median of x_copy is each control's figure.
BENCHMARK(Bumps)->Name("Repaint/bumps_240x52")->UseManualTime()->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(Dips)->Name("Repaint/dips_240x52")->UseManualTime()->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(Calendar)->Name("Repaint/calendar_200x160")->UseManualTime()->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(Gauge)->Name("Repaint/gauge_220x20")->UseManualTime()->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(Status)->Name("Repaint/status_320x18")->UseManualTime()->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(TimeDisplay)->Name("Repaint/timedisplay_260x64")->UseManualTime()->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(ButtonIdle)->Name("Repaint/button_idle_40x28")->UseManualTime()->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(ButtonLatched)->Name("Repaint/button_latched_40x28")->UseManualTime()->Repetitions(5)->DisplayAggregatesOnly(true);
BENCHMARK(CheckBox)->Name("Repaint/check_box_90x18")->UseManualTime()->Repetitions(5)->DisplayAggregatesOnly(true);

}  // namespace
