// InflateWnd, MoveWnd, cwCenter and winCenter: sizes and places read back from the window
// manager.
#include <climits>

#include <hvctrl32.h>
#include <standin.h>

#include "desktop_test.h"
#include "host.h"

namespace {

RECT WindowRect(HWND hwnd) {
  RECT rc = {};
  GetWindowRect(hwnd, &rc);
  return rc;
}

// The window's place in its parent's client area (the screen for a top-level window).
POINT PlaceInParent(HWND hwnd) {
  RECT rc = WindowRect(hwnd);
  POINT pt = {rc.left, rc.top};
  if (HWND parent = GetParent(hwnd)) ScreenToClient(parent, &pt);
  return pt;
}

class Geometry : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    winutil::RegisterHostClass();
  }
  HWND notAWindow = reinterpret_cast<HWND>(0x7654);
};

TEST_F(Geometry, inflate_changes_the_size_only) {
  HWND below = winutil::CreateHost(WS_POPUP | WS_VISIBLE, 10, 10, 300, 300);
  HWND hwnd = winutil::CreateHost(WS_POPUP | WS_VISIBLE, 30, 40, 100, 50);
  HWND above = winutil::CreateHost(WS_POPUP | WS_VISIBLE, 20, 20, 300, 300);
  SetWindowPos(hwnd, below, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  HWND before = GetWindow(hwnd, GW_HWNDPREV);
  EXPECT_TRUE(InflateWnd(hwnd, 10, -5));
  RECT rc = WindowRect(hwnd);
  EXPECT_EQ(rc.left, 30);
  EXPECT_EQ(rc.top, 40);
  EXPECT_EQ(rc.right - rc.left, 110);
  EXPECT_EQ(rc.bottom - rc.top, 45);
  EXPECT_EQ(GetWindow(hwnd, GW_HWNDPREV), before);  // z-order kept
  (void)above;
  DestroyWindow(below);
  DestroyWindow(hwnd);
  DestroyWindow(above);
}

TEST_F(Geometry, move_is_in_the_parents_client_coordinates) {
  // A captioned parent, so its client area does not start at its window corner.
  HWND parent = winutil::CreateHost(WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 100, 80, 300, 200);
  HWND child = winutil::CreateHost(WS_CHILD | WS_VISIBLE, 20, 30, 40, 20, parent, 5);
  EXPECT_TRUE(MoveWnd(child, -5, 5));
  POINT pt = PlaceInParent(child);
  EXPECT_EQ(pt.x, 15);
  EXPECT_EQ(pt.y, 35);
  RECT rc = WindowRect(child);
  EXPECT_EQ(rc.right - rc.left, 40);
  EXPECT_EQ(rc.bottom - rc.top, 20);

  // Without a parent the window moves in screen coordinates.
  EXPECT_TRUE(MoveWnd(parent, 7, -3));
  rc = WindowRect(parent);
  EXPECT_EQ(rc.left, 107);
  EXPECT_EQ(rc.top, 77);
  DestroyWindow(parent);
}

TEST_F(Geometry, no_window_no_change) {
  EXPECT_FALSE(InflateWnd(notAWindow, 1, 1));
  EXPECT_FALSE(MoveWnd(notAWindow, 1, 1));
  EXPECT_FALSE(cwCenter(notAWindow, GetDesktopWindow(), 0));
  EXPECT_FALSE(winCenter(notAWindow));
  EXPECT_FALSE(winCenter(nullptr));
}

// A 100 x 51 window over a reference whose client area is 300 x 200 at screen (1000, 500):
// centre (1150, 600), half sizes 50 and 25 (the odd height truncates).
TEST_F(Geometry, centre_over_the_reference_client_area) {
  HWND reference = winutil::CreateHost(WS_POPUP | WS_VISIBLE, 1000, 500, 300, 200);
  HWND hwnd = winutil::CreateHost(WS_POPUP | WS_VISIBLE, 5, 5, 100, 51);
  const struct {
    int offset;
    LONG x, y;
  } cases[] = {{0, 1100, 575}, {20, 1100, 595}, {-30, 1100, 545}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    EXPECT_TRUE(cwCenter(hwnd, reference, c.offset));
    RECT rc = WindowRect(hwnd);
    EXPECT_EQ(rc.left, c.x);
    EXPECT_EQ(rc.top, c.y);
    EXPECT_EQ(rc.right - rc.left, 100);
    EXPECT_EQ(rc.bottom - rc.top, 51);
  }
  DestroyWindow(reference);
  DestroyWindow(hwnd);
}

// A reference that is no window (a dialog without an owner passes null) means the desktop.
TEST_F(Geometry, centre_without_a_reference_is_on_the_desktop) {
  RECT desktop;
  GetClientRect(GetDesktopWindow(), &desktop);
  HWND hwnd = winutil::CreateHost(WS_POPUP | WS_VISIBLE, 5, 5, 100, 51);
  LONG x = desktop.right / 2 - 50, y = desktop.bottom / 2 - 25;
  for (HWND reference : {static_cast<HWND>(nullptr), notAWindow}) {
    SetWindowPos(hwnd, nullptr, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_TRUE(cwCenter(hwnd, reference, 0));
    EXPECT_EQ(WindowRect(hwnd).left, x);
    EXPECT_EQ(WindowRect(hwnd).top, y);
  }
  SetWindowPos(hwnd, nullptr, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_TRUE(winCenter(hwnd));
  EXPECT_EQ(WindowRect(hwnd).left, x);
  EXPECT_EQ(WindowRect(hwnd).top, y);
  DestroyWindow(hwnd);
}

// Only a child is placed in its parent's client area. An owned pop-up (a dialog with an
// owner) is top-level: it moves on the screen, not in its owner's client coordinates.
TEST_F(Geometry, move_places_top_level_and_owned_windows_on_the_screen) {
  HWND owner = winutil::CreateHost(WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 100, 80, 300, 200);
  HWND owned = winutil::CreateHost(WS_POPUP | WS_CAPTION | WS_VISIBLE, 600, 400, 120, 90, owner);
  ASSERT_EQ(GetParent(owned), owner);
  ASSERT_EQ(GetWindow(owned, GW_OWNER), owner);
  EXPECT_TRUE(MoveWnd(owned, 10, 10));
  RECT rc = WindowRect(owned);
  EXPECT_EQ(rc.left, 610);
  EXPECT_EQ(rc.top, 410);
  EXPECT_EQ(rc.right - rc.left, 120);
  EXPECT_EQ(rc.bottom - rc.top, 90);
  DestroyWindow(owner);
}

// Host values at the ends of the range: the sums wrap in 32 bits, as the platform's own
// coordinates do, instead of overflowing.
TEST_F(Geometry, extreme_arguments_wrap) {
  HWND hwnd = winutil::CreateHost(WS_POPUP | WS_VISIBLE, 30, 40, 100, 50);
  const auto wrapped = [](LONG a, LONG b) {
    return static_cast<LONG>(static_cast<unsigned long>(a) + static_cast<unsigned long>(b));
  };
  for (int delta : {INT_MAX, INT_MIN}) {
    SCOPED_TRACE(delta);
    SetWindowPos(hwnd, nullptr, 30, 40, 100, 50, SWP_NOZORDER | SWP_NOACTIVATE);
    MoveWnd(hwnd, delta, delta);
    RECT rc = WindowRect(hwnd);
    EXPECT_EQ(rc.left, wrapped(30, delta));
    EXPECT_EQ(rc.top, wrapped(40, delta));
    SetWindowPos(hwnd, nullptr, 30, 40, 100, 50, SWP_NOZORDER | SWP_NOACTIVATE);
    InflateWnd(hwnd, delta, delta);
    cwCenter(hwnd, nullptr, delta);
  }
  DestroyWindow(hwnd);
}

}  // namespace
