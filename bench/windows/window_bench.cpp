// The window manager at scale: N windows, N / 2 top-level ones with one child each, tiled over
// the screen and beyond it (60,000 is near the 65,535 handles a session has). Each phase is
// timed on its own, in processor time, over a series of N -- creating them, painting them all
// (the first pump), hit-testing through injected mouse moves, WindowFromPoint and GetUpdateRect
// over every top-level window, and destroying them -- and the table after the run prints how
// each phase grows with N.
#include <windows.h>
#include <standin.h>

#include <benchmark/benchmark.h>

#include "../support/growth_reporter.h"

#include <ctime>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kWidth = 24, kHeight = 16;  // each top-level window's cell
constexpr int kColumns = 1024 / kWidth;

LRESULT CALLBACK PaintingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    if (BeginPaint(hwnd, &ps)) EndPaint(hwnd, &ps);
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

POINT CellOf(long i) {
  return POINT{static_cast<LONG>(i % kColumns) * kWidth, static_cast<LONG>(i / kColumns) * kHeight};
}

class Desktop {
 public:
  Desktop() {
    StandinReset();
    WNDCLASSA wc{};
    wc.lpfnWndProc = PaintingProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "BenchWindow";
    if (!RegisterClassA(&wc)) std::abort();
  }
  ~Desktop() { StandinReset(); }

  void Create(long windows) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    const long n = windows / 2;
    tops.reserve(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i) {
      const POINT at = CellOf(i);
      HWND top = CreateWindowExA(0, "BenchWindow", "", WS_POPUP | WS_VISIBLE, at.x, at.y, kWidth,
                                 kHeight, nullptr, nullptr, instance, nullptr);
      HWND child = CreateWindowExA(0, "BenchWindow", "", WS_CHILD | WS_VISIBLE, 4, 4, kWidth / 2,
                                   kHeight / 2, top, nullptr, instance, nullptr);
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
void TimePhase(benchmark::State& state, Setup setup, Phase phase) {
  for (auto _ : state) {
    Desktop desktop;
    setup(desktop, state.range(0));
    const double start = ThreadSeconds();
    phase(desktop, state.range(0));
    state.SetIterationTime(ThreadSeconds() - start);
    desktop.Destroy();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void Nothing(Desktop&, long) {}
void Created(Desktop& d, long n) { d.Create(n); }
void Painted(Desktop& d, long n) {
  d.Create(n);
  StandinPump();
}

void BM_Create(benchmark::State& state) {
  TimePhase(state, Nothing, [](Desktop& d, long n) { d.Create(n); });
}

void BM_Paint(benchmark::State& state) {
  TimePhase(state, Created, [](Desktop&, long) { StandinPump(); });
}

void BM_Destroy(benchmark::State& state) {
  TimePhase(state, Painted, [](Desktop& d, long) { d.Destroy(); });
}

// One injected move over each top-level window, routed through WM_NCHITTEST by the pump.
void BM_HitTest(benchmark::State& state) {
  TimePhase(state, Painted, [](Desktop& d, long) {
    for (size_t i = 0; i < d.tops.size(); ++i) {
      const POINT at = CellOf(static_cast<long>(i));
      SetCursorPos(at.x + 6, at.y + 6);
      StandinPump();
    }
  });
}

// WindowFromPoint over each top-level window's child.
void BM_WindowFromPoint(benchmark::State& state) {
  TimePhase(state, Painted, [](Desktop& d, long) {
    for (size_t i = 0; i < d.tops.size(); ++i) {
      const POINT at = CellOf(static_cast<long>(i));
      if (WindowFromPoint(POINT{at.x + 6, at.y + 6}) != d.children[i]) std::abort();
    }
  });
}

// GetUpdateRect of every top-level window, each with a part invalidated.
void BM_GetUpdateRect(benchmark::State& state) {
  TimePhase(
      state,
      [](Desktop& d, long n) {
        Painted(d, n);
        RECT part{1, 1, 5, 5};
        for (HWND top : d.tops) InvalidateRect(top, &part, FALSE);
      },
      [](Desktop& d, long) {
        RECT r;
        for (HWND top : d.tops)
          if (!GetUpdateRect(top, &r, FALSE)) std::abort();
      });
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(1000)
      ->Arg(10000)
      ->Arg(60000)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->Repetitions(5);
}

BENCHMARK(BM_Create)->Apply(Sizes);
BENCHMARK(BM_Paint)->Apply(Sizes);
BENCHMARK(BM_Destroy)->Apply(Sizes);
BENCHMARK(BM_HitTest)->Apply(Sizes);
BENCHMARK(BM_WindowFromPoint)->Apply(Sizes);
BENCHMARK(BM_GetUpdateRect)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv) { return hvbench::RunWithGrowth(argc, argv); }
