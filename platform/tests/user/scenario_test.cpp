// A small host driving the window manager the way the library's controls do: a control that
// shows a pop-up after a delay while the mouse rests on it, holding the capture while shown.
#include "message_log.h"

#include <desktop_test.h>
#include <gtest/gtest.h>

namespace {

HWND popup = nullptr;

LRESULT CALLBACK HoverProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_MOUSEMOVE: {
      POINT pt;
      GetCursorPos(&pt);
      RECT r;
      GetWindowRect(hwnd, &r);
      if (!PtInRect(&r, pt)) {
        KillTimer(hwnd, 1);
        if (IsWindowVisible(popup)) {
          ShowWindow(popup, SW_HIDE);
          ReleaseCapture();
        }
      } else if (!IsWindowVisible(popup)) {
        SetTimer(hwnd, 1, 100, nullptr);
      }
      return 0;
    }
    case WM_TIMER:
      KillTimer(hwnd, wp);
      SetWindowPos(popup, HWND_TOPMOST, 300, 300, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
      SetCapture(hwnd);
      return 0;
    default:
      return DefWindowProcA(hwnd, msg, wp, lp);
  }
}

class ScenarioTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    SYSTEMTIME start{2024, 3, 0, 15, 9, 30, 0, 0};
    StandinUseVirtualTime(&start);
    WNDCLASSA wc{};
    wc.lpfnWndProc = HoverProc;
    wc.lpszClassName = "Hover";
    ASSERT_NE(RegisterClassA(&wc), 0);
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "Pop";
    ASSERT_NE(RegisterClassA(&wc), 0);
    dialog = CreateWindowExA(0, "Pop", "dialog", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr, nullptr,
                             nullptr);
    control = CreateWindowExA(0, "Hover", "", WS_CHILD | WS_VISIBLE, 10, 10, 50, 20, dialog, nullptr, nullptr,
                              nullptr);
    popup = CreateWindowExA(0, "Pop", "", WS_POPUP | WS_BORDER, 0, 0, 40, 16, dialog, nullptr, nullptr, nullptr);
    StandinPump();
  }
  void TearDown() override {
    DestroyWindow(dialog);
    DesktopTest::TearDown();
  }
  HWND dialog = nullptr, control = nullptr;
};

TEST_F(ScenarioTest, popup_shows_after_the_delay_and_hides_when_the_mouse_leaves) {
  SetCursorPos(20, 15);
  StandinPump();
  EXPECT_FALSE(IsWindowVisible(popup));
  StandinAdvanceTime(100);
  StandinPump();
  EXPECT_TRUE(IsWindowVisible(popup));
  EXPECT_EQ(GetCapture(), control);
  EXPECT_EQ(GetTopWindow(nullptr), popup);  // topmost, above its owner
  EXPECT_EQ(GetActiveWindow(), dialog);     // and it did not take the activation
  SetCursorPos(150, 150);                   // outside: the capture brings the move anyway
  StandinPump();
  EXPECT_FALSE(IsWindowVisible(popup));
  EXPECT_EQ(GetCapture(), nullptr);
  // The owner's destruction takes the pop-up with it.
  DestroyWindow(dialog);
  EXPECT_FALSE(IsWindow(popup));
}

}  // namespace
