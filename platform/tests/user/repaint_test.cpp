// When a window repaints: UpdateWindow paints at once and only what is due, MoveWindow without
// repaint invalidates nothing, and the default erase uses the class brush of the moment.
#include "message_log.h"

#include <desktop_test.h>
#include <scheme.h>
#include <gtest/gtest.h>

using usertest::TheLog;

namespace {

HBRUSH SysBrush(int index) { return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(index + 1)); }

class RepaintTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    hvtest::UseDistinctScheme();
    ASSERT_NE(usertest::RegisterLogged("Window", 0, SysBrush(COLOR_WINDOW)), 0);
    ASSERT_NE(usertest::RegisterLogged("Face", 0, SysBrush(COLOR_BTNFACE)), 0);
    legend = hvtest::SchemeLegend();
    legend['B'] = hvtest::SchemeColor(COLOR_BACKGROUND);
    legend['R'] = RGB(255, 0, 0);
  }
  void TearDown() override {
    TheLog().hook = nullptr;
    DesktopTest::TearDown();
  }
  static HWND Make(const char* cls, const char* name, DWORD style, int x, int y, int cx, int cy, HWND parent) {
    return CreateWindowExA(0, cls, name, style | WS_VISIBLE, x, y, cx, cy, parent, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
  }
  hvtest::Legend legend;
};

TEST_F(RepaintTest, update_window_paints_before_it_returns_and_only_when_due) {
  HWND w = Make("Face", "w", WS_POPUP, 0, 0, 4, 1, nullptr);
  StandinPump();
  TheLog().clear();
  EXPECT_TRUE(UpdateWindow(w));
  EXPECT_TRUE(TheLog().entries.empty());  // nothing due: no message at all
  InvalidateRect(w, nullptr, TRUE);
  EXPECT_TRUE(UpdateWindow(w));
  EXPECT_EQ(TheLog().names(), (std::vector<std::string>{"w:WM_PAINT", "w:WM_ERASEBKGND"}));
  EXPECT_EQ(StandinPump(), 0);
  DestroyWindow(w);
}

// Without repaint the window changes place and size but nothing is invalidated or erased: the
// screen keeps the old picture, in the old place, until someone paints.
TEST_F(RepaintTest, move_window_without_repaint_invalidates_nothing) {
  HWND parent = Make("Window", "parent", WS_POPUP, 0, 0, 10, 2, nullptr);
  HWND child = Make("Face", "child", WS_CHILD, 1, 0, 2, 2, parent);
  StandinPump();
  EXPECT_PICTURE(nullptr, 0, 0, legend, "WFFWWWWWWWB", "WFFWWWWWWWB");
  TheLog().clear();
  ASSERT_TRUE(MoveWindow(child, 5, 0, 3, 2, FALSE));
  RECT r{};
  EXPECT_FALSE(GetUpdateRect(child, &r, FALSE));
  EXPECT_FALSE(GetUpdateRect(parent, &r, FALSE));
  EXPECT_EQ(StandinPump(), 0);
  EXPECT_EQ(TheLog().count(child, WM_SIZE), 1);
  EXPECT_EQ(TheLog().count(child, WM_MOVE), 1);
  EXPECT_EQ(TheLog().count(child, WM_ERASEBKGND), 0);
  EXPECT_PICTURE(nullptr, 0, 0, legend, "WFFWWWWWWWB", "WFFWWWWWWWB");
  GetWindowRect(child, &r);
  EXPECT_EQ(r.left, 5);
  EXPECT_EQ(r.right, 8);
  // With repaint the new place and what the move uncovers are put right; the first place,
  // left behind without repaint, still shows the child.
  MoveWindow(child, 6, 0, 3, 2, TRUE);
  StandinPump();
  EXPECT_PICTURE(nullptr, 0, 0, legend, "WFFWWWFFFWB", "WFFWWWFFFWB");
  DestroyWindow(parent);
}

// A window may swap its class brush around the default erase: the erase paints with the brush
// of the moment, and what it swaps back is the class's again for every window of it.
TEST_F(RepaintTest, the_default_erase_uses_the_class_brush_of_the_moment) {
  HWND first = Make("Window", "first", WS_POPUP, 0, 0, 2, 1, nullptr);
  HWND second = Make("Window", "second", WS_POPUP, 3, 0, 2, 1, nullptr);
  StandinPump();
  TheLog().hook = [&](HWND h, UINT msg, WPARAM wp, LPARAM, LRESULT* result) {
    if (h != first || msg != WM_ERASEBKGND) return false;
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    LONG old = static_cast<LONG>(SetClassLongA(h, GCL_HBRBACKGROUND, reinterpret_cast<LONG>(red)));
    EXPECT_EQ(old, reinterpret_cast<LONG>(SysBrush(COLOR_WINDOW)));
    EXPECT_EQ(GetClassLongA(second, GCL_HBRBACKGROUND), reinterpret_cast<DWORD>(red));  // one class
    *result = DefWindowProcA(h, WM_ERASEBKGND, wp, 0);
    SetClassLongA(h, GCL_HBRBACKGROUND, old);
    DeleteObject(red);
    return true;
  };
  InvalidateRect(first, nullptr, TRUE);
  InvalidateRect(second, nullptr, TRUE);
  StandinPump();
  EXPECT_PICTURE(nullptr, 0, 0, legend, "RRBWWB");
  EXPECT_EQ(GetClassLongA(second, GCL_HBRBACKGROUND), reinterpret_cast<DWORD>(SysBrush(COLOR_WINDOW)));
  DestroyWindow(first);
  DestroyWindow(second);
}

// A window moved as it is keeps its bits: they go with it, nothing of it is painted again, and
// only what the move uncovers of the window beneath is. A part that was hidden before (here
// under another window) is painted in the new place; SWP_NOCOPYBITS paints it all.
TEST_F(RepaintTest, a_moved_window_keeps_its_bits_and_paints_only_what_was_hidden) {
  HWND w = Make("Face", "w", WS_POPUP, 0, 0, 3, 1, nullptr);
  StandinPump();
  HDC dc = GetDC(w);
  SetPixel(dc, 1, 0, RGB(255, 0, 0));  // a mark the class background would not repaint
  ReleaseDC(w, dc);
  TheLog().clear();
  ASSERT_TRUE(SetWindowPos(w, nullptr, 2, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
  StandinPump();
  EXPECT_EQ(TheLog().count(w, WM_ERASEBKGND), 0);
  EXPECT_EQ(TheLog().count(w, WM_PAINT), 0);
  EXPECT_PICTURE(nullptr, 0, 0, legend, "BBFRFB");

  HWND cover = Make("Window", "cover", WS_POPUP, 4, 0, 1, 1, nullptr);
  StandinPump();
  TheLog().clear();
  ASSERT_TRUE(SetWindowPos(w, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
  StandinPump();
  EXPECT_EQ(TheLog().count(w, WM_ERASEBKGND), 1) << "its last column was under the cover";
  EXPECT_PICTURE(nullptr, 0, 0, legend, "FRFBWB");

  ASSERT_TRUE(SetWindowPos(w, nullptr, 1, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS));
  StandinPump();
  EXPECT_PICTURE(nullptr, 0, 0, legend, "BFFFWB");
  DestroyWindow(cover);
  DestroyWindow(w);
}

// What a parent repaints over a child the child repaints whole, even when the parent does not
// erase: WM_PAINT comes out of the queue first, and BeginPaint sends the child's WM_NCPAINT
// (a frameless child too) and WM_ERASEBKGND.
TEST_F(RepaintTest, a_child_repainted_with_its_parent_gets_frame_and_background_from_begin_paint) {
  HWND parent = Make("Window", "parent", WS_POPUP, 0, 0, 10, 4, nullptr);
  HWND child = Make("Face", "child", WS_CHILD, 1, 1, 3, 2, parent);
  StandinPump();
  TheLog().clear();
  InvalidateRect(parent, nullptr, FALSE);
  StandinPump();
  EXPECT_EQ(TheLog().names(), (std::vector<std::string>{"parent:WM_PAINT", "child:WM_PAINT", "child:WM_NCPAINT",
                                                        "child:WM_ERASEBKGND"}));
  DestroyWindow(child);
  DestroyWindow(parent);
}

// Which erasing happens inside the placing call and which waits for BeginPaint: a top-level
// window shown is erased at once, its child later; a child resized waits too; what a hidden
// child uncovers of its parent is erased at once; a new frame of the same size paints the
// frame alone.
TEST_F(RepaintTest, placing_erases_at_once_only_the_window_shown_and_what_a_hidden_window_uncovers) {
  using Names = std::vector<std::string>;
  HWND top = CreateWindowExA(0, "Window", "top", WS_POPUP, 0, 0, 10, 6, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
  HWND child = Make("Face", "child", WS_CHILD, 1, 1, 3, 2, top);
  TheLog().clear();
  ShowWindow(top, SW_SHOWNA);
  EXPECT_EQ(TheLog().count(top, WM_ERASEBKGND), 1);
  EXPECT_EQ(TheLog().count(child, WM_ERASEBKGND), 0);
  TheLog().clear();
  StandinPump();
  EXPECT_EQ(TheLog().names(), (Names{"top:WM_PAINT", "child:WM_PAINT", "child:WM_NCPAINT", "child:WM_ERASEBKGND"}));

  TheLog().clear();
  MoveWindow(child, 1, 1, 4, 3, TRUE);
  EXPECT_EQ(TheLog().count(child, WM_ERASEBKGND), 0);
  StandinPump();
  EXPECT_EQ(TheLog().count(child, WM_ERASEBKGND), 1);

  TheLog().clear();
  ShowWindow(child, SW_HIDE);
  EXPECT_EQ(TheLog().count(top, WM_ERASEBKGND), 1);
  StandinPump();

  TheLog().clear();
  SetWindowPos(top, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  StandinPump();
  EXPECT_EQ(TheLog().count(top, WM_PAINT), 0) << "nothing of the client is painted again";
  DestroyWindow(child);
  DestroyWindow(top);
}

}  // namespace
