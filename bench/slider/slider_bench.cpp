// The column slider's divider drag: without a notify window a step of the drag is two
// inversions of the drag line and nothing else; with one, every step also posts an update and
// repaints the columns. Beside them, one full repaint of the header.
#include <hvctrl32.h>
#include <standin.h>

#include <benchmark/benchmark.h>

namespace {

constexpr int kWidth = 600, kHeight = 24, kColumns = 6;

LRESULT CALLBACK QuietProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// A header of six titled columns in a parent window, the library registered for it.
class Header {
 public:
  explicit Header(bool notify) {
    StandinReset();
    library_ = LoadLibraryA("HVCTRL32.dll");
    RegisterHeader(library_);
    WNDCLASSA wc{};
    wc.lpfnWndProc = QuietProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "SliderBenchParent";
    RegisterClassA(&wc);
    parent_ = CreateWindowExA(0, "SliderBenchParent", "", WS_POPUP | WS_VISIBLE, 0, 0, kWidth + 20,
                              60, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    header_ = CreateWindowExA(0, HV_SLIDER_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 2, kWidth - 1,
                              kHeight - 2, parent_, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (notify) SendMessageA(header_, SLM_SETNOTIFYWND, reinterpret_cast<WPARAM>(parent_), 0);
    SendMessageA(header_, SLM_SETCOLUMNCOUNT, kColumns, 0);
    for (int i = 0; i < kColumns; i++)
      SendMessageA(header_, SLM_SETCOLUMNTEXT, static_cast<WPARAM>(i),
                   reinterpret_cast<LPARAM>("Column"));
    StandinPump();
  }
  ~Header() {
    DestroyWindow(parent_);
    StandinPump();
    FreeLibrary(library_);
    StandinReset();
  }
  HWND hwnd() const { return header_; }
  // Presses on divider 3 (at 50 %), with the pointer there so confining it moves nothing.
  void BeginDrag() const {
    POINT pt{kWidth / 2 - 1, 5};
    ClientToScreen(header_, &pt);
    SetCursorPos(pt.x, pt.y);
    StandinPump();
    SendMessageA(header_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(kWidth / 2 - 1, 5));
  }
  void EndDrag() const { SendMessageA(header_, WM_LBUTTONUP, 0, MAKELPARAM(kWidth / 2 - 1, 5)); }

 private:
  HINSTANCE library_ = nullptr;
  HWND parent_ = nullptr;
  HWND header_ = nullptr;
};

// Each step moves the divider by 5 %, back and forth, so that every one of them changes the
// positions and moves the line.
void DragSteps(benchmark::State& state, bool notify) {
  Header header(notify);
  header.BeginDrag();
  if (GetCapture() != header.hwnd()) {
    state.SkipWithError("the press did not start a drag");
    return;
  }
  int step = 0;
  for (auto _ : state) {
    int x = (step++ & 1) ? kWidth / 2 + kWidth / 20 : kWidth / 2 - kWidth / 20;
    SendMessageA(header.hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, 5));
    StandinPump();
  }
  // Whichever step came last, the divider stands at 45 or 55 %: anything else did not drag.
  LRESULT position = SendMessageA(header.hwnd(), SLM_GETCOLUMNPOS, kColumns / 2, 0);
  header.EndDrag();
  if (position != 45 && position != 55) state.SkipWithError("the divider did not move");
  state.SetItemsProcessed(state.iterations());
}

void BM_SliderDragStep(benchmark::State& state) { DragSteps(state, false); }
BENCHMARK(BM_SliderDragStep);

void BM_SliderDragStepLive(benchmark::State& state) { DragSteps(state, true); }
BENCHMARK(BM_SliderDragStepLive);

void BM_SliderRepaint(benchmark::State& state) {
  Header header(false);
  for (auto _ : state) {
    InvalidateRect(header.hwnd(), nullptr, TRUE);
    UpdateWindow(header.hwnd());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SliderRepaint);

}  // namespace
