// Rectangle arithmetic and the smaller calls: atoms, window search, queue status.
#include "message_log.h"

#include <desktop_test.h>
#include <gtest/gtest.h>

namespace {

class MiscTest : public hvtest::DesktopTest {};

bool Same(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

TEST_F(MiscTest, intersect_rect_keeps_the_overlap_and_touching_edges_do_not_overlap) {
  RECT a{0, 0, 10, 10}, b{5, 5, 15, 15}, right{10, 0, 20, 10}, r;
  EXPECT_TRUE(IntersectRect(&r, &a, &b));
  EXPECT_TRUE(Same(r, RECT{5, 5, 10, 10}));
  EXPECT_FALSE(IntersectRect(&r, &a, &right));
  EXPECT_TRUE(IsRectEmpty(&r));
}

TEST_F(MiscTest, union_rect_bounds_both_and_an_empty_one_adds_nothing) {
  RECT a{0, 0, 10, 10}, b{5, 5, 15, 15}, empty{3, 3, 3, 9}, r;
  EXPECT_TRUE(UnionRect(&r, &a, &b));
  EXPECT_TRUE(Same(r, RECT{0, 0, 15, 15}));
  EXPECT_TRUE(UnionRect(&r, &empty, &b));
  EXPECT_TRUE(Same(r, b));
}

// What is left must be a rectangle: cutting a band off one side takes it off, a hole in the
// middle leaves the rectangle as it was.
TEST_F(MiscTest, subtract_rect_cuts_a_side_but_not_a_hole) {
  RECT a{0, 0, 10, 10}, top{0, 0, 10, 4}, hole{2, 2, 4, 4}, r;
  EXPECT_TRUE(SubtractRect(&r, &a, &top));
  EXPECT_TRUE(Same(r, RECT{0, 4, 10, 10}));
  EXPECT_TRUE(SubtractRect(&r, &a, &hole));
  EXPECT_TRUE(Same(r, a));
}

TEST_F(MiscTest, pt_in_rect_leaves_out_the_right_and_bottom_edges) {
  RECT a{0, 0, 10, 10};
  EXPECT_FALSE(PtInRect(&a, POINT{10, 5}));
  EXPECT_TRUE(PtInRect(&a, POINT{0, 9}));
}

TEST_F(MiscTest, inflate_rect_grows_each_side_and_offset_rect_moves_all_four) {
  RECT r;
  SetRect(&r, 1, 2, 3, 4);
  InflateRect(&r, 1, 2);
  OffsetRect(&r, 10, 10);
  EXPECT_TRUE(Same(r, RECT{10, 10, 14, 16}));
}

// SetRect stores the four values as given, an inverted rectangle too; there is nothing to fill
// without a rectangle.
TEST_F(MiscTest, set_rect_takes_the_values_as_given) {
  RECT r{9, 9, 9, 9};
  EXPECT_TRUE(SetRect(&r, 40, -3, 4, 30));
  EXPECT_EQ(r.left, 40);
  EXPECT_EQ(r.top, -3);
  EXPECT_EQ(r.right, 4);
  EXPECT_EQ(r.bottom, 30);
  EXPECT_TRUE(IsRectEmpty(&r));
  EXPECT_FALSE(SetRect(nullptr, 0, 0, 1, 1));
}

TEST_F(MiscTest, global_atoms_are_counted_and_case_insensitive) {
  ATOM a = GlobalAddAtomA("Hello");
  EXPECT_GE(a, 0xC000);
  EXPECT_EQ(GlobalAddAtomA("HELLO"), a);
  EXPECT_EQ(GlobalAddAtomA("#42"), 42);
  char name[16];
  EXPECT_EQ(GlobalGetAtomNameA(a, name, sizeof name), 5u);
  EXPECT_STREQ(name, "Hello");
  EXPECT_EQ(GlobalDeleteAtom(a), 0);
  EXPECT_EQ(GlobalFindAtomA("hello"), a);  // one reference left
  EXPECT_EQ(GlobalDeleteAtom(a), 0);
  EXPECT_EQ(GlobalFindAtomA("hello"), 0);
}

TEST_F(MiscTest, find_window_and_queue_status) {
  ASSERT_NE(usertest::RegisterLogged("Logged"), 0);
  HWND w = CreateWindowExA(0, "Logged", "Finder", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(FindWindowA("logged", nullptr), w);
  EXPECT_EQ(FindWindowA(nullptr, "Finder"), w);
  EXPECT_EQ(FindWindowA("Logged", "Other"), nullptr);
  StandinPump();
  EXPECT_EQ(LOWORD(GetQueueStatus(QS_ALLINPUT)), 0);
  PostMessageA(w, WM_USER, 0, 0);
  EXPECT_EQ(LOWORD(GetQueueStatus(QS_ALLINPUT)), QS_POSTMESSAGE);
  EXPECT_TRUE(WaitMessage());  // something is there: returns at once
  ShowWindow(w, SW_SHOWNA);
  EXPECT_TRUE(LOWORD(GetQueueStatus(QS_PAINT)) & QS_PAINT);
  StandinPump();
  DestroyWindow(w);
}

}  // namespace

namespace {

TEST_F(MiscTest, the_desktop_paints_itself_outside_the_hosts_queue) {
  INT index = COLOR_BACKGROUND;
  COLORREF teal = RGB(0, 120, 130);
  SetSysColors(1, &index, &teal);
  EXPECT_EQ(StandinPump(), 0);
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(GetPixel(screen, 500, 400), teal);
  ReleaseDC(nullptr, screen);
  MSG msg;
  EXPECT_FALSE(PeekMessageA(&msg, GetDesktopWindow(), 0, 0, PM_NOREMOVE));
}

}  // namespace
