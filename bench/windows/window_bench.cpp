// The window manager at scale: N top-level windows with one child each, in two layouts. Spread,
// in cells of a fixed size tiled over the screen and far below it, so that the windows a place
// holds stay as many whatever N; dense, every window on the 1024 x 768 screen, shrinking as N
// grows, so that a place holds more windows the more there are. Each phase is timed on its own,
// in processor time, over a series of N (30,000 is 60,000 windows, near the 65,535 handles a
// session has) -- creating them, painting them all (the first pump), hit-testing through
// injected mouse moves, WindowFromPoint and GetUpdateRect over every top-level window, and
// destroying them -- and the table after the run prints how each phase grows with N. Beside
// them, destroying N windows of a CS_OWNDC class, each with its DC taken.
#include <windows.h>
#include <standin.h>

#include <benchmark/benchmark.h>

#include "../support/growth_reporter.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kScreenWidth = 1024, kScreenHeight = 768;

enum class Layout { Spread, Dense };

// Where the i-th top-level window and its child go.
struct Tiling {
  int columns, width, height;  // cells per row, and each top-level window's size
  RECT child;                  // in the top-level window's client area

  Tiling(Layout layout, long windows) {
    if (layout == Layout::Spread) {
      width = 24;
      height = 16;
    } else {
      // As square as the screen allows: columns : rows as 1024 : 768.
      const double side = std::sqrt(static_cast<double>(kScreenWidth) * kScreenHeight /
                                    static_cast<double>(windows));
      const int across = std::max(1, static_cast<int>(std::ceil(kScreenWidth / side)));
      const int down = static_cast<int>((windows + across - 1) / across);
      width = std::max(2, kScreenWidth / across);
      height = std::max(2, kScreenHeight / down);
    }
    columns = kScreenWidth / width;
    const int cx = std::max(1, width / 2), cy = std::max(1, height / 2);
    child = RECT{width / 4, height / 4, width / 4 + cx, height / 4 + cy};
  }
  POINT CellOf(long i) const {
    return POINT{static_cast<LONG>(i % columns) * width, static_cast<LONG>(i / columns) * height};
  }
  // A screen point inside the i-th window's child.
  POINT InChild(long i) const {
    const POINT at = CellOf(i);
    return POINT{at.x + (child.left + child.right) / 2, at.y + (child.top + child.bottom) / 2};
  }
};

LRESULT CALLBACK PaintingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    if (BeginPaint(hwnd, &ps)) EndPaint(hwnd, &ps);
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

class Desktop {
 public:
  Desktop(Layout layout, long windows) : tiling(layout, windows) {
    StandinReset();
    WNDCLASSA wc{};
    wc.lpfnWndProc = PaintingProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "BenchWindow";
    if (!RegisterClassA(&wc)) std::abort();
  }
  ~Desktop() { StandinReset(); }

  void Create(long n) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    tops.reserve(static_cast<size_t>(n));
    const RECT& c = tiling.child;
    for (long i = 0; i < n; ++i) {
      const POINT at = tiling.CellOf(i);
      HWND top = CreateWindowExA(0, "BenchWindow", "", WS_POPUP | WS_VISIBLE, at.x, at.y,
                                 tiling.width, tiling.height, nullptr, nullptr, instance, nullptr);
      HWND child = CreateWindowExA(0, "BenchWindow", "", WS_CHILD | WS_VISIBLE, c.left, c.top,
                                   c.right - c.left, c.bottom - c.top, top, nullptr, instance,
                                   nullptr);
      if (!top || !child) std::abort();
      tops.push_back(top);
      children.push_back(child);
    }
  }
  void Destroy() {
    for (HWND top : tops) DestroyWindow(top);
    tops.clear();
    children.clear();
  }

  const Tiling tiling;
  std::vector<HWND> tops, children;
};

// The processor time this thread has used: on a machine shared with builds it varies far less
// than the time on the wall.
double ThreadSeconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

template <typename Setup, typename Phase>
void TimePhase(benchmark::State& state, Layout layout, Setup setup, Phase phase) {
  const long n = static_cast<long>(state.range(0));
  for (auto _ : state) {
    Desktop desktop(layout, n);
    setup(desktop, n);
    const double start = ThreadSeconds();
    phase(desktop, n);
    state.SetIterationTime(ThreadSeconds() - start);
    desktop.Destroy();
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void Nothing(Desktop&, long) {}
void Created(Desktop& d, long n) { d.Create(n); }
void Painted(Desktop& d, long n) {
  d.Create(n);
  StandinPump();
}

void BM_Create(benchmark::State& state, Layout layout) {
  TimePhase(state, layout, Nothing, [](Desktop& d, long n) { d.Create(n); });
}

void BM_Paint(benchmark::State& state, Layout layout) {
  TimePhase(state, layout, Created, [](Desktop&, long) { StandinPump(); });
}

void BM_Destroy(benchmark::State& state, Layout layout) {
  TimePhase(state, layout, Painted, [](Desktop& d, long) { d.Destroy(); });
}

// One injected move over each top-level window's child, routed through WM_NCHITTEST by the
// pump.
void BM_HitTest(benchmark::State& state, Layout layout) {
  TimePhase(state, layout, Painted, [](Desktop& d, long) {
    for (size_t i = 0; i < d.tops.size(); ++i) {
      const POINT at = d.tiling.InChild(static_cast<long>(i));
      SetCursorPos(at.x, at.y);
      StandinPump();
    }
  });
}

// WindowFromPoint over each top-level window's child.
void BM_WindowFromPoint(benchmark::State& state, Layout layout) {
  TimePhase(state, layout, Painted, [](Desktop& d, long) {
    for (size_t i = 0; i < d.tops.size(); ++i)
      if (WindowFromPoint(d.tiling.InChild(static_cast<long>(i))) != d.children[i]) std::abort();
  });
}

// GetUpdateRect of every top-level window, each with a part invalidated.
void BM_GetUpdateRect(benchmark::State& state, Layout layout) {
  TimePhase(
      state, layout,
      [](Desktop& d, long n) {
        Painted(d, n);
        RECT part{0, 0, 1, 1};
        for (HWND top : d.tops) InvalidateRect(top, &part, FALSE);
      },
      [](Desktop& d, long) {
        RECT r;
        for (HWND top : d.tops)
          if (!GetUpdateRect(top, &r, FALSE)) std::abort();
      });
}

// N windows of a CS_OWNDC class, each having taken its DC once, destroyed: each takes its own
// DC with it, whatever the others hold.
void BM_DestroyOwnDc(benchmark::State& state) {
  const long n = static_cast<long>(state.range(0));
  const Tiling tiling(Layout::Spread, n);
  for (auto _ : state) {
    StandinReset();
    WNDCLASSA wc{};
    wc.style = CS_OWNDC;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "BenchOwnDc";
    if (!RegisterClassA(&wc)) std::abort();
    std::vector<HWND> windows;
    windows.reserve(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i) {
      const POINT at = tiling.CellOf(i);
      HWND w = CreateWindowExA(0, "BenchOwnDc", "", WS_POPUP | WS_VISIBLE, at.x, at.y,
                               tiling.width, tiling.height, nullptr, nullptr, wc.hInstance,
                               nullptr);
      if (!w) std::abort();
      ReleaseDC(w, GetDC(w));
      windows.push_back(w);
    }
    StandinPump();
    const double start = ThreadSeconds();
    for (HWND w : windows) DestroyWindow(w);
    state.SetIterationTime(ThreadSeconds() - start);
    StandinReset();
  }
  state.SetItemsProcessed(state.iterations() * n);
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(1000)
      ->Arg(10000)
      ->Arg(30000)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
}

#define LAYOUTS(phase)                                        \
  BENCHMARK_CAPTURE(phase, spread, Layout::Spread)->Apply(Sizes); \
  BENCHMARK_CAPTURE(phase, dense, Layout::Dense)->Apply(Sizes)

LAYOUTS(BM_Create);
LAYOUTS(BM_Paint);
LAYOUTS(BM_Destroy);
LAYOUTS(BM_HitTest);
LAYOUTS(BM_WindowFromPoint);
LAYOUTS(BM_GetUpdateRect);
BENCHMARK(BM_DestroyOwnDc)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) { return hvbench::RunWithGrowth(argc, argv); }
