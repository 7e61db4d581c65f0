// EnableWindow and SetFocus as a control sees them: the messages each sends, in their order,
// and the windows that cannot take the focus.
#include "message_log.h"

#include <desktop_test.h>
#include <gtest/gtest.h>

using usertest::TheLog;

namespace {

class EnableFocusTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    ASSERT_NE(usertest::RegisterLogged("Logged"), 0);
    top = Make("top", WS_POPUP | WS_VISIBLE, nullptr);
    a = Make("a", WS_CHILD | WS_VISIBLE, top);
    a1 = Make("a1", WS_CHILD | WS_VISIBLE, a);
    b = Make("b", WS_CHILD | WS_VISIBLE, top);
    ASSERT_TRUE(top && a && a1 && b);
    SetFocus(top);
    StandinPump();
    TheLog().clear();
    TheLog().ignored = {WM_PAINT, WM_ERASEBKGND, WM_NCPAINT, WM_GETTEXT, WM_GETTEXTLENGTH};
  }
  void TearDown() override {
    DestroyWindow(top);
    DesktopTest::TearDown();
  }
  HWND Make(const char* name, DWORD style, HWND parent) {
    return CreateWindowExA(0, "Logged", name, style, 10, 10, 60, 40, parent, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
  }
  using Names = std::vector<std::string>;
  HWND top = nullptr, a = nullptr, a1 = nullptr, b = nullptr;
};

// Disabling cancels the window's modes first (the default processing gives up its capture),
// then takes the focus away, then tells it; enabling only tells it.
TEST_F(EnableFocusTest, disabling_cancels_modes_drops_the_focus_then_tells) {
  SetFocus(a);
  SetCapture(a);
  TheLog().clear();
  EXPECT_FALSE(EnableWindow(a, FALSE));
  EXPECT_EQ(TheLog().names(), (Names{"a:WM_CANCELMODE", "a:WM_CAPTURECHANGED", "a:WM_KILLFOCUS",
                                     "a:WM_ENABLE"}));
  EXPECT_EQ(TheLog().entries[3].wp, static_cast<WPARAM>(FALSE));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_FALSE(IsWindowEnabled(a));
  TheLog().clear();
  EXPECT_TRUE(EnableWindow(a, TRUE));
  EXPECT_EQ(TheLog().names(), (Names{"a:WM_ENABLE"}));
  EXPECT_EQ(TheLog().entries[0].wp, static_cast<WPARAM>(TRUE));
  EXPECT_FALSE(EnableWindow(a, TRUE));  // already enabled: nothing at all
  EXPECT_EQ(TheLog().entries.size(), 1u);
}

TEST_F(EnableFocusTest, disabling_again_cancels_modes_but_sends_no_enable) {
  EXPECT_FALSE(EnableWindow(b, FALSE));
  TheLog().clear();
  EXPECT_TRUE(EnableWindow(b, FALSE));
  EXPECT_EQ(TheLog().names(), (Names{"b:WM_CANCELMODE"}));
}

// The focus inside a window that is disabled goes; focus elsewhere stays.
TEST_F(EnableFocusTest, disabling_a_parent_takes_the_focus_from_its_child_only) {
  SetFocus(b);
  EnableWindow(a, FALSE);
  EXPECT_EQ(GetFocus(), b);
  EnableWindow(a, TRUE);
  SetFocus(a1);
  TheLog().clear();
  EnableWindow(a, FALSE);
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_EQ(TheLog().names(), (Names{"a:WM_CANCELMODE", "a1:WM_KILLFOCUS", "a:WM_ENABLE"}));
}

// A disabled window, or any window inside one, is refused without a message.
TEST_F(EnableFocusTest, set_focus_refuses_disabled_windows) {
  SetFocus(b);
  EnableWindow(a, FALSE);
  for (HWND target : {a, a1}) {
    TheLog().clear();
    SetLastError(0);
    EXPECT_EQ(SetFocus(target), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(GetFocus(), b);
    EXPECT_TRUE(TheLog().entries.empty());
  }
  EnableWindow(a, TRUE);
  EXPECT_EQ(SetFocus(a1), b);
  EXPECT_EQ(GetFocus(), a1);
}

// The window losing the focus hears first, told who gains it; then the new one, told who lost
// it. Moving the focus into another top-level window activates that one first.
TEST_F(EnableFocusTest, focus_moves_kill_first_then_set) {
  SetFocus(a);
  TheLog().clear();
  EXPECT_EQ(SetFocus(b), a);
  ASSERT_EQ(TheLog().names(), (Names{"a:WM_KILLFOCUS", "b:WM_SETFOCUS"}));
  EXPECT_EQ(reinterpret_cast<HWND>(TheLog().entries[0].wp), b);
  EXPECT_EQ(reinterpret_cast<HWND>(TheLog().entries[1].wp), a);

  HWND other = Make("other", WS_POPUP | WS_VISIBLE, nullptr);
  HWND inner = Make("inner", WS_CHILD | WS_VISIBLE, other);
  SetFocus(b);  // showing `other` activated it; back to top
  StandinPump();
  TheLog().clear();
  TheLog().ignored.insert(TheLog().ignored.end(),
                          {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_ACTIVATEAPP});
  EXPECT_EQ(SetFocus(inner), b);
  EXPECT_EQ(TheLog().names(),
            (Names{"top:WM_NCACTIVATE", "top:WM_ACTIVATE", "other:WM_NCACTIVATE",
                   "other:WM_ACTIVATE", "b:WM_KILLFOCUS", "other:WM_SETFOCUS",
                   "other:WM_KILLFOCUS", "inner:WM_SETFOCUS"}));
  EXPECT_EQ(GetFocus(), inner);
  DestroyWindow(other);
}

// The focus has moved by the time the messages come: while the old window hears WM_KILLFOCUS,
// GetFocus names the window gaining it, or none when the focus goes nowhere.
TEST_F(EnableFocusTest, get_focus_names_the_new_window_while_the_old_one_is_told) {
  std::vector<std::pair<UINT, HWND>> seen;
  TheLog().hook = [&](HWND, UINT msg, WPARAM, LPARAM, LRESULT*) {
    if (msg == WM_KILLFOCUS || msg == WM_SETFOCUS) seen.emplace_back(msg, GetFocus());
    return false;
  };
  SetFocus(a);
  seen.clear();
  SetFocus(b);
  EXPECT_EQ(seen, (std::vector<std::pair<UINT, HWND>>{{WM_KILLFOCUS, b}, {WM_SETFOCUS, b}}));
  seen.clear();
  SetFocus(nullptr);
  EXPECT_EQ(seen, (std::vector<std::pair<UINT, HWND>>{{WM_KILLFOCUS, nullptr}}));
  TheLog().hook = nullptr;
}

// A window that takes the focus back while it is told it loses it keeps it, and the window
// that was to gain it is never told it did.
TEST_F(EnableFocusTest, a_kill_focus_handler_can_keep_the_focus) {
  SetFocus(a);
  bool tookBack = false;
  TheLog().hook = [&](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT*) {
    if (hwnd == a && msg == WM_KILLFOCUS && !tookBack) {
      tookBack = true;
      SetFocus(a);
    }
    return false;
  };
  TheLog().clear();
  SetFocus(b);
  TheLog().hook = nullptr;
  EXPECT_TRUE(tookBack);
  EXPECT_EQ(GetFocus(), a);
  EXPECT_EQ(TheLog().count(b, WM_SETFOCUS), 0);
  EXPECT_EQ(TheLog().count(a, WM_SETFOCUS), 1);
}

TEST_F(EnableFocusTest, cursor_position_is_read_in_screen_coordinates) {
  SetCursorPos(123, 45);
  POINT p{0, 0};
  EXPECT_TRUE(GetCursorPos(&p));
  EXPECT_EQ(p.x, 123);
  EXPECT_EQ(p.y, 45);
  EXPECT_FALSE(GetCursorPos(nullptr));
  StandinPump();
}

}  // namespace
