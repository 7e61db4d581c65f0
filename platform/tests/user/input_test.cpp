// Mouse input as Windows routes it: hit testing, capture, confinement, double clicks, cursors.
#include "message_log.h"

#include <desktop_test.h>
#include <gtest/gtest.h>

using usertest::TheLog;

namespace {

// Injects mouse and keyboard events into a simulated desktop and checks which window hears which
// message, and in what order. Injected events wait in the queue until a test pumps it; dispatching
// then runs the logged window procedure, whose record is read back as "window:message" names. The
// log is shared by all windows and tests, so each test clears it after its own setup and before
// the input it measures. Most expectations are exact lists, and a message type that would clutter
// them is put on the log's ignore list first.
class InputTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    // With virtual time, the delay between two clicks is what a test passes to StandinAdvanceTime,
    // not how fast the machine runs.
    SYSTEMTIME start{2024, 3, 0, 15, 9, 30, 0, 0};
    StandinUseVirtualTime(&start);
    ASSERT_NE(usertest::RegisterLogged("Logged", CS_DBLCLKS), 0);
    // "Single" shares the logged procedure but leaves out CS_DBLCLKS, so a double click on it must
    // arrive as two plain presses.
    WNDCLASSA wc{};
    wc.lpfnWndProc = usertest::LoggedProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "Single";
    ASSERT_NE(RegisterClassA(&wc), 0);
    top = CreateWindowExA(0, "Logged", "top", WS_POPUP | WS_VISIBLE, 100, 100, 200, 100, nullptr, nullptr,
                          GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(top);
    // Creation and first paint are pumped out before the log is cleared; otherwise they would head
    // the first list a test compares.
    StandinPump();
    TheLog().clear();
    // Clearing the log leaves this list in place, so it holds for the whole test unless the test
    // changes it.
    TheLog().ignored = {WM_SETCURSOR, WM_NCHITTEST, WM_PAINT, WM_ERASEBKGND, WM_NCPAINT};
  }
  void TearDown() override {
    DestroyWindow(top);
    // The clip belongs to the whole desktop, so it is lifted here even if a test returned early
    // from a failed ASSERT.
    ClipCursor(nullptr);
    DesktopTest::TearDown();
  }
  HWND Child(const char* cls, const char* name, int x, int y, int cx, int cy) {
    return CreateWindowExA(0, cls, name, WS_CHILD | WS_VISIBLE, x, y, cx, cy, top, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
  }
  // Takes screen coordinates and only queues the events. Two calls without a pump between them put
  // both clicks in the queue, as the double click test needs.
  void Click(int x, int y) {
    SetCursorPos(x, y);
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
  }
  // Dispatches what is queued, then returns the names logged since the last clear and empties the
  // log, so successive calls never report a message twice.
  std::vector<std::string> Pumped() {
    StandinPump();
    auto names = TheLog().names();
    TheLog().clear();
    return names;
  }
  HWND top = nullptr;
  using Names = std::vector<std::string>;
};

TEST_F(InputTest, clicks_reach_the_window_under_the_cursor_in_client_coordinates) {
  HWND child = Child("Logged", "child", 10, 10, 50, 30);
  StandinPump();
  TheLog().clear();
  // The child starts at screen (110, 110), as top has no border, so this point is (5, 10) in its
  // client area.
  Click(115, 120);
  // A child is never the active window: its press asks it (and through it the parent) to
  // activate even inside the active top-level window, after the parent was told.
  EXPECT_EQ(Pumped(), (Names{"child:WM_MOUSEMOVE", "top:WM_PARENTNOTIFY", "child:WM_MOUSEACTIVATE",
                             "top:WM_MOUSEACTIVATE", "child:WM_LBUTTONDOWN", "child:WM_LBUTTONUP"}));
  SetCursorPos(115, 120);
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  MSG msg;
  // Messages are removed but not dispatched, so msg keeps the fields to check. The loop also ends
  // on an empty queue, and the next check then fails instead of hanging.
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message != WM_LBUTTONDBLCLK) {
  }
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_LBUTTONDBLCLK));
  EXPECT_EQ(msg.hwnd, child);
  EXPECT_EQ(msg.lParam, MAKELPARAM(5, 10));
  EXPECT_EQ(msg.wParam, static_cast<WPARAM>(MK_LBUTTON));
  EXPECT_EQ(msg.pt.x, 115);
  mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
  StandinPump();
  DestroyWindow(child);
}

TEST_F(InputTest, double_clicks_need_the_time_the_box_the_window_and_the_class_style) {
  HWND single = Child("Single", "single", 100, 0, 100, 100);
  struct Case {
    const char* name;
    // Milliseconds between the clicks, and how far the second lands from the first. x0 is a screen
    // x: 110 falls on top itself, 250 on the "Single" child, which covers 200 to 299.
    DWORD wait;
    int dx, dy;
    int x0;
    bool dbl;
  };
  // Both limits are inclusive: a second click exactly at the time limit and half a box away still
  // counts, while one millisecond or one pixel more does not. With a box 4 wide, half is 2, so 2
  // passes and 3 fails.
  UINT limit = GetDoubleClickTime();
  int half = GetSystemMetrics(SM_CXDOUBLECLK) / 2;
  const Case cases[] = {
      {"within time and box", limit, half, half, 110, true},
      {"too late", limit + 1, 0, 0, 110, false},
      {"outside the box", 0, half + 1, 0, 110, false},
      {"class without CS_DBLCLKS", 0, 0, 0, 250, false},
  };
  for (const Case& c : cases) {
    // Both clicks are queued before anything is read, so the result has to depend on when each was
    // made, not on when it is dispatched.
    Click(c.x0, 150);
    StandinAdvanceTime(c.wait);
    Click(c.x0 + c.dx, 150 + c.dy);
    Names names = Pumped();
    int dbl = static_cast<int>(std::count_if(names.begin(), names.end(), [](const std::string& n) {
      return n.find("WM_LBUTTONDBLCLK") != std::string::npos;
    }));
    EXPECT_EQ(dbl, c.dbl ? 1 : 0) << c.name;
    // Without this gap the next case's first click, at the same spot, could pair with this case's
    // last one.
    StandinAdvanceTime(1000);  // the next case starts afresh
  }
  DestroyWindow(single);
}

LRESULT CALLBACK TransparentProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCHITTEST) return HTTRANSPARENT;
  return usertest::LoggedProc(hwnd, msg, wp, lp);
}

TEST_F(InputTest, a_transparent_window_passes_the_mouse_to_the_window_beneath) {
  HWND below = Child("Logged", "below", 0, 0, 100, 100);
  HWND glass = Child("Logged", "glass", 0, 0, 50, 50);
  // The newer child lies on top, so glass would take the click if its procedure did not answer
  // HTTRANSPARENT. Everything else still reaches the log.
  SetWindowLongA(glass, GWL_WNDPROC, reinterpret_cast<LONG>(TransparentProc));
  EXPECT_EQ(WindowFromPoint(POINT{110, 110}), below);
  // ChildWindowFromPoint goes by rectangles and sends no hit test, so it still finds glass, unlike
  // WindowFromPoint above.
  EXPECT_EQ(ChildWindowFromPoint(top, POINT{10, 10}), glass);
  TheLog().clear();
  Click(110, 110);
  EXPECT_EQ(Pumped(), (Names{"below:WM_MOUSEMOVE", "top:WM_PARENTNOTIFY", "below:WM_MOUSEACTIVATE",
                             "top:WM_MOUSEACTIVATE", "below:WM_LBUTTONDOWN", "below:WM_LBUTTONUP"}));
  DestroyWindow(glass);
  DestroyWindow(below);
}

TEST_F(InputTest, capture_takes_every_mouse_message_until_released) {
  HWND other = CreateWindowExA(0, "Logged", "other", WS_POPUP | WS_VISIBLE, 400, 100, 50, 50, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  StandinPump();
  TheLog().clear();
  SetCapture(top);
  EXPECT_EQ(GetCapture(), top);
  SetCursorPos(410, 110);
  MSG msg;
  // The move is taken off the queue without being dispatched, so the log below holds just the
  // WM_CAPTURECHANGED sent by SetCapture.
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, top);
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_MOUSEMOVE));
  // The cursor is over other, yet the point is relative to the capturing window: 410 - 100 = 310,
  // beyond top's width of 200.
  EXPECT_EQ(msg.lParam, MAKELPARAM(310, 10));
  EXPECT_EQ(SetCapture(other), top);
  EXPECT_EQ(TheLog().names(), (Names{"top:WM_CAPTURECHANGED"}));
  EXPECT_EQ(reinterpret_cast<HWND>(TheLog().entries[0].lp), other);
  ReleaseCapture();
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(TheLog().count(other, WM_CAPTURECHANGED), 1);
  DestroyWindow(other);
}

TEST_F(InputTest, clip_cursor_confines_the_pointer) {
  RECT clip{100, 100, 150, 120};
  ClipCursor(&clip);
  RECT got;
  GetClipCursor(&got);
  EXPECT_TRUE(EqualRect(&got, &clip));
  SetCursorPos(0, 500);
  POINT p;
  GetCursorPos(&p);
  // The clip's right and bottom edges are exclusive: (0, 500) stops at (100, 119), and the move
  // below from there to (200, 19) stops at (149, 100).
  EXPECT_EQ(p.x, 100);
  EXPECT_EQ(p.y, 119);
  mouse_event(MOUSEEVENTF_MOVE, 100, -100, 0, 0);
  GetCursorPos(&p);
  EXPECT_EQ(p.x, 149);
  EXPECT_EQ(p.y, 100);
  ClipCursor(nullptr);
  SetCursorPos(0, 500);
  GetCursorPos(&p);
  EXPECT_EQ(p.y, 500);
  StandinPump();
}

TEST_F(InputTest, setcursor_comes_before_the_message_and_sets_the_class_cursor) {
  TheLog().ignored.clear();
  // Starting from no cursor proves that the arrow found later was set while the move was handled.
  SetCursor(nullptr);
  SetCursorPos(150, 150);
  Names names = Pumped();
  EXPECT_EQ(names, (Names{"top:WM_NCHITTEST", "top:WM_SETCURSOR", "top:WM_MOUSEMOVE"}));
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
  EXPECT_NE(LoadCursorA(nullptr, IDC_IBEAM), LoadCursorA(nullptr, IDC_ARROW));
  EXPECT_EQ(LoadCursorA(nullptr, IDC_WAIT), LoadCursorA(nullptr, IDC_WAIT));
}

// A press on a child: the parent is told first, then the child asked whether it activates (it
// passes the question on), then the cursor is set. The active window's own client is not asked.
TEST_F(InputTest, a_press_notifies_the_parent_then_asks_to_activate_then_sets_the_cursor) {
  HWND child = Child("Logged", "child", 10, 10, 50, 30);
  SetActiveWindow(top);
  SetCursorPos(115, 120);
  StandinPump();
  TheLog().clear();
  // WM_SETCURSOR is left off the list this time, because its place in the order is under test.
  TheLog().ignored = {WM_NCHITTEST, WM_PAINT, WM_ERASEBKGND, WM_NCPAINT};
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  EXPECT_EQ(Pumped(), (Names{"top:WM_PARENTNOTIFY", "child:WM_MOUSEACTIVATE", "top:WM_MOUSEACTIVATE",
                             "child:WM_SETCURSOR", "top:WM_SETCURSOR", "child:WM_LBUTTONDOWN"}));
  mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
  // This point is outside the child and far from the first press, so although no virtual time has
  // passed, the next press is a plain WM_LBUTTONDOWN on top.
  SetCursorPos(180, 180);
  StandinPump();
  TheLog().clear();
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
  EXPECT_EQ(Pumped(), (Names{"top:WM_SETCURSOR", "top:WM_LBUTTONDOWN", "top:WM_SETCURSOR", "top:WM_LBUTTONUP"}));
  DestroyWindow(child);
}

TEST_F(InputTest, clicking_an_inactive_window_activates_it) {
  HWND other = CreateWindowExA(0, "Logged", "other", WS_POPUP | WS_VISIBLE, 400, 100, 50, 50, nullptr, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  // The new popup may have become active when it was created, so top is made active again to give
  // the click something to change.
  SetActiveWindow(top);
  StandinPump();
  TheLog().clear();
  TheLog().ignored.push_back(WM_WINDOWPOSCHANGING);
  TheLog().ignored.push_back(WM_WINDOWPOSCHANGED);
  TheLog().ignored.push_back(WM_MOUSEMOVE);
  TheLog().ignored.push_back(WM_LBUTTONUP);
  Click(410, 110);
  EXPECT_EQ(Pumped(), (Names{"other:WM_MOUSEACTIVATE", "top:WM_NCACTIVATE", "top:WM_ACTIVATE", "other:WM_NCACTIVATE",
                             "other:WM_ACTIVATE", "top:WM_KILLFOCUS", "other:WM_SETFOCUS", "other:WM_LBUTTONDOWN"}));
  EXPECT_EQ(GetActiveWindow(), other);
  DestroyWindow(other);
}

}  // namespace

namespace {

TEST_F(InputTest, send_input_moves_in_normalised_coordinates_and_presses) {
  INPUT in[3] = {};
  in[0].type = INPUT_MOUSE;
  // Absolute coordinates divide the screen into 65536 steps, here for 1024 x 768. Pixel 150 starts
  // at 150 * 64 = 9600, and the extra 1 lands just inside it: 9601 / 64 is still 150 after
  // truncation.
  in[0].mi.dx = 150 * 65536 / 1024 + 1;
  in[0].mi.dy = 120 * 65536 / 768 + 1;
  in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  in[1].type = INPUT_MOUSE;
  in[1].mi.dwFlags = MOUSEEVENTF_RIGHTDOWN;
  in[2].type = INPUT_MOUSE;
  in[2].mi.dwFlags = MOUSEEVENTF_RIGHTUP;
  EXPECT_EQ(SendInput(3, in, sizeof(INPUT)), 3u);
  // A wrong structure size makes the call refuse the input and return 0.
  EXPECT_EQ(SendInput(1, in, sizeof(INPUT) - 1), 0u);
  POINT p;
  GetCursorPos(&p);
  EXPECT_EQ(p.x, 150);
  EXPECT_EQ(p.y, 120);
  // WM_CONTEXTMENU was not injected; default handling of the right button's release produces it.
  EXPECT_EQ(Pumped(), (Names{"top:WM_MOUSEMOVE", "top:WM_RBUTTONDOWN", "top:WM_RBUTTONUP", "top:WM_CONTEXTMENU"}));
}

TEST_F(InputTest, keys_go_to_the_focus_and_alt_makes_them_system_keys) {
  HWND child = Child("Logged", "child", 0, 0, 10, 10);
  SetFocus(child);
  StandinPump();
  TheLog().clear();
  keybd_event('X', 0x2D, 0, 0);
  keybd_event(VK_MENU, 0x38, 0, 0);
  keybd_event('X', 0x2D, 0, 0);
  keybd_event('X', 0x2D, KEYEVENTF_KEYUP, 0);
  keybd_event(VK_MENU, 0x38, KEYEVENTF_KEYUP, 0);
  // Pumping also yields character messages. They can be ignored this late because logging happens
  // on dispatch, inside Pumped.
  TheLog().ignored.push_back(WM_CHAR);
  TheLog().ignored.push_back(0x0106);  // WM_SYSCHAR
  EXPECT_EQ(Pumped(), (Names{"child:WM_KEYDOWN", "child:WM_SYSKEYDOWN", "child:WM_SYSKEYDOWN", "child:WM_SYSKEYUP",
                             "child:WM_SYSKEYUP"}));
  DestroyWindow(child);
}

}  // namespace

namespace {

TEST_F(InputTest, caption_drag_moves_frame_drag_sizes_and_the_close_box_closes) {
  HWND w = CreateWindowExA(0, "Logged", "w", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 300, 300, 200, nullptr, nullptr,
                           nullptr, nullptr);
  StandinPump();
  SetCursorPos(450, 310);  // on the caption
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  StandinPump();
  mouse_event(MOUSEEVENTF_MOVE, 30, 40, 0, 0);
  mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
  StandinPump();
  RECT r;
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, 430);
  EXPECT_EQ(r.top, 340);
  EXPECT_EQ(GetCapture(), nullptr);
  // The rectangle's right and bottom are exclusive, so the last pixel of the frame is one less.
  // This time the press, move and release are all queued before the pump, unlike the caption drag,
  // which pumps after the press.
  SetCursorPos(r.right - 1, r.bottom - 1);  // the sizing corner
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  mouse_event(MOUSEEVENTF_MOVE, 20, 10, 0, 0);
  mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
  StandinPump();
  GetWindowRect(w, &r);
  EXPECT_EQ(r.right - r.left, 320);
  EXPECT_EQ(r.bottom - r.top, 210);
  int frame = GetSystemMetrics(SM_CXFRAME);
  Click(r.right - frame - 4, r.top + frame + 5);  // the close box
  StandinPump();
  // Default handling of the close box destroys the window, so the test has nothing left to
  // destroy.
  EXPECT_FALSE(IsWindow(w));
}

}  // namespace
