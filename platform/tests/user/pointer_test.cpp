// The pointer: confinement with ClipCursor for every way the cursor moves, and the shape as
// SetCursor and WM_SETCURSOR decide it.
#include "message_log.h"

#include <desktop_test.h>
#include <gtest/gtest.h>

using usertest::TheLog;

namespace {

class PointerTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    WNDCLASSA wc{};
    wc.lpfnWndProc = usertest::LoggedProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "Bare";  // no class cursor
    ASSERT_NE(RegisterClassA(&wc), 0);
    wc.hCursor = LoadCursorA(nullptr, IDC_CROSS);
    wc.lpszClassName = "Crossed";
    ASSERT_NE(RegisterClassA(&wc), 0);
    top = CreateWindowExA(0, "Bare", "top", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100, nullptr, nullptr,
                          GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(top);
    StandinPump();
    TheLog().clear();
  }
  void TearDown() override {
    TheLog().hook = nullptr;
    DestroyWindow(top);
    ClipCursor(nullptr);
    DesktopTest::TearDown();
  }
  static POINT Cursor() {
    POINT p{};
    GetCursorPos(&p);
    return p;
  }
  // The client x and y of the last WM_MOUSEMOVE that reached `hwnd`.
  static POINT LastMove(HWND hwnd) {
    POINT p{-999, -999};
    for (const usertest::Entry& e : TheLog().entries)
      if (e.hwnd == hwnd && e.msg == WM_MOUSEMOVE) p = POINT{static_cast<short>(LOWORD(e.lp)), static_cast<short>(HIWORD(e.lp))};
    return p;
  }
  HWND top = nullptr;
};

TEST_F(PointerTest, clip_pulls_the_pointer_in_and_is_cut_to_the_screen) {
  SetCursorPos(10, 10);
  RECT clip{100, 100, 150, 120};
  ASSERT_TRUE(ClipCursor(&clip));
  EXPECT_EQ(Cursor().x, 100);
  EXPECT_EQ(Cursor().y, 100);
  // Partly off the screen: only the part on it confines.
  RECT wide{-50, 700, 30, 900};
  ClipCursor(&wide);
  RECT got{};
  GetClipCursor(&got);
  EXPECT_EQ(got.left, 0);
  EXPECT_EQ(got.top, 700);
  EXPECT_EQ(got.right, 30);
  EXPECT_EQ(got.bottom, 768);
  EXPECT_EQ(Cursor().x, 29);  // right and bottom are outside the rectangle
  EXPECT_EQ(Cursor().y, 700);
  ClipCursor(nullptr);
  GetClipCursor(&got);
  EXPECT_EQ(got.right, GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(got.bottom, GetSystemMetrics(SM_CYSCREEN));
  StandinPump();
}

// A drag confined to the client area: every kind of move lands on its edge, and the window
// holding the capture sees the clamped place.
TEST_F(PointerTest, confined_moves_of_every_kind_reach_the_capture_at_the_edge) {
  SetCursorPos(150, 150);
  StandinPump();
  SetCapture(top);
  RECT client{100, 100, 300, 200};
  ClipCursor(&client);
  TheLog().clear();

  mouse_event(MOUSEEVENTF_MOVE, 500, 0, 0, 0);  // relative
  StandinPump();
  EXPECT_EQ(LastMove(top).x, 199);
  EXPECT_EQ(LastMove(top).y, 50);

  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;  // normalised: the screen's origin
  ASSERT_EQ(SendInput(1, &in, sizeof in), 1u);
  StandinPump();
  EXPECT_EQ(LastMove(top).x, 0);
  EXPECT_EQ(LastMove(top).y, 0);

  SetCursorPos(1000, 700);
  StandinPump();
  EXPECT_EQ(LastMove(top).x, 199);
  EXPECT_EQ(LastMove(top).y, 99);
  ReleaseCapture();
}

// Without a class cursor the default WM_SETCURSOR leaves the shape alone, so the one a window
// sets on WM_MOUSEMOVE stays; a class cursor is put back on every move.
TEST_F(PointerTest, a_window_without_class_cursor_keeps_the_shape_it_set) {
  HWND crossed = CreateWindowExA(0, "Crossed", "crossed", WS_POPUP | WS_VISIBLE, 400, 100, 50, 50, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
  StandinPump();
  HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT);
  int sets = 0;
  TheLog().hook = [&](HWND, UINT msg, WPARAM, LPARAM, LRESULT* r) {
    if (msg != WM_MOUSEMOVE || sets++ > 0) return false;
    SetCursor(wait);  // on the first move only
    *r = 0;
    return true;
  };
  SetCursorPos(150, 150);
  StandinPump();
  EXPECT_EQ(GetCursor(), wait);
  SetCursorPos(160, 150);
  StandinPump();
  EXPECT_EQ(sets, 2);
  EXPECT_EQ(GetCursor(), wait);

  sets = 0;
  SetCursorPos(410, 110);
  StandinPump();
  EXPECT_EQ(GetCursor(), wait);
  SetCursorPos(420, 110);
  StandinPump();
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_CROSS));
  DestroyWindow(crossed);
}

TEST_F(PointerTest, a_parent_that_answers_set_cursor_decides_for_its_child) {
  HWND child = CreateWindowExA(0, "Crossed", "child", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, top, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  StandinPump();
  HCURSOR wait = LoadCursorA(nullptr, IDC_WAIT);
  HWND asked = nullptr;
  TheLog().hook = [&](HWND h, UINT msg, WPARAM wp, LPARAM lp, LRESULT* r) {
    if (h != top || msg != WM_SETCURSOR) return false;
    asked = reinterpret_cast<HWND>(wp);
    EXPECT_EQ(LOWORD(lp), HTCLIENT);
    EXPECT_EQ(HIWORD(lp), WM_MOUSEMOVE);
    SetCursor(wait);
    *r = TRUE;
    return true;
  };
  SetCursorPos(120, 120);
  StandinPump();
  EXPECT_EQ(asked, child);
  EXPECT_EQ(GetCursor(), wait);
  DestroyWindow(child);
}

// The parent's default answer leaves the shape to the child: a parent's class cursor does not
// cover the children in it.
TEST_F(PointerTest, a_parent_with_a_class_cursor_leaves_its_child_its_own) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = usertest::LoggedProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = "Arrowed";
  ASSERT_NE(RegisterClassA(&wc), 0);
  HWND parent = CreateWindowExA(0, "Arrowed", "parent", WS_POPUP | WS_VISIBLE, 400, 100, 100, 100, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr);
  HWND crossed = CreateWindowExA(0, "Crossed", "crossed", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, parent, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
  HWND bare = CreateWindowExA(0, "Bare", "bare", WS_CHILD | WS_VISIBLE, 50, 0, 50, 50, parent, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  StandinPump();
  SetCursorPos(410, 110);
  StandinPump();
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_CROSS));
  SetCursorPos(460, 110);  // no class cursor: the shape stays as it was
  StandinPump();
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_CROSS));
  SetCursorPos(410, 160);  // the parent's own client area
  StandinPump();
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
  DestroyWindow(bare);
  DestroyWindow(crossed);
  DestroyWindow(parent);
}

TEST_F(PointerTest, no_set_cursor_reaches_a_window_while_another_holds_the_capture) {
  HWND crossed = CreateWindowExA(0, "Crossed", "crossed", WS_POPUP | WS_VISIBLE, 400, 100, 50, 50, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
  StandinPump();
  HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  EXPECT_EQ(SetCursor(arrow), nullptr);  // the previous shape: none yet
  SetCapture(top);
  TheLog().clear();
  SetCursorPos(410, 110);
  StandinPump();
  EXPECT_EQ(TheLog().count(crossed, WM_SETCURSOR), 0);
  EXPECT_EQ(TheLog().count(top, WM_SETCURSOR), 0);
  EXPECT_EQ(TheLog().count(top, WM_MOUSEMOVE), 1);
  EXPECT_EQ(GetCursor(), arrow);
  ReleaseCapture();
  EXPECT_EQ(SetCursor(nullptr), arrow);
  EXPECT_EQ(GetCursor(), nullptr);  // none shows
  DestroyWindow(crossed);
}

}  // namespace
