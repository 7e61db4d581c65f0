// A window created with both WS_POPUP and WS_CHILD and a parent is a pop-up owned by that
// parent's top-level window, placed in screen coordinates; and topmost pop-ups.
#include "message_log.h"

#include <desktop_test.h>
#include <gtest/gtest.h>

namespace {

class PopupChildTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    ASSERT_NE(usertest::RegisterLogged("Logged"), 0);
    top = CreateWindowExA(0, "Logged", "top", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100, nullptr, nullptr,
                          GetModuleHandleA(nullptr), nullptr);
    inner = CreateWindowExA(0, "Logged", "inner", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, top, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
  }
  HWND top = nullptr, inner = nullptr;
};

TEST_F(PopupChildTest, popup_and_child_bits_make_an_owned_popup_in_screen_coordinates) {
  usertest::TheLog().clear();
  HWND popup = CreateWindowExA(0, "Logged", "tip", WS_POPUP | WS_CHILD, 5, 6, 30, 20, inner, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(popup, nullptr);
  RECT r;
  GetWindowRect(popup, &r);
  EXPECT_EQ(r.left, 5);
  EXPECT_EQ(r.top, 6);
  EXPECT_EQ(GetWindow(popup, GW_OWNER), top);  // the owner is the parent's top-level window
  EXPECT_EQ(GetParent(popup), top);
  EXPECT_FALSE(IsChild(top, popup));
  EXPECT_EQ(GetWindowLongA(popup, GWL_STYLE) & (WS_POPUP | WS_CHILD), static_cast<LONG>(WS_POPUP | WS_CHILD));
  EXPECT_EQ(usertest::TheLog().count(top, WM_PARENTNOTIFY), 0);
  EXPECT_EQ(usertest::TheLog().count(inner, WM_PARENTNOTIFY), 0);

  // Shown topmost without activation, it stays above the other windows.
  SetWindowPos(popup, HWND_TOPMOST, 50, 60, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  EXPECT_TRUE(IsWindowVisible(popup));
  EXPECT_NE(GetWindowLongA(popup, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), popup);
  EXPECT_NE(GetActiveWindow(), popup);
  HWND other = CreateWindowExA(0, "Logged", "other", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), popup);
  DestroyWindow(other);

  // It goes with its owner.
  DestroyWindow(top);
  EXPECT_FALSE(IsWindow(popup));
}

}  // namespace
