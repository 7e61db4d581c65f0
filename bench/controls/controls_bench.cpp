// Each control of the library repainted whole at its gallery size, and the header's drag step
// and a tip's hover, each reported as a multiple of a SRCCOPY of the same area measured in
// the same run (the x_srccopy counter): how many screen copies of its own size one repaint
// costs. A repaint is an invalidation with erasing and UpdateWindow, so WM_ERASEBKGND and
// WM_PAINT both count.
#include <hvctrl32.h>
#include <standin.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>

namespace {

using Clock = std::chrono::steady_clock;

LRESULT CALLBACK HostProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProcA(hwnd, msg, wp, lp); }

// The library and a host window, fresh for each benchmark.
class Host {
 public:
  Host() {
    StandinReset();
    SYSTEMTIME start = {2000, 1, 6, 15, 9, 30, 0, 0};
    StandinUseVirtualTime(&start);
    library = LoadLibraryA("HVCTRL32.dll");
    if (!library || !InitControls(library)) std::abort();
    WNDCLASSA wc{};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "BenchHost";
    RegisterClassA(&wc);
    window = CreateWindowExA(0, "BenchHost", "host", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr, nullptr,
                             wc.hInstance, nullptr);
    StandinPump();
  }
  ~Host() {
    DestroyWindow(window);
    StandinPump();
    statusDeleteTools();
    FreeLibrary(library);
    StandinUseVirtualTime(nullptr);
    StandinReset();
  }
  HWND Make(const char* cls, int x, int y, int w, int h, HWND parent = nullptr, int id = 1) {
    HWND c = CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE, x, y, w, h, parent ? parent : window,
                             reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), library, nullptr);
    if (!c) std::abort();
    StandinPump();
    return c;
  }

  HINSTANCE library = nullptr;
  HWND window = nullptr;
};

// Seconds per call of `step`, over enough calls to take a few milliseconds.
double PerCall(const std::function<void()>& step) {
  int calls = 16;
  for (;;) {
    const auto start = Clock::now();
    for (int i = 0; i < calls; ++i) step();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (seconds > 0.005 || calls > (1 << 20)) return seconds / calls;
    calls *= 4;
  }
}

// Times `step` as the benchmark and, before and after it, a SRCCOPY of a w x h memory bitmap
// onto `target`'s DC; reports the step's cost in copies.
void Measure(benchmark::State& state, HWND target, int w, int h, const std::function<void()>& step) {
  HDC screen = GetDC(target);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = SelectObject(memory, bitmap);
  auto copy = [&] { BitBlt(screen, 0, 0, w, h, memory, 0, 0, SRCCOPY); };
  const double copyBefore = PerCall(copy);
  const auto start = Clock::now();
  for (auto _ : state) step();
  const double perStep = std::chrono::duration<double>(Clock::now() - start).count() /
                         static_cast<double>(state.iterations());
  const double copyAfter = PerCall(copy);
  const double copySeconds = std::min(copyBefore, copyAfter);
  state.counters["srccopy_us"] = copySeconds * 1e6;
  state.counters["x_srccopy"] = perStep / copySeconds;
  state.counters["pixels"] = static_cast<double>(w) * h;
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(target, screen);
}

void Repaint(HWND w) {
  InvalidateRect(w, nullptr, TRUE);
  UpdateWindow(w);
}

void BM_CalendarRepaint(benchmark::State& state) {
  Host host;
  HWND calendar = host.Make(HVCALENDAR_CLASS, 10, 10, 200, 160);
  Measure(state, calendar, 200, 160, [&] { Repaint(calendar); });
}
BENCHMARK(BM_CalendarRepaint);

void BM_PanelRepaint(benchmark::State& state, const char* cls) {
  Host host;
  HWND panel = host.Make(cls, 10, 10, 300, 52);
  Measure(state, panel, 300, 52, [&] { Repaint(panel); });
}
BENCHMARK_CAPTURE(BM_PanelRepaint, raised, HV_BUMPS_CLASS);
BENCHMARK_CAPTURE(BM_PanelRepaint, sunken, HV_DIPS_CLASS);

void BM_BitmapButtonRepaint(benchmark::State& state) {
  Host host;
  HWND button = host.Make(HV_BMPBUTTON_CLASS, 10, 10, 40, 28);
  Measure(state, button, 40, 28, [&] { Repaint(button); });
}
BENCHMARK(BM_BitmapButtonRepaint);

void BM_GaugeRepaint(benchmark::State& state) {
  Host host;
  HWND gauge = host.Make(HV_GASGAUGE_CLASS, 10, 10, 220, 20);
  SendMessageA(gauge, GGM_SETRANGE, 0, 100);
  SendMessageA(gauge, GGM_SETPOS, 0, 42);
  StandinPump();
  Measure(state, gauge, 220, 20, [&] { Repaint(gauge); });
}
BENCHMARK(BM_GaugeRepaint);

void BM_TimeDisplayRepaint(benchmark::State& state) {
  Host host;
  HWND display = host.Make(HV_TIMEDISPLAY_CLASS, 10, 10, 260, 64);
  Measure(state, display, 260, 64, [&] { Repaint(display); });
}
BENCHMARK(BM_TimeDisplayRepaint);

void BM_StatusBarRepaint(benchmark::State& state) {
  Host host;
  const int height = statusGetHeight();
  HWND bar = host.Make(HV_STATUS_CLASS, 0, 0, 320, height);
  statusUpdateStatus(bar, "Ready");
  StandinPump();
  // The bar paints its fields beneath itself: the whole bar is the area.
  Measure(state, bar, 320, height, [&] {
    RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  });
}
BENCHMARK(BM_StatusBarRepaint);

HWND MakeHeader(Host& host) {
  HWND header = host.Make(HV_SLIDER_CLASS, 10, 10, 359, 18);
  SendMessageA(header, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
  static const char* const texts[] = {"Name", "Size", "Type", "Modified"};
  SendMessageA(header, SLM_SETCOLUMNCOUNT, 4, 0);
  for (int i = 0; i < 4; ++i) {
    SendMessageA(header, SLM_SETCOLUMNTEXT, i, reinterpret_cast<LPARAM>(texts[i]));
    SendMessageA(header, SLM_SETCOLUMNPOS, i, 25 * i);  // percent of the width
  }
  SendMessageA(header, SLM_SETNOTIFYWND, reinterpret_cast<WPARAM>(host.window), 0);
  StandinPump();
  return header;
}

void BM_HeaderRepaint(benchmark::State& state) {
  Host host;
  HWND header = MakeHeader(host);
  RECT r;
  GetClientRect(header, &r);
  Measure(state, header, r.right, r.bottom, [&] { Repaint(header); });
}
BENCHMARK(BM_HeaderRepaint);

// One step of a divider drag: the mouse held on the second divider moves a pixel and the
// queue is pumped, back and forth so the column stays where it was.
void BM_HeaderDragStep(benchmark::State& state) {
  Host host;
  HWND header = MakeHeader(host);
  RECT r;
  GetClientRect(header, &r);
  POINT at{180, r.bottom / 2};
  ClientToScreen(header, &at);
  SetCursorPos(at.x, at.y);
  StandinPump();
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  StandinPump();
  if (!GetCapture()) std::abort();  // the press must have started a drag
  int dx = 1;
  Measure(state, header, r.right, r.bottom, [&] {
    SetCursorPos(at.x + dx, at.y);
    dx = -dx;
    StandinPump();
  });
  mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
  StandinPump();
}
BENCHMARK(BM_HeaderDragStep);

// A hover over a tipped control until its tip shows, then the cursor off it, which hides it.
void BM_TipHover(benchmark::State& state) {
  Host host;
  HWND control = CreateWindowExA(0, "BUTTON", "OK", WS_CHILD | WS_VISIBLE, 20, 20, 80, 24, host.window,
                                 reinterpret_cast<HMENU>(IDOK), GetModuleHandleA(nullptr), nullptr);
  if (!control) {
    // No button class in this build: a plain child of the host stands for the control.
    WNDCLASSA wc{};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "BenchTipped";
    RegisterClassA(&wc);
    control = CreateWindowExA(0, "BenchTipped", "OK", WS_CHILD | WS_VISIBLE, 20, 20, 80, 24, host.window,
                              reinterpret_cast<HMENU>(IDOK), wc.hInstance, nullptr);
  }
  if (!control || !CreateTip(host.library, host.window, IDOK, "Keeps the choices")) std::abort();
  StandinPump();
  POINT over{40, 12}, away{300, 300};
  ClientToScreen(control, &over);
  auto hover = [&] {
    SetCursorPos(over.x, over.y);
    StandinPump();
    StandinAdvanceTime(150);
    StandinPump();
  };
  hover();
  HWND tip = FindWindowA(HV_TIP_CLASS, nullptr);
  if (!tip || !IsWindowVisible(tip)) std::abort();  // the hover must show the tip
  Measure(state, control, 80, 24, [&] {
    SetCursorPos(away.x, away.y);
    StandinPump();
    hover();
  });
}
BENCHMARK(BM_TipHover);

}  // namespace
