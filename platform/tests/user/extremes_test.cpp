// Coordinates and sizes at the ends of the 32-bit range. A window's edges are kept inside the
// range (its size is cut where its right or bottom edge would pass INT_MAX), and points mapped
// between windows stop at the ends of the range instead of overflowing.
#include "message_log.h"

#include <desktop_test.h>
#include <gtest/gtest.h>

#include <climits>

namespace {

class Extremes : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "Plain";
    ASSERT_NE(RegisterClassA(&wc), 0);
  }
  static HWND Make(DWORD style, int x, int y, int cx, int cy, HWND parent = nullptr) {
    return CreateWindowExA(0, "Plain", "", style, x, y, cx, cy, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
  }
};

// The edge a window at `origin` of size `size` ends at: the sum, stopped at INT_MAX.
LONG Edge(int origin, int size) {
  const long long end = static_cast<long long>(origin) + (size > 0 ? size : 0);
  return static_cast<LONG>(end > INT_MAX ? INT_MAX : end);
}

struct Placement {
  int x, y, cx, cy;
};

// INT_MIN itself is CW_USEDEFAULT to CreateWindowExA, so the far left end is one above it.
constexpr int kLeast = INT_MIN + 1;
constexpr Placement kPlacements[] = {
    {INT_MAX - 5, INT_MAX - 5, 100, 100},
    {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
    {0, 0, INT_MAX, INT_MAX},
    {kLeast, kLeast, INT_MAX, INT_MAX},
    {kLeast, kLeast, kLeast, kLeast},
    {-10, 20, 30, 40},
    {INT_MAX - 1, kLeast, 2, INT_MAX},
    {-10, -10, INT_MAX, INT_MAX},
};

TEST_F(Extremes, creating_and_moving_keep_every_edge_inside_the_range) {
  for (DWORD style : {DWORD{WS_POPUP}, DWORD{WS_POPUP | WS_BORDER}, DWORD{WS_OVERLAPPEDWINDOW}}) {
    for (const Placement& p : kPlacements) {
      HWND w = Make(style | WS_VISIBLE, p.x, p.y, p.cx, p.cy);
      ASSERT_NE(w, nullptr);
      RECT r, client;
      ASSERT_TRUE(GetWindowRect(w, &r));
      ASSERT_TRUE(GetClientRect(w, &client));
      EXPECT_EQ(r.left, p.x);
      EXPECT_EQ(r.top, p.y);
      EXPECT_GE(r.right, r.left);
      EXPECT_GE(r.bottom, r.top);
      EXPECT_GE(client.right, 0);
      EXPECT_GE(client.bottom, 0);
      // A frame keeps a window at its least tracking size; a bare popup is exactly as asked.
      if (style == WS_POPUP) {
        EXPECT_EQ(r.right, Edge(p.x, p.cx)) << p.x << " + " << p.cx;
        EXPECT_EQ(r.bottom, Edge(p.y, p.cy)) << p.y << " + " << p.cy;
      }
      for (const Placement& q : kPlacements) {
        ASSERT_TRUE(MoveWindow(w, q.x, q.y, q.cx, q.cy, TRUE));
        ASSERT_TRUE(GetWindowRect(w, &r));
        EXPECT_EQ(r.left, q.x);
        EXPECT_EQ(r.top, q.y);
        EXPECT_GE(r.right, r.left);
        EXPECT_GE(r.bottom, r.top);
        if (style == WS_POPUP) {
          EXPECT_EQ(r.right, Edge(q.x, q.cx));
          EXPECT_EQ(r.bottom, Edge(q.y, q.cy));
        }
      }
      StandinPump();
      DestroyWindow(w);
    }
  }
}

TEST_F(Extremes, points_mapped_between_windows_stop_at_the_ends_of_the_range) {
  HWND far = Make(WS_POPUP | WS_VISIBLE, INT_MAX - 100, INT_MIN + 100, 50, 50);
  HWND child = Make(WS_CHILD | WS_VISIBLE, 40, -40, 1000, 1000, far);
  ASSERT_NE(child, nullptr);
  struct Case {
    POINT in;
    POINT screen;
  } cases[] = {
      {{0, 0}, {INT_MAX - 60, INT_MIN + 60}},
      {{100, -100}, {INT_MAX, INT_MIN}},
      {{INT_MAX, INT_MIN}, {INT_MAX, INT_MIN}},
      {{INT_MIN, INT_MAX}, {INT_MIN + INT_MAX - 60, INT_MAX + INT_MIN + 60}},
  };
  for (const Case& c : cases) {
    POINT pt = c.in;
    ASSERT_TRUE(ClientToScreen(child, &pt));
    EXPECT_EQ(pt.x, c.screen.x) << c.in.x;
    EXPECT_EQ(pt.y, c.screen.y) << c.in.y;
  }
  POINT pt{INT_MIN, INT_MAX};
  ASSERT_TRUE(ScreenToClient(child, &pt));
  EXPECT_EQ(pt.x, INT_MIN);
  EXPECT_EQ(pt.y, INT_MAX);
  POINT points[2] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}};
  MapWindowPoints(nullptr, child, points, 2);
  EXPECT_EQ(points[0].x, INT_MIN);
  EXPECT_EQ(points[1].y, INT_MAX);
  StandinPump();
  DestroyWindow(far);
}

// Sends itself to the far left end of the range whenever it is moved, once `flee` is set.
bool flee = false;
LRESULT CALLBACK FleeingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_WINDOWPOSCHANGING && flee) reinterpret_cast<WINDOWPOS*>(lp)->x = INT_MIN + 1;
  return DefWindowProcA(hwnd, msg, wp, lp);
}

TEST_F(Extremes, a_caption_drag_that_throws_the_window_to_the_end_of_the_range_stays_in_it) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = FleeingProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "Fleeing";
  ASSERT_NE(RegisterClassA(&wc), 0);
  HWND w = CreateWindowExA(0, "Fleeing", "", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 100, 100, 200, 150, nullptr,
                           nullptr, wc.hInstance, nullptr);
  ASSERT_NE(w, nullptr);
  StandinPump();
  SetCursorPos(150, 110);
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  StandinPump();
  flee = true;
  // Each move comes with a point relative to a window that is no longer near the cursor.
  for (int x = 160; x < 400; x += 60) {
    SetCursorPos(x, 120 + x / 10);
    StandinPump();
    RECT r;
    ASSERT_TRUE(GetWindowRect(w, &r));
    EXPECT_GE(r.right, r.left);
    EXPECT_GE(r.bottom, r.top);
  }
  flee = false;
  mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
  StandinPump();
  DestroyWindow(w);
}

}  // namespace
