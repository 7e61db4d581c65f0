// WindowFromPoint: the deepest visible window under a screen point, with disabled windows and
// windows answering HTTRANSPARENT passed over as Windows passes them; GetMenu of a child.
#include "message_log.h"

#include <desktop_test.h>
#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kTopX = 100, kTopY = 50;  // the top-level window, one-pixel border

LRESULT CALLBACK GlassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCHITTEST) return HTTRANSPARENT;
  return usertest::LoggedProc(hwnd, msg, wp, lp);
}

class WindowFromPointTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    ASSERT_NE(usertest::RegisterLogged("Logged"), 0);
    WNDCLASSA wc{};
    wc.lpfnWndProc = GlassProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "Glass";
    ASSERT_NE(RegisterClassA(&wc), 0);
    // top (200 x 150 client) holds: a (10,10 80x80) with grandchild a1 (5,5 20x20) and a
    // child poking out of it (70,70 40x40); hidden h (100,10 40x40); disabled d (100,60 40x40)
    // with child d1; glass (150,10 40x40), transparent, over part of nothing but top.
    top = Make("top", WS_POPUP | WS_VISIBLE | WS_BORDER, nullptr, kTopX, kTopY, 202, 152, 0);
    a = Make("a", WS_CHILD | WS_VISIBLE, top, 10, 10, 80, 80, 1);
    a1 = Make("a1", WS_CHILD | WS_VISIBLE, a, 5, 5, 20, 20, 2);
    out = Make("out", WS_CHILD | WS_VISIBLE, a, 70, 70, 40, 40, 3);
    h = Make("h", WS_CHILD, top, 100, 10, 40, 40, 4);
    d = Make("d", WS_CHILD | WS_VISIBLE | WS_DISABLED, top, 100, 60, 40, 40, 5);
    d1 = Make("d1", WS_CHILD | WS_VISIBLE, d, 5, 5, 20, 20, 6);
    glass = CreateWindowExA(0, "Glass", "glass", WS_CHILD | WS_VISIBLE, 150, 10, 40, 40, top,
                            reinterpret_cast<HMENU>(7), GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(glass, nullptr);
  }
  void TearDown() override {
    DestroyWindow(top);
    DesktopTest::TearDown();
  }
  HWND Make(const char* name, DWORD style, HWND parent, int x, int y, int cx, int cy, int id) {
    HWND hwnd = CreateWindowExA(0, "Logged", name, style, x, y, cx, cy, parent,
                                reinterpret_cast<HMENU>(id), GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(hwnd, nullptr) << name;
    return hwnd;
  }
  // A point of top's client area, on the screen.
  static POINT InTop(int x, int y) { return POINT{kTopX + 1 + x, kTopY + 1 + y}; }
  HWND top, a, a1, out, h, d, d1, glass;
};

TEST_F(WindowFromPointTest, finds_the_deepest_window_that_takes_the_point) {
  struct Case {
    const char* where;
    POINT pt;
    HWND* expected;
  } cases[] = {
      {"grandchild", InTop(16, 16), &a1},
      {"child beside its own child", InTop(50, 50), &a},
      {"top's border", POINT{kTopX, kTopY + 20}, &top},
      {"top's bare client area", InTop(5, 120), &top},
      {"hidden child: its parent", InTop(110, 20), &top},
      {"disabled child: its parent", InTop(130, 90), &top},
      {"enabled child of a disabled child: the disabled one's parent", InTop(110, 70), &top},
      {"transparent child: the window beneath", InTop(160, 20), &top},
      {"grandchild inside its parent's client area", InTop(85, 85), &out},
      {"grandchild outside its parent's client area: what lies there", InTop(95, 85), &top},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowFromPoint(c.pt), *c.expected) << c.where;
  }
  EXPECT_EQ(WindowFromPoint(POINT{kTopX - 5, kTopY}), nullptr) << "over no window at all";
}

// A transparent window passes the point to the sibling beneath it before the parent.
TEST_F(WindowFromPointTest, transparent_window_passes_to_the_sibling_beneath) {
  HWND under = Make("under", WS_CHILD | WS_VISIBLE, top, 150, 10, 20, 20, 8);
  SetWindowPos(under, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(WindowFromPoint(InTop(155, 15)), under);
  EXPECT_EQ(WindowFromPoint(InTop(180, 40)), top);
  // Asked, the glass answered for itself; the window that took the point was asked too.
  EXPECT_GT(usertest::TheLog().count(under, WM_NCHITTEST), 0);
}

// A disabled top-level window stands for everything inside it.
TEST_F(WindowFromPointTest, disabled_top_level_window_answers_for_its_children) {
  EnableWindow(top, FALSE);
  EXPECT_EQ(WindowFromPoint(InTop(16, 16)), top);
  EXPECT_EQ(WindowFromPoint(InTop(5, 120)), top);
  EnableWindow(top, TRUE);
  EXPECT_EQ(WindowFromPoint(InTop(16, 16)), a1);
}

TEST_F(WindowFromPointTest, get_menu_of_a_child_is_its_identifier) {
  EXPECT_EQ(GetMenu(a1), reinterpret_cast<HMENU>(2));
  SetWindowLongA(a1, GWL_ID, 77);
  EXPECT_EQ(GetMenu(a1), reinterpret_cast<HMENU>(77));
  EXPECT_EQ(GetDlgCtrlID(a1), 77);
  // A top-level window has a menu there, and the stand-in has none to give.
  EXPECT_EQ(GetMenu(top), nullptr);
  HWND popup = CreateWindowExA(0, "Logged", "popup", WS_POPUP, 0, 0, 10, 10, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
  EXPECT_EQ(GetMenu(popup), nullptr);
  DestroyWindow(popup);
  SetLastError(0);
  EXPECT_EQ(GetMenu(reinterpret_cast<HWND>(0x7654)), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

}  // namespace
