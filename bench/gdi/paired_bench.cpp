// SRCCOPY and PATCOPY against pixman on buffers of the same size, timed in turn within every
// iteration (a batch of GDI calls, then a batch of pixman calls), so that both see the same
// load on a shared machine. An iteration's time is both batches; the counters give each call's
// time (gdi_ns, pixman_ns) and GDI's throughput as a multiple of pixman's (x_pixman): at 1 or
// more the GDI call is at least as fast.
#include <windows.h>
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Canvas {
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ old;
  explicit Canvas(int side) {
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateBitmap(side, side, 1, 32, nullptr);
    old = SelectObject(dc, bitmap);
  }
  ~Canvas() {
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
};

// Calls per timed batch: enough that the clock's own cost stays out of the small sizes.
int BatchFor(int side) { return std::max(1, 65536 / (side * side)); }

template <typename Gdi, typename Pixman>
void Paired(benchmark::State& state, int side, Gdi gdi, Pixman pixman) {
  const int kBatch = BatchFor(side);
  Clock::duration gdiTime{}, pixmanTime{};
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int i = 0; i < kBatch; ++i) gdi();
    auto t1 = Clock::now();
    for (int i = 0; i < kBatch; ++i) pixman();
    benchmark::ClobberMemory();
    auto t2 = Clock::now();
    gdiTime += t1 - t0;
    pixmanTime += t2 - t1;
  }
  double g = std::chrono::duration<double>(gdiTime).count();
  double p = std::chrono::duration<double>(pixmanTime).count();
  state.counters["x_pixman"] = g > 0 ? p / g : 0;
  state.counters["gdi_ns"] =
      benchmark::Counter(g * 1e9 / kBatch, benchmark::Counter::kAvgIterations);
  state.counters["pixman_ns"] =
      benchmark::Counter(p * 1e9 / kBatch, benchmark::Counter::kAvgIterations);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(side) * side);
}

void SrcCopyVsPixmanBlt(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  Canvas src(n), dst(n);
  std::vector<uint32_t> s(static_cast<size_t>(n) * n, 0x123456), d(static_cast<size_t>(n) * n);
  Paired(
      state, n, [&] { BitBlt(dst.dc, 0, 0, n, n, src.dc, 0, 0, SRCCOPY); },
      [&] { pixman_blt(s.data(), d.data(), n, n, 32, 32, 0, 0, 0, 0, n, n); });
}

void PatCopyVsPixmanFill(benchmark::State& state) {
  int n = static_cast<int>(state.range(0));
  Canvas dst(n);
  HBRUSH brush = CreateSolidBrush(RGB(10, 20, 30));
  HGDIOBJ old = SelectObject(dst.dc, brush);
  std::vector<uint32_t> d(static_cast<size_t>(n) * n);
  Paired(
      state, n, [&] { PatBlt(dst.dc, 0, 0, n, n, PATCOPY); },
      [&] { pixman_fill(d.data(), n, 32, 0, 0, n, n, 0x0A141E); });
  SelectObject(dst.dc, old);
  DeleteObject(brush);
}

// A part of a wider bitmap: rows that do not span their surface, so each row goes on its own.
void SrcCopyPartVsPixmanBlt(benchmark::State& state) {
  int n = static_cast<int>(state.range(0)), wide = n * 2;
  Canvas src(wide), dst(wide);
  std::vector<uint32_t> s(static_cast<size_t>(wide) * wide, 0x123456),
      d(static_cast<size_t>(wide) * wide);
  Paired(
      state, n, [&] { BitBlt(dst.dc, 8, 8, n, n, src.dc, 8, 8, SRCCOPY); },
      [&] { pixman_blt(s.data(), d.data(), wide, wide, 32, 32, 8, 8, 8, 8, n, n); });
}

void PatCopyPartVsPixmanFill(benchmark::State& state) {
  int n = static_cast<int>(state.range(0)), wide = n * 2;
  Canvas dst(wide);
  HBRUSH brush = CreateSolidBrush(RGB(10, 20, 30));
  HGDIOBJ old = SelectObject(dst.dc, brush);
  std::vector<uint32_t> d(static_cast<size_t>(wide) * wide);
  Paired(
      state, n, [&] { PatBlt(dst.dc, 8, 8, n, n, PATCOPY); },
      [&] { pixman_fill(d.data(), wide, 32, 8, 8, n, n, 0x0A141E); });
  SelectObject(dst.dc, old);
  DeleteObject(brush);
}

// Each pairing is repeated and its counters' medians are the figures.
#define SERIES ->Arg(16)->Arg(64)->Arg(512)->Arg(4096)->Repetitions(5)->DisplayAggregatesOnly(true)
#define PART_SERIES ->Arg(16)->Arg(64)->Arg(512)->Repetitions(5)->DisplayAggregatesOnly(true)
BENCHMARK(SrcCopyVsPixmanBlt) SERIES;
BENCHMARK(PatCopyVsPixmanFill) SERIES;
BENCHMARK(SrcCopyPartVsPixmanBlt) PART_SERIES;
BENCHMARK(PatCopyPartVsPixmanFill) PART_SERIES;

}  // namespace
