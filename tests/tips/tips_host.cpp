#include "tips_host.h"

#include <map>

namespace tipstest {

std::vector<Reached> g_reached;
std::function<void(HWND, UINT)> g_beforeOwn;

namespace {

std::map<HWND, WNDPROC> g_ownProcs;
std::vector<UINT>* g_commands = nullptr;

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  g_reached.push_back(Reached{hwnd, msg, wp});
  if (g_beforeOwn) g_beforeOwn(hwnd, msg);
  return CallWindowProcA(g_ownProcs[hwnd], hwnd, msg, wp, lp);
}

INT_PTR CALLBACK DialogProc(HWND, UINT msg, WPARAM wp, LPARAM) {
  if (msg == WM_COMMAND && g_commands) g_commands->push_back(LOWORD(wp));
  return msg == WM_INITDIALOG;
}

}  // namespace

void TipsHost::SetUp() {
  DesktopTest::SetUp();
  StandinSetScreenSize(640, 480);
  SYSTEMTIME start = {1998, 3, 2, 17, 9, 41, 0, 0};
  StandinUseVirtualTime(&start);
  hvtest::UseDistinctScheme();
  g_reached.clear();
  g_beforeOwn = nullptr;
  g_ownProcs.clear();
  g_commands = &commands;
  ASSERT_EQ(InitializeTips(module), 1);
  dialog = CreateDialogParamA(module, MAKEINTRESOURCEA(IDD_TIPS), nullptr, DialogProc, 0);
  ASSERT_NE(dialog, nullptr);
  SetCursorPos(600, 400);  // away from every control
  Loop();
}

void TipsHost::TearDown() {
  if (IsWindow(dialog)) DestroyWindow(dialog);
  g_beforeOwn = nullptr;
  SetTipsStatus(0);  // library-wide: back to its value at load for the next test
  g_commands = nullptr;
  DesktopTest::TearDown();
}

WNDPROC TipsHost::Record(int id) {
  HWND control = Item(id);
  g_ownProcs[control] = reinterpret_cast<WNDPROC>(GetWindowLongA(control, GWL_WNDPROC));
  SetWindowLongA(control, GWL_WNDPROC, reinterpret_cast<LONG>(RecordingProc));
  return RecordingProc;
}

int TipsHost::ReachedCount(HWND hwnd, UINT msg) const {
  int n = 0;
  for (const Reached& r : g_reached)
    if (r.hwnd == hwnd && r.msg == msg) ++n;
  return n;
}

POINT TipsHost::Centre(int id) const {
  RECT r;
  GetWindowRect(Item(id), &r);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void TipsHost::MoveTo(POINT pt) {
  SetCursorPos(pt.x, pt.y);
  Loop();
}

void TipsHost::Press(bool down) {
  mouse_event(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
  Loop();
}

void TipsHost::Advance(DWORD ms) {
  StandinAdvanceTime(ms);
  Loop();
}

void TipsHost::Loop() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    if (!IsWindow(dialog) || !IsDialogMessageA(dialog, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
}

void TipsHost::Hover(int id) {
  MoveTo(Centre(id));
  Advance(100);
}

}  // namespace tipstest
