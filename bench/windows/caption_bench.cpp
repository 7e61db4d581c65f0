// Repainting a top-level window's frame: a caption with only its title, one with the system
// menu's icon and the three buttons, and a tool window's small caption.
#include <windows.h>
#include <standin.h>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void FrameRepaint(benchmark::State& state, DWORD style, DWORD exStyle) {
  StandinReset();
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = "BenchCaption";
  if (!RegisterClassA(&wc)) std::abort();
  HWND w = CreateWindowExA(exStyle, "BenchCaption", "Caption", style | WS_VISIBLE, 10, 10, 400, 300,
                           nullptr, nullptr, wc.hInstance, nullptr);
  if (!w) std::abort();
  StandinPump();
  for (auto _ : state)
    RedrawWindow(w, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOERASE | RDW_UPDATENOW);
  StandinReset();
}

void BM_FrameTitleOnly(benchmark::State& state) {
  FrameRepaint(state, WS_OVERLAPPED | WS_CAPTION, 0);
}
void BM_FrameIconAndButtons(benchmark::State& state) {
  FrameRepaint(state, WS_OVERLAPPEDWINDOW, 0);
}
void BM_FrameToolWindow(benchmark::State& state) {
  FrameRepaint(state, WS_OVERLAPPEDWINDOW, WS_EX_TOOLWINDOW);
}

BENCHMARK(BM_FrameTitleOnly);
BENCHMARK(BM_FrameIconAndButtons);
BENCHMARK(BM_FrameToolWindow);

}  // namespace
