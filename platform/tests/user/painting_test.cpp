// Update regions and the painting messages, read back from the screen.
#include "message_log.h"

#include <desktop_test.h>
#include <scheme.h>
#include <gtest/gtest.h>

using usertest::TheLog;

namespace {

HBRUSH SysBrush(int index) { return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(index + 1)); }

class PaintingTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    hvtest::UseDistinctScheme();
    ASSERT_NE(usertest::RegisterLogged("Face", 0, SysBrush(COLOR_BTNFACE)), 0);
    WNDCLASSA wc{};
    wc.lpfnWndProc = usertest::LoggedProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = SysBrush(COLOR_WINDOW);
    wc.lpszClassName = "Window";
    ASSERT_NE(RegisterClassA(&wc), 0);
    wc.hbrBackground = nullptr;
    wc.lpszClassName = "Bare";
    ASSERT_NE(RegisterClassA(&wc), 0);
    legend = hvtest::SchemeLegend();
    legend['B'] = hvtest::SchemeColor(COLOR_BACKGROUND);
    legend['k'] = hvtest::SchemeColor(COLOR_WINDOWFRAME);
  }
  HWND Make(const char* cls, const char* name, DWORD style, int x, int y, int cx, int cy, HWND parent) {
    return CreateWindowExA(0, cls, name, style, x, y, cx, cy, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
  }
  // Every WM_PAINT answered by BeginPaint/EndPaint, with the PAINTSTRUCT kept.
  void KeepPaints() {
    TheLog().hook = [this](HWND h, UINT msg, WPARAM, LPARAM, LRESULT* r) {
      if (msg != WM_PAINT) return false;
      PAINTSTRUCT ps;
      BeginPaint(h, &ps);
      EndPaint(h, &ps);
      paints.push_back(ps);
      *r = 0;
      return true;
    };
  }
  hvtest::Legend legend;
  std::vector<PAINTSTRUCT> paints;
};

TEST_F(PaintingTest, parent_invalidation_reaches_children_unless_clipchildren) {
  for (DWORD clip : {0L, WS_CLIPCHILDREN}) {
    HWND parent = Make("Window", "parent", WS_POPUP | WS_VISIBLE | clip, 0, 0, 60, 40, nullptr);
    HWND child = Make("Face", "child", WS_CHILD | WS_VISIBLE, 10, 10, 20, 10, parent);
    StandinPump();
    TheLog().clear();
    RECT r{0, 0, 30, 30};
    InvalidateRect(parent, &r, TRUE);
    RECT update;
    EXPECT_EQ(GetUpdateRect(child, &update, FALSE), clip ? FALSE : TRUE) << "clip " << clip;
    if (!clip) {
      RECT want{0, 0, 20, 10};
      EXPECT_TRUE(EqualRect(&update, &want));
    }
    StandinPump();
    std::vector<std::string> expected{"parent:WM_PAINT", "parent:WM_ERASEBKGND"};
    if (!clip) expected.insert(expected.end(), {"child:WM_PAINT", "child:WM_ERASEBKGND"});
    TheLog().ignored = {WM_NCPAINT};
    EXPECT_EQ(TheLog().names(), expected) << "clip " << clip;
    DestroyWindow(parent);
  }
}

TEST_F(PaintingTest, erase_flags_follow_the_invalidation_and_the_class_brush) {
  KeepPaints();
  HWND face = Make("Face", "face", WS_POPUP | WS_VISIBLE, 0, 0, 8, 4, nullptr);
  HWND bare = Make("Bare", "bare", WS_POPUP | WS_VISIBLE, 20, 0, 8, 4, nullptr);
  StandinPump();
  struct Case {
    HWND hwnd;
    BOOL erase;
    bool erasebkgnd;
    BOOL fErase;
  };
  const Case cases[] = {{face, FALSE, false, FALSE}, {face, TRUE, true, FALSE}, {bare, TRUE, true, TRUE}};
  for (const Case& c : cases) {
    TheLog().clear();
    paints.clear();
    RECT r{1, 1, 3, 2};
    InvalidateRect(c.hwnd, &r, c.erase);
    EXPECT_EQ(StandinPump(), 1);
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_EQ(TheLog().count(c.hwnd, WM_ERASEBKGND), c.erasebkgnd ? 1 : 0);
    EXPECT_EQ(paints[0].fErase, c.fErase);
    EXPECT_TRUE(EqualRect(&paints[0].rcPaint, &r));
    EXPECT_FALSE(GetUpdateRect(c.hwnd, nullptr, FALSE));
  }
  // The erase painted only the invalid part in the class colour.
  HDC screen = GetDC(nullptr);
  SetPixel(screen, 0, 0, RGB(0, 0, 0));
  RECT r{0, 0, 4, 2};
  InvalidateRect(face, &r, TRUE);
  ValidateRect(face, nullptr);
  EXPECT_EQ(StandinPump(), 0);
  EXPECT_PICTURE(screen, 0, 0, legend, "KFFF");
  ReleaseDC(nullptr, screen);
  DestroyWindow(face);
  DestroyWindow(bare);
}

TEST_F(PaintingTest, hiding_and_destroying_expose_what_lies_beneath) {
  HWND parent = Make("Window", "parent", WS_POPUP | WS_VISIBLE, 0, 0, 8, 5, nullptr);
  HWND child = Make("Face", "child", WS_CHILD | WS_VISIBLE | WS_BORDER, 2, 1, 4, 3, parent);
  StandinPump();
  EXPECT_PICTURE(nullptr, 0, 0, legend,
                 "WWWWWWWWB",
                 "WWkkkkWWB",
                 "WWkFFkWWB",
                 "WWkkkkWWB",
                 "WWWWWWWWB",
                 "BBBBBBBBB");
  ShowWindow(child, SW_HIDE);
  StandinPump();
  EXPECT_PICTURE(nullptr, 0, 0, legend, "WWWWWWWWB", "WWWWWWWWB", "WWWWWWWWB");
  MoveWindow(parent, 1, 1, 8, 5, TRUE);
  StandinPump();
  EXPECT_PICTURE(nullptr, 0, 0, legend, "BBBBBBBBBB", "BWWWWWWWWB");
  DestroyWindow(parent);
  StandinPump();
  EXPECT_PICTURE(nullptr, 0, 0, legend, "BBBBBBBBBB", "BBBBBBBBBB");
}

TEST_F(PaintingTest, overlapping_popups_paint_in_z_order) {
  HWND lower = Make("Window", "lower", WS_POPUP | WS_VISIBLE, 0, 0, 6, 2, nullptr);
  HWND upper = Make("Face", "upper", WS_POPUP | WS_VISIBLE, 3, 0, 6, 2, nullptr);
  StandinPump();
  EXPECT_PICTURE(nullptr, 0, 0, legend, "WWWFFFFFFB");
  SetWindowPos(lower, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  StandinPump();
  EXPECT_PICTURE(nullptr, 0, 0, legend, "WWWWWWFFFB");
  DestroyWindow(lower);
  DestroyWindow(upper);
}

TEST_F(PaintingTest, a_window_invalidated_during_another_paint_is_painted_in_its_turn) {
  // Made bottom to top (each new window goes on top): c, b, a from the top down. The queue
  // paints in z-order from the top.
  HWND a = Make("Window", "a", WS_POPUP | WS_VISIBLE, 0, 0, 4, 4, nullptr);
  HWND b = Make("Window", "b", WS_POPUP | WS_VISIBLE, 10, 0, 4, 4, nullptr);
  HWND c = Make("Window", "c", WS_POPUP | WS_VISIBLE, 20, 0, 4, 4, nullptr);
  StandinPump();
  std::vector<HWND> order;
  TheLog().hook = [&](HWND h, UINT msg, WPARAM, LPARAM, LRESULT* r) {
    if (msg != WM_PAINT) return false;
    PAINTSTRUCT ps;
    BeginPaint(h, &ps);
    EndPaint(h, &ps);
    order.push_back(h);
    if (h == b && order.size() == 1) InvalidateRect(c, nullptr, FALSE);
    *r = 0;
    return true;
  };
  InvalidateRect(b, nullptr, FALSE);
  InvalidateRect(a, nullptr, FALSE);
  EXPECT_EQ(StandinPump(), 3);
  EXPECT_EQ(order, (std::vector<HWND>{b, c, a})) << "the upper window comes before the lower one still due";
  TheLog().hook = nullptr;
  DestroyWindow(a);
  DestroyWindow(b);
  DestroyWindow(c);
}

TEST_F(PaintingTest, update_now_and_validation) {
  HWND w = Make("Face", "w", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr);
  StandinPump();
  TheLog().clear();
  RECT a{0, 0, 5, 5}, b{5, 5, 10, 10};
  InvalidateRect(w, &a, FALSE);
  InvalidateRect(w, &b, FALSE);
  HRGN rgn = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetUpdateRgn(w, rgn, FALSE), COMPLEXREGION);
  ValidateRect(w, &a);
  EXPECT_EQ(GetUpdateRgn(w, rgn, FALSE), SIMPLEREGION);
  RECT box;
  GetRgnBox(rgn, &box);
  EXPECT_TRUE(EqualRect(&box, &b));
  DeleteObject(rgn);
  UpdateWindow(w);
  EXPECT_EQ(TheLog().count(w, WM_PAINT), 1);
  EXPECT_EQ(StandinPump(), 0);
  RedrawWindow(w, nullptr, nullptr, RDW_INTERNALPAINT);
  EXPECT_EQ(StandinPump(), 1);
  EXPECT_EQ(TheLog().count(w, WM_PAINT), 2);
  DestroyWindow(w);
}

TEST_F(PaintingTest, a_refused_begin_paint_leaves_the_update_region_as_it_was) {
  HWND w = Make("Face", "w", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, nullptr);
  StandinPump();
  TheLog().clear();
  RECT part{2, 3, 9, 8};
  InvalidateRect(w, &part, TRUE);
  StandinFailNext(STANDIN_FAULT_GETDC, 0);
  PAINTSTRUCT ps;
  EXPECT_EQ(BeginPaint(w, &ps), nullptr);
  EXPECT_FALSE(StandinFaultPending());
  EXPECT_EQ(TheLog().count(w, WM_ERASEBKGND), 0);
  RECT update;
  EXPECT_TRUE(GetUpdateRect(w, &update, FALSE)) << "the window still needs painting";
  EXPECT_TRUE(EqualRect(&update, &part));

  // The next try paints what the refused one would have, background included.
  HDC dc = BeginPaint(w, &ps);
  ASSERT_NE(dc, nullptr);
  EXPECT_TRUE(EqualRect(&ps.rcPaint, &part));
  EXPECT_EQ(TheLog().count(w, WM_ERASEBKGND), 1);
  EndPaint(w, &ps);
  EXPECT_FALSE(GetUpdateRect(w, &update, FALSE));
  DestroyWindow(w);
}

}  // namespace

namespace {

TEST_F(PaintingTest, growing_repaints_the_new_strip_or_all_with_redraw_styles) {
  WNDCLASSA wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = usertest::LoggedProc;
  wc.lpszClassName = "Redraws";
  ASSERT_NE(RegisterClassA(&wc), 0);
  struct Case {
    const char* cls;
    RECT expected;
  };
  const Case cases[] = {{"Window", {10, 0, 20, 10}}, {"Redraws", {0, 0, 20, 10}}};
  for (const Case& c : cases) {
    HWND w = Make(c.cls, "w", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10, nullptr);
    StandinPump();
    TheLog().clear();
    SetWindowPos(w, nullptr, 0, 0, 20, 10, SWP_NOMOVE | SWP_NOZORDER);
    RECT update;
    EXPECT_TRUE(GetUpdateRect(w, &update, FALSE));
    EXPECT_TRUE(EqualRect(&update, &c.expected)) << c.cls << " " << update.left << "," << update.right;
    EXPECT_EQ(TheLog().count(w, WM_SIZE), 1);
    EXPECT_EQ(TheLog().count(w, WM_MOVE), 0);
    DestroyWindow(w);
  }
}

}  // namespace

namespace {

TEST_F(PaintingTest, clipsiblings_keeps_a_lower_child_off_an_upper_one) {
  for (DWORD clip : {0L, WS_CLIPSIBLINGS}) {
    HWND parent = Make("Window", "parent", WS_POPUP | WS_VISIBLE, 0, 0, 8, 1, nullptr);
    HWND lower = Make("Face", "lower", WS_CHILD | WS_VISIBLE | clip, 0, 0, 6, 1, parent);
    HWND upper = Make("Bare", "upper", WS_CHILD | WS_VISIBLE, 3, 0, 5, 1, parent);
    StandinPump();
    EXPECT_EQ(GetWindow(lower, GW_HWNDPREV), upper);
    // The bare upper child never erases; mark what it shows in the window colour.
    HDC screen = GetDC(nullptr);
    RECT mark{3, 0, 8, 1};
    HBRUSH window = CreateSolidBrush(hvtest::SchemeColor(COLOR_WINDOW));
    FillRect(screen, &mark, window);
    DeleteObject(window);
    ReleaseDC(nullptr, screen);
    InvalidateRect(lower, nullptr, TRUE);
    StandinPump();
    EXPECT_PICTURE(nullptr, 0, 0, legend, clip ? "FFFWWWWW" : "FFFFFFWW") << "clip " << clip;
    DestroyWindow(parent);
  }
}

}  // namespace

namespace {

TEST_F(PaintingTest, clipchildren_keeps_the_parents_paint_off_its_children) {
  for (DWORD clip : {0L, WS_CLIPCHILDREN}) {
    HWND parent = Make("Window", "parent", WS_POPUP | WS_VISIBLE | clip, 0, 0, 6, 1, nullptr);
    ASSERT_NE(Make("Bare", "child", WS_CHILD | WS_VISIBLE, 2, 0, 2, 1, parent), nullptr);
    StandinPump();
    HDC screen = GetDC(nullptr);
    RECT r{2, 0, 4, 1};
    HBRUSH face = CreateSolidBrush(hvtest::SchemeColor(COLOR_BTNFACE));
    FillRect(screen, &r, face);  // what the child shows, since it never paints
    ReleaseDC(nullptr, screen);
    // The parent paints itself over: with WS_CLIPCHILDREN the child's pixels stay.
    HDC dc = GetDC(parent);
    RECT all{0, 0, 6, 1};
    HBRUSH window = CreateSolidBrush(hvtest::SchemeColor(COLOR_WINDOW));
    FillRect(dc, &all, window);
    ReleaseDC(parent, dc);
    DeleteObject(face);
    DeleteObject(window);
    EXPECT_PICTURE(nullptr, 0, 0, legend, clip ? "WWFFWW" : "WWWWWW") << "clip " << clip;
    DestroyWindow(parent);
  }
}

}  // namespace
