#include "slider_host.h"

namespace slidertest {
namespace {

bool IsNotification(UINT msg) {
  return msg == SLN_BEGINDRAG || msg == SLN_DRAGUPDATE || msg == SLN_COLUMNCLICK || msg == SLN_RBUTTONDOWN ||
         msg == SLN_DBLCLK;
}

LRESULT CALLBACK NotifyProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (IsNotification(msg)) {
    Notes().push_back(Note{msg, wParam, lParam});
    if (OnNote()) OnNote()(Notes().back());
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace

std::vector<Note>& Notes() {
  static std::vector<Note> notes;
  return notes;
}

std::function<void(const Note&)>& OnNote() {
  static std::function<void(const Note&)> hook;
  return hook;
}

void SliderHost::SetUp() {
  DesktopTest::SetUp();
  Notes().clear();
  OnNote() = nullptr;
  hvtest::UseDistinctScheme();
  legend = hvtest::SchemeLegend();
  SYSTEMTIME start = {2000, 1, 6, 15, 9, 30, 0, 0};
  StandinUseVirtualTime(&start);

  library = LoadLibraryA("HVCTRL32.dll");
  ASSERT_NE(library, nullptr);
  ASSERT_NE(RegisterHeader(library), 0u);

  HINSTANCE module = GetModuleHandleA(nullptr);
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = module;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = "SliderParent";
  ASSERT_TRUE(RegisterClassA(&wc));
  wc.lpfnWndProc = NotifyProc;
  wc.lpszClassName = "SliderNotify";
  ASSERT_TRUE(RegisterClassA(&wc));
  parent = CreateWindowExA(0, "SliderParent", "", WS_POPUP | WS_VISIBLE, kParentX, kParentY, 400, 100, nullptr,
                           nullptr, module, nullptr);
  ASSERT_NE(parent, nullptr);
  notify = CreateWindowExA(0, "SliderNotify", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, module, nullptr);
  ASSERT_NE(notify, nullptr);
  StandinPump();
}

void SliderHost::TearDown() {
  OnNote() = nullptr;
  ClipCursor(nullptr);
  DestroyWindow(parent);
  DestroyWindow(notify);
  StandinPump();
  FreeLibrary(library);
  DesktopTest::TearDown();
}

HWND SliderHost::CreateHeader(int width, int height, int count, std::initializer_list<const char*> texts,
                              bool withNotify) {
  HWND header = CreateWindowExA(0, HV_SLIDER_CLASS, "", WS_CHILD | WS_VISIBLE, kX, kY + 2, width - 1, height - 2,
                                parent, nullptr, GetModuleHandleA(nullptr), nullptr);
  EXPECT_NE(header, nullptr);
  if (withNotify) SendMessageA(header, SLM_SETNOTIFYWND, reinterpret_cast<WPARAM>(notify), 0);
  SendMessageA(header, SLM_SETCOLUMNCOUNT, static_cast<WPARAM>(count), 0);
  int i = 0;
  for (const char* text : texts) SendMessageA(header, SLM_SETCOLUMNTEXT, static_cast<WPARAM>(i++), reinterpret_cast<LPARAM>(text));
  StandinPump();
  Notes().clear();
  return header;
}

std::vector<int> SliderHost::Positions(HWND header) const {
  std::vector<int> out;
  int count = static_cast<int>(SendMessageA(header, SLM_GETCOLUMNCOUNT, 0, 0));
  for (int i = 0; i < count; i++) out.push_back(static_cast<int>(SendMessageA(header, SLM_GETCOLUMNPOS, static_cast<WPARAM>(i), 0)));
  return out;
}

void SliderHost::SetPositions(HWND header, std::initializer_list<int> positions) const {
  int i = 0;
  for (int p : positions) SendMessageA(header, SLM_SETCOLUMNPOS, static_cast<WPARAM>(i++), p);
}

LRESULT SliderHost::Press(HWND header, int x, int y, WPARAM keys) {
  // The pointer is where the press is: confining it to the header at the start of a drag must
  // not move it, or the move would reach the header as a step of the drag.
  PointAt(header, x, y);
  return SendMessageA(header, WM_LBUTTONDOWN, keys, MAKELPARAM(x, y));
}

LRESULT SliderHost::Move(HWND header, int x, int y, WPARAM keys) {
  return SendMessageA(header, WM_MOUSEMOVE, keys, MAKELPARAM(x, y));
}

LRESULT SliderHost::Release(HWND header, int x, int y, WPARAM keys) {
  return SendMessageA(header, WM_LBUTTONUP, keys, MAKELPARAM(x, y));
}

POINT SliderHost::OnScreen(HWND hwnd, int x, int y) {
  POINT pt = {x, y};
  ClientToScreen(hwnd, &pt);
  return pt;
}

void SliderHost::PointAt(HWND hwnd, int x, int y) {
  POINT pt = OnScreen(hwnd, x, y);
  SetCursorPos(pt.x, pt.y);
  StandinPump();
}

void SliderHost::ButtonDown() {
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  StandinPump();
}

void SliderHost::ButtonUp() {
  mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
  StandinPump();
}

}  // namespace slidertest
