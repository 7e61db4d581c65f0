#include "desk.h"

#include <hvctrl32.h>
#include <standin.h>

#include <chrono>
#include <string>

namespace ctlbench {
namespace {

constexpr char kHostClass[] = "HVBenchHost";
// What the copy lays down: a colour no control paints with, so that the next step's cover
// can be counted.
constexpr COLORREF kCopyColor = RGB(1, 2, 3);

std::string Leftovers() {
  StandinCounts c;
  StandinGetCounts(&c);
  std::string out;
  if (c.windows || c.dcs || c.gdiObjects || c.globalBlocks || c.localBlocks || c.heapBlocks ||
      c.locksHeld || c.cursors)
    out = "resources left after the benchmark";
  for (int i = 0; i < StandinMisuseCount(); ++i)
    out += std::string("; misuse: ") + StandinMisuse(i);
  return out;
}

// A screen-format memory bitmap of one colour, the copy's source.
class Source {
 public:
  Source(int width, int height) {
    dc_ = CreateCompatibleDC(nullptr);
    HDC screen = GetDC(nullptr);
    bitmap_ = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    old_ = SelectObject(dc_, bitmap_);
    HBRUSH brush = CreateSolidBrush(kCopyColor);
    RECT all = {0, 0, width, height};
    FillRect(dc_, &all, brush);
    DeleteObject(brush);
  }
  ~Source() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;
  HDC dc() const { return dc_; }

 private:
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

double PaintedShare(HDC dc, int width, int height) {
  long painted = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) painted += GetPixel(dc, x, y) != kCopyColor;
  return width && height ? static_cast<double>(painted) / (static_cast<double>(width) * height) : 0;
}

}  // namespace

Desk::Desk(benchmark::State& state) : state_(state) {
  StandinReset();
  // Tuesday, 17 March 1998, 09:41, the gallery's moment: dates and clocks show the same text
  // in every run.
  SYSTEMTIME moment = {1998, 3, 2, 17, 9, 41, 0, 0};
  StandinUseVirtualTime(&moment);
  library_ = LoadLibraryA("HVCTRL32.dll");
  if (!library_ || InitControls(library_) == 0) {
    state_.SkipWithError("the library's classes cannot be registered");
    return;
  }
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kHostClass;
  if (!RegisterClassA(&wc)) {
    state_.SkipWithError("the host class cannot be registered");
    return;
  }
  host_ = CreateWindowExA(0, kHostClass, "", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 640,
                          480, nullptr, nullptr, wc.hInstance, nullptr);
  if (!host_) state_.SkipWithError("the host window cannot be created");
  Pump();
}

Desk::~Desk() {
  if (host_) DestroyWindow(host_);
  Pump();
  // InitControls made the status bar's drawing objects, which are the library's and outlive
  // every bar; a host that is done with the library deletes them.
  statusDeleteTools();
  if (library_) FreeLibrary(library_);
  std::string problems = Leftovers();
  if (!problems.empty() && !state_.error_occurred()) state_.SkipWithError(problems.c_str());
  StandinReset();
}

HWND Desk::Child(LPCSTR className, int x, int y, int width, int height, int id, DWORD style) {
  HWND child =
      CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | style, x, y, width, height, host_,
                      reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), library_, nullptr);
  if (!child) state_.SkipWithError("the control cannot be created");
  Pump();
  return child;
}

HWND Desk::Plain(int x, int y, int width, int height, int id) {
  HWND child = CreateWindowExA(0, kHostClass, "", WS_CHILD | WS_VISIBLE, x, y, width, height, host_,
                               reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                               GetModuleHandleA(nullptr), nullptr);
  if (!child) state_.SkipWithError("the plain child cannot be created");
  Pump();
  return child;
}

void Repaint(HWND window) {
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void Pump() { StandinPump(); }

namespace {

// The measure itself; `painted` is null when no share is to be counted.
void Measure(benchmark::State& state, HWND target, int width, int height,
             const std::function<void()>& step, double* painted) {
  Source source(width, height);
  HDC dc = GetDC(target);
  using Clock = std::chrono::steady_clock;
  Clock::duration stepTime{}, copyTime{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    BitBlt(dc, 0, 0, width, height, source.dc(), 0, 0, SRCCOPY);
    auto t1 = Clock::now();
    step();
    auto t2 = Clock::now();
    copyTime += t1 - t0;
    stepTime += t2 - t1;
    state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
  }
  if (painted) *painted = PaintedShare(dc, width, height);
  ReleaseDC(target, dc);
  double copyUs = std::chrono::duration<double, std::micro>(copyTime).count();
  double stepUs = std::chrono::duration<double, std::micro>(stepTime).count();
  state.counters["copy_us"] = benchmark::Counter(copyUs, benchmark::Counter::kAvgIterations);
  state.counters["x_copy"] = copyUs > 0 ? stepUs / copyUs : 0;
  state.counters["area"] = static_cast<double>(width) * height;
}

bool Usable(benchmark::State& state, HWND window) {
  if (window && !state.error_occurred()) return true;
  for (auto _ : state) {}
  return false;
}

}  // namespace

void MeasureAgainstCopy(benchmark::State& state, HWND window, const std::function<void()>& step) {
  if (!Usable(state, window)) return;
  RECT client;
  GetClientRect(window, &client);
  double painted = 0;
  Measure(state, window, client.right, client.bottom, step, &painted);
  state.counters["painted"] = painted;
}

void MeasureAgainstCopyOnto(benchmark::State& state, HWND copyTarget, int width, int height,
                            const std::function<void()>& step) {
  if (!Usable(state, copyTarget)) return;
  Measure(state, copyTarget, width, height, step, nullptr);
}

}  // namespace ctlbench
