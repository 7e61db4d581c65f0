// Parents, children, enumeration and coordinates between windows.
#include "message_log.h"

#include <desktop_test.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

class HierarchyTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    ASSERT_NE(usertest::RegisterLogged("Logged"), 0);
    top = Make(WS_POPUP | WS_VISIBLE | WS_BORDER, nullptr, 100, 50, 200, 150, 0);
    a = Make(WS_CHILD | WS_VISIBLE, top, 10, 10, 80, 80, 1);
    a1 = Make(WS_CHILD | WS_VISIBLE, a, 5, 5, 20, 20, 2);
    b = Make(WS_CHILD | WS_DISABLED | WS_VISIBLE, top, 100, 10, 50, 50, 3);
  }
  void TearDown() override {
    DestroyWindow(top);
    DesktopTest::TearDown();
  }
  HWND Make(DWORD style, HWND parent, int x, int y, int cx, int cy, int id) {
    return CreateWindowExA(0, "Logged", "", style, x, y, cx, cy, parent, reinterpret_cast<HMENU>(id),
                           GetModuleHandleA(nullptr), nullptr);
  }
  HWND top, a, a1, b;
};

BOOL CALLBACK Collect(HWND hwnd, LPARAM lp) {
  reinterpret_cast<std::vector<HWND>*>(lp)->push_back(hwnd);
  return TRUE;
}

TEST_F(HierarchyTest, enumeration_reaches_every_depth) {
  std::vector<HWND> found;
  EnumChildWindows(top, Collect, reinterpret_cast<LPARAM>(&found));
  EXPECT_EQ(found, (std::vector<HWND>{b, a, a1}));
  found.clear();
  EnumWindows(Collect, reinterpret_cast<LPARAM>(&found));
  EXPECT_EQ(found, (std::vector<HWND>{top}));
  EXPECT_TRUE(IsChild(top, a1));
  EXPECT_FALSE(IsChild(a, b));
  EXPECT_EQ(GetWindow(top, GW_CHILD), b);
  EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), a);
  EXPECT_EQ(GetParent(a1), a);
  EXPECT_EQ(GetParent(top), nullptr);
  EXPECT_EQ(GetMenu(a1), reinterpret_cast<HMENU>(2));
}

TEST_F(HierarchyTest, coordinates_map_through_the_border) {
  POINT p{0, 0};
  ClientToScreen(a1, &p);
  EXPECT_EQ(p.x, 100 + 1 + 10 + 5);
  EXPECT_EQ(p.y, 50 + 1 + 10 + 5);
  POINT pts[2] = {{0, 0}, {3, 4}};
  MapWindowPoints(a1, b, pts, 2);
  EXPECT_EQ(pts[1].x, 3 + 15 - 100);
  EXPECT_EQ(pts[1].y, 4 + 15 - 10);
  RECT r;
  GetWindowRect(a, &r);
  EXPECT_EQ(r.left, 111);
  EXPECT_EQ(r.bottom, 141);
  ScreenToClient(top, &p);
  EXPECT_EQ(p.x, 15);
}

TEST_F(HierarchyTest, points_find_windows) {
  EXPECT_EQ(WindowFromPoint(POINT{100 + 1 + 10 + 6, 50 + 1 + 10 + 6}), a1);
  // A disabled child is passed over: the point belongs to its parent.
  EXPECT_EQ(WindowFromPoint(POINT{100 + 1 + 120, 50 + 1 + 20}), top);
  EXPECT_EQ(ChildWindowFromPoint(top, POINT{120, 20}), b);
  EXPECT_EQ(ChildWindowFromPointEx(top, POINT{120, 20}, CWP_SKIPDISABLED), top);
  EXPECT_EQ(ChildWindowFromPoint(top, POINT{500, 20}), nullptr);
}

TEST_F(HierarchyTest, set_parent_moves_a_subtree) {
  EXPECT_EQ(SetParent(a1, b), a);
  EXPECT_EQ(GetParent(a1), b);
  EXPECT_FALSE(IsChild(a, a1));
  EXPECT_EQ(SetParent(b, a1), nullptr);  // a window cannot go under its own child
  RECT r;
  GetWindowRect(a1, &r);
  EXPECT_EQ(r.left, 100 + 1 + 100 + 5);
}

}  // namespace

namespace {

TEST_F(HierarchyTest, an_owner_made_a_child_still_takes_its_owned_windows_with_it) {
  HWND owner = Make(WS_POPUP | WS_VISIBLE, nullptr, 0, 0, 40, 40, 0);
  HWND owned = Make(WS_POPUP | WS_VISIBLE, owner, 10, 10, 20, 20, 0);
  ASSERT_EQ(GetWindow(owned, GW_OWNER), owner);
  SetParent(owner, top);
  DestroyWindow(owner);
  EXPECT_FALSE(IsWindow(owned)) << "an owned window goes with its owner";
  EXPECT_EQ(StandinCheckWindows(nullptr, 0), 0);

  // A window that moves under a parent is owned by no one from then on.
  owner = Make(WS_POPUP | WS_VISIBLE, nullptr, 0, 0, 40, 40, 0);
  owned = Make(WS_POPUP | WS_VISIBLE, owner, 10, 10, 20, 20, 0);
  SetParent(owned, top);
  EXPECT_EQ(GetWindow(owned, GW_OWNER), nullptr);
  DestroyWindow(owner);
  EXPECT_TRUE(IsWindow(owned));
  EXPECT_EQ(StandinCheckWindows(nullptr, 0), 0);
}

TEST_F(HierarchyTest, z_order_moves_and_reports_no_change_when_there_is_none) {
  HWND c = Make(WS_CHILD | WS_VISIBLE, top, 0, 0, 5, 5, 4);  // order now: c, b, a
  usertest::TheLog().clear();
  SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetWindow(top, GW_CHILD), b);
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), c);
  SetWindowPos(c, b, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);  // just below b
  EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), c);
  EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), a);
  StandinPump();
  int changing = 0, changed = 0;
  usertest::TheLog().hook = [&](HWND, UINT msg, WPARAM, LPARAM, LRESULT*) {
    changing += msg == WM_WINDOWPOSCHANGING;
    changed += msg == WM_WINDOWPOSCHANGED;
    return false;
  };
  SetWindowPos(c, b, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);  // already there
  usertest::TheLog().hook = nullptr;
  // Asked, but nothing changed: the window hears of the request and of no change.
  EXPECT_EQ(changing, 1);
  EXPECT_EQ(changed, 0);
  EXPECT_FALSE(GetUpdateRect(c, nullptr, FALSE));  // nothing moved, nothing to repaint
  DestroyWindow(c);
}

}  // namespace

namespace {

TEST_F(HierarchyTest, dialog_items_by_identifier) {
  EXPECT_TRUE(SetDlgItemTextA(top, 3, "bee"));
  char text[8];
  EXPECT_EQ(GetDlgItemTextA(top, 3, text, sizeof text), 3u);
  EXPECT_STREQ(text, "bee");
  EXPECT_EQ(SendDlgItemMessageA(top, 1, WM_GETTEXTLENGTH, 0, 0), 0);
  EXPECT_EQ(GetDlgItemTextA(top, 99, text, sizeof text), 0u);
  EXPECT_STREQ(text, "");
  EXPECT_EQ(GetDlgItem(top, 2), nullptr);  // a grandchild is not a dialog item of top
}

}  // namespace

namespace {

using usertest::TheLog;

class PlacementTest : public HierarchyTest {
 protected:
  // The logged messages of `w` among `wanted`, in order.
  std::vector<UINT> Of(HWND w, std::initializer_list<UINT> wanted) const {
    std::vector<UINT> out;
    for (const usertest::Entry& e : TheLog().entries)
      if (e.hwnd == w && std::find(wanted.begin(), wanted.end(), e.msg) != wanted.end())
        out.push_back(e.msg);
    return out;
  }
};

// A child placed without SWP_NOACTIVATE hears WM_CHILDACTIVATE, between WM_WINDOWPOSCHANGING
// and WM_WINDOWPOSCHANGED, even when nothing changes; MoveWindow, a hiding and SWP_NOACTIVATE
// give none.
TEST_F(PlacementTest, a_child_placed_without_noactivate_hears_childactivate) {
  StandinPump();
  struct Case {
    const char* what;
    std::function<void()> place;
    std::vector<UINT> heard;
  } cases[] = {
      {"moved", [&] { SetWindowPos(a, nullptr, 12, 12, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }, {WM_WINDOWPOSCHANGING, WM_CHILDACTIVATE, WM_WINDOWPOSCHANGED, WM_MOVE}},
      {"nothing", [&] { SetWindowPos(a, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER); }, {WM_WINDOWPOSCHANGING, WM_CHILDACTIVATE}},
      {"noactivate", [&] { SetWindowPos(a, nullptr, 14, 14, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE); }, {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE}},
      {"MoveWindow, moved and sized", [&] { MoveWindow(a, 10, 10, 70, 70, TRUE); }, {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}},
  };
  for (const Case& c : cases) {
    TheLog().clear();
    c.place();
    EXPECT_EQ(Of(a, {WM_WINDOWPOSCHANGING, WM_CHILDACTIVATE, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}), c.heard)
        << c.what;
  }
}

// A child moved and made smaller keeps its client's pixels, moved with it: nothing of it is
// painted again, and the parent's part it uncovers is erased at once.
TEST_F(PlacementTest, a_child_moved_and_sized_keeps_its_bits) {
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  StandinPump();
  HDC dc = GetDC(a);
  RECT all{0, 0, 80, 80};
  FillRect(dc, &all, red);
  ReleaseDC(a, dc);
  TheLog().clear();
  MoveWindow(a, 14, 14, 60, 60, TRUE);
  EXPECT_EQ(TheLog().count(top, WM_ERASEBKGND), 1);  // before the queue is read
  StandinPump();
  EXPECT_EQ(TheLog().count(a, WM_PAINT), 0);
  POINT inside{20, 20};
  ClientToScreen(a, &inside);
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(GetPixel(screen, inside.x, inside.y), RGB(255, 0, 0));
  ReleaseDC(nullptr, screen);
  DeleteObject(red);
}

// SetParent hides a visible window, puts it on top of its new siblings at the same place
// (a move: WM_MOVE, and WM_CHILDACTIVATE) and shows it again.
TEST_F(PlacementTest, set_parent_hides_places_and_shows_a_visible_window) {
  StandinPump();
  TheLog().clear();
  EXPECT_EQ(SetParent(a1, top), a);
  EXPECT_EQ(GetWindow(top, GW_CHILD), a1);
  EXPECT_EQ(Of(a1, {WM_SHOWWINDOW, WM_CHILDACTIVATE, WM_MOVE}),
            (std::vector<UINT>{WM_SHOWWINDOW, WM_CHILDACTIVATE, WM_MOVE, WM_SHOWWINDOW}));
  EXPECT_TRUE(IsWindowVisible(a1));
  RECT r;
  GetWindowRect(a1, &r);
  EXPECT_EQ(r.left, 100 + 1 + 5);  // the same place in its new parent (inside its border)
}

// The queue paints in z-order from the top, each window before its children.
TEST_F(PlacementTest, the_queue_paints_from_the_top_of_the_z_order_down) {
  StandinPump();
  HWND upper = CreateWindowExA(0, "Logged", "", WS_POPUP | WS_VISIBLE, 400, 50, 50, 50, nullptr,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
  StandinPump();
  RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  RedrawWindow(upper, nullptr, nullptr, RDW_INVALIDATE);
  TheLog().clear();
  StandinPump();
  std::vector<HWND> painted;
  for (const usertest::Entry& e : TheLog().entries)
    if (e.msg == WM_PAINT) painted.push_back(e.hwnd);
  EXPECT_EQ(painted, (std::vector<HWND>{upper, top, b, a, a1}));
  DestroyWindow(upper);
}

}  // namespace
