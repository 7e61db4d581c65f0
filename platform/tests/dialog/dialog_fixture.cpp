/*
 * Dialogs created here send their messages to RecordingProc, which logs each one in g_seen before
 * asking g_answer for the result, so a message is recorded even when its answer ends the dialog.
 * SetUp empties both, and TearDown drops the answer because a test's lambda may hold references to
 * its locals. Type only queues key events; Loop then offers them to the dialog and returns once
 * the queue is empty.
 */
#include "dialog_fixture.h"

namespace dialogtest {

std::vector<Seen> g_seen;
std::function<INT_PTR(HWND, UINT, WPARAM, LPARAM)> g_answer;

INT_PTR CALLBACK RecordingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  g_seen.push_back(Seen{msg, wp, lp});
  return g_answer ? g_answer(hwnd, msg, wp, lp) : FALSE;
}

std::vector<Seen> SeenOf(UINT msg) {
  std::vector<Seen> out;
  for (const Seen& s : g_seen)
    if (s.msg == msg) out.push_back(s);
  return out;
}

SIZE UnitsOf(HFONT font) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
  SIZE extent;
  GetTextExtentPoint32A(dc, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 52, &extent);
  TEXTMETRICA tm;
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  // Averages the 52 letter widths with halves rounded up: an extent of 338 gives 13, then (13 + 1)
  // / 2 = 7.
  return SIZE{(extent.cx / 26 + 1) / 2, tm.tmHeight};
}

void DialogTest::SetUp() {
  DesktopTest::SetUp();
  hvtest::UseDistinctScheme();
  g_seen.clear();
  g_answer = nullptr;
}

void DialogTest::TearDown() {
  g_answer = nullptr;
  DesktopTest::TearDown();
}

HWND DialogTest::Create(int id, HWND parent, LPARAM param) {
  return CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), parent, RecordingProc, param);
}

void DialogTest::Loop(HWND dlg) {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
    if (!IsDialogMessageA(dlg, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
}

void DialogTest::Type(HWND dlg, BYTE vk, bool shift) {
  if (shift) keybd_event(VK_SHIFT, 0, 0, 0);
  keybd_event(vk, 0, 0, 0);
  keybd_event(vk, 0, KEYEVENTF_KEYUP, 0);
  if (shift) keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
  Loop(dlg);
}

}  // namespace dialogtest
