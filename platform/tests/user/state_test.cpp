// Focus, enabling, subclassing, extra bytes, properties, system colours and message boxes.
#include "message_log.h"

#include <desktop_test.h>
#include <scheme.h>
#include <gtest/gtest.h>

#include <functional>

using usertest::TheLog;

namespace {

class StateTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    ASSERT_NE(usertest::RegisterLogged("Logged", 0, nullptr, 8), 0);
    top = Make("top", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr);
    ASSERT_TRUE(top);
    StandinPump();
    TheLog().clear();
    TheLog().ignored = {WM_PAINT, WM_ERASEBKGND, WM_NCPAINT, WM_GETTEXT, WM_GETTEXTLENGTH};
  }
  void TearDown() override {
    DestroyWindow(top);
    DesktopTest::TearDown();
  }
  HWND Make(const char* name, DWORD style, HWND parent) {
    return CreateWindowExA(0, "Logged", name, style, 10, 10, 100, 80, parent, nullptr, GetModuleHandleA(nullptr),
                           nullptr);
  }
  HWND top = nullptr;
  using Names = std::vector<std::string>;
};

TEST_F(StateTest, focus_moves_with_kill_and_set_messages) {
  HWND a = Make("a", WS_CHILD | WS_VISIBLE, top);
  HWND b = Make("b", WS_CHILD | WS_VISIBLE, top);
  TheLog().clear();
  EXPECT_EQ(SetFocus(a), top);
  EXPECT_EQ(SetFocus(b), a);
  EXPECT_EQ(SetFocus(b), b);  // no messages when nothing changes
  EXPECT_EQ(TheLog().names(), (Names{"top:WM_KILLFOCUS", "a:WM_SETFOCUS", "a:WM_KILLFOCUS", "b:WM_SETFOCUS"}));
  EXPECT_EQ(reinterpret_cast<HWND>(TheLog().entries[2].wp), b);
  EXPECT_EQ(reinterpret_cast<HWND>(TheLog().entries[3].wp), a);
  ShowWindow(b, SW_HIDE);  // a hidden child hands the focus to its parent
  EXPECT_EQ(GetFocus(), top);
  DestroyWindow(a);
  DestroyWindow(b);
}

TEST_F(StateTest, disabling_sends_enable_and_drops_the_focus) {
  HWND a = Make("a", WS_CHILD | WS_VISIBLE, top);
  SetFocus(a);
  TheLog().clear();
  EXPECT_FALSE(EnableWindow(a, FALSE));
  EXPECT_TRUE(EnableWindow(a, FALSE));  // already disabled: modes cancelled, no WM_ENABLE
  EXPECT_FALSE(IsWindowEnabled(a));
  EXPECT_EQ(GetFocus(), nullptr);
  EXPECT_TRUE(EnableWindow(a, TRUE));
  EXPECT_EQ(TheLog().names(), (Names{"a:WM_CANCELMODE", "a:WM_KILLFOCUS", "a:WM_ENABLE",
                                     "a:WM_CANCELMODE", "a:WM_ENABLE"}));
  EXPECT_EQ(TheLog().entries[2].wp, static_cast<WPARAM>(FALSE));
  EXPECT_EQ(TheLog().entries[4].wp, static_cast<WPARAM>(TRUE));
  DestroyWindow(a);
}

WNDPROC previous = nullptr;
LRESULT CALLBACK Subclass(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_USER) return 42;
  return CallWindowProcA(previous, hwnd, msg, wp, lp);
}

TEST_F(StateTest, subclassing_through_gwl_wndproc) {
  previous = reinterpret_cast<WNDPROC>(SetWindowLongA(top, GWL_WNDPROC, reinterpret_cast<LONG>(Subclass)));
  EXPECT_EQ(previous, usertest::LoggedProc);
  EXPECT_EQ(SendMessageA(top, WM_USER, 0, 0), 42);
  EXPECT_EQ(TheLog().count(top, WM_USER), 0);
  SendMessageA(top, WM_USER + 1, 0, 0);
  EXPECT_EQ(TheLog().count(top, WM_USER + 1), 1);  // passed on to the original
  SetWindowLongA(top, GWL_WNDPROC, reinterpret_cast<LONG>(previous));
  EXPECT_EQ(SendMessageA(top, WM_USER, 0, 0), 0);
  EXPECT_EQ(GetClassLongA(top, GCL_WNDPROC), reinterpret_cast<DWORD>(usertest::LoggedProc));
}

TEST_F(StateTest, extra_bytes_are_bounds_checked) {
  expectedMisuse = 2;
  EXPECT_EQ(SetWindowLongA(top, 4, 0x12345678), 0);
  EXPECT_EQ(GetWindowLongA(top, 4), 0x12345678);
  EXPECT_EQ(GetWindowWord(top, 6), 0x1234);
  EXPECT_EQ(SetWindowWord(top, 0, 7), 0);
  EXPECT_EQ(GetWindowLongA(top, 0), 7);
  SetLastError(0);
  EXPECT_EQ(GetWindowLongA(top, 5), 0);  // 5..8 runs past the 8 bytes
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
  EXPECT_EQ(SetWindowWord(top, 8, 1), 0);
  EXPECT_EQ(StandinMisuseCount(), 2);
  SetWindowLongA(top, GWL_USERDATA, 99);
  EXPECT_EQ(GetWindowLongA(top, GWL_USERDATA), 99);
}

// A window that is no control keeps no font: the default answer to WM_GETFONT is null, even
// after WM_SETFONT, which the default processing ignores.
TEST_F(StateTest, default_processing_has_no_font_to_give) {
  EXPECT_EQ(SendMessageA(top, WM_GETFONT, 0, 0), 0);
  EXPECT_EQ(SendMessageA(top, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(ANSI_VAR_FONT)), TRUE), 0);
  EXPECT_EQ(SendMessageA(top, WM_GETFONT, 0, 0), 0);
  EXPECT_EQ(DefWindowProcA(top, WM_GETFONT, 0, 0), 0);
}

TEST_F(StateTest, properties_by_string_and_atom) {
  EXPECT_TRUE(SetPropA(top, "Tip", reinterpret_cast<HANDLE>(5)));
  EXPECT_TRUE(SetPropA(top, MAKEINTATOM(10000), reinterpret_cast<HANDLE>(6)));
  EXPECT_EQ(GetPropA(top, "TIP"), reinterpret_cast<HANDLE>(5));
  EXPECT_EQ(GetPropA(top, MAKEINTATOM(GlobalFindAtomA("tip"))), reinterpret_cast<HANDLE>(5));
  EXPECT_EQ(GetPropA(top, MAKEINTATOM(10000)), reinterpret_cast<HANDLE>(6));
  EXPECT_EQ(RemovePropA(top, "Tip"), reinterpret_cast<HANDLE>(5));
  EXPECT_EQ(GetPropA(top, "Tip"), nullptr);
  EXPECT_EQ(GlobalFindAtomA("Tip"), 0);  // the property held the only reference
}

TEST_F(StateTest, set_sys_colors_broadcasts_to_top_level_windows) {
  HWND child = Make("child", WS_CHILD | WS_VISIBLE, top);
  HWND popup = Make("popup", WS_POPUP, nullptr);
  TheLog().clear();
  INT index = COLOR_BTNFACE;
  COLORREF color = RGB(1, 2, 3);
  EXPECT_TRUE(SetSysColors(1, &index, &color));
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(1, 2, 3));
  EXPECT_EQ(TheLog().count(top, WM_SYSCOLORCHANGE), 1);
  EXPECT_EQ(TheLog().count(popup, WM_SYSCOLORCHANGE), 1);
  EXPECT_EQ(TheLog().count(child, WM_SYSCOLORCHANGE), 0);
  LOGBRUSH lb;
  GetObjectA(GetSysColorBrush(COLOR_BTNFACE), sizeof lb, &lb);
  EXPECT_EQ(lb.lbColor, RGB(1, 2, 3));
  EXPECT_TRUE(GetUpdateRect(top, nullptr, FALSE));  // everything repaints in the new colours
  StandinPump();
  DestroyWindow(popup);
}

TEST_F(StateTest, frames_and_metrics_agree) {
  RECT r{0, 0, 200, 50};
  AdjustWindowRectEx(&r, WS_CAPTION | WS_THICKFRAME, FALSE, 0);
  int frame = GetSystemMetrics(SM_CXFRAME);
  EXPECT_EQ(r.left, -frame);
  EXPECT_EQ(r.top, -frame - GetSystemMetrics(SM_CYCAPTION));
  HWND w = CreateWindowExA(0, "Logged", "w", WS_POPUP | WS_CAPTION | WS_THICKFRAME, 0, 0, r.right - r.left,
                           r.bottom - r.top, nullptr, nullptr, nullptr, nullptr);
  RECT client;
  GetClientRect(w, &client);
  EXPECT_EQ(client.right, 200);
  EXPECT_EQ(client.bottom, 50);
  struct Case {
    POINT pt;
    LRESULT code;
  };
  const Case cases[] = {{{50, 2}, HTTOP}, {{1, 1}, HTTOPLEFT}, {{50, 10}, HTCAPTION}, {{50, 40}, HTCLIENT}, {{2, 40}, HTLEFT}, {{500, 500}, HTNOWHERE}};
  for (const Case& c : cases)
    EXPECT_EQ(SendMessageA(w, WM_NCHITTEST, 0, MAKELPARAM(c.pt.x, c.pt.y)), c.code) << c.pt.x << "," << c.pt.y;
  DestroyWindow(w);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
}

int boxes = 0;
int CountingBox(HWND, LPCSTR text, LPCSTR caption, UINT type) {
  ++boxes;
  EXPECT_STREQ(text, "Body");
  EXPECT_STREQ(caption, "Title");
  return (type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDCANCEL;
}

TEST_F(StateTest, message_boxes_are_answered_by_the_hook) {
  boxes = 0;
  StandinSetMessageBoxHook(CountingBox);
  EXPECT_EQ(MessageBoxA(top, "Body", "Title", MB_YESNO), IDNO);
  EXPECT_EQ(boxes, 1);
  StandinSetMessageBoxHook(nullptr);
  EXPECT_EQ(MessageBoxA(nullptr, "printed", "Default", MB_OK), IDOK);
}

}  // namespace

namespace {

TEST_F(StateTest, owned_popups_stay_above_their_owner) {
  HWND owned = Make("owned", WS_POPUP | WS_VISIBLE, top);
  HWND other = Make("other", WS_POPUP | WS_VISIBLE, nullptr);
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), other);
  SetWindowPos(top, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetTopWindow(nullptr), owned);
  EXPECT_EQ(GetWindow(owned, GW_HWNDNEXT), top);
  EXPECT_EQ(GetWindow(top, GW_HWNDNEXT), other);
  SetWindowPos(other, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_TRUE(GetWindowLongA(other, GWL_EXSTYLE) & WS_EX_TOPMOST);
  SetWindowPos(top, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(GetTopWindow(nullptr), other);  // a topmost window stays above
  DestroyWindow(other);
  DestroyWindow(owned);
}

// SWP_NOACTIVATE: "If this flag is not set, the window is activated" -- by a move or a size
// alone as well, and a hidden window too; with the flag, or while hiding, nothing changes.
TEST_F(StateTest, placing_without_no_activate_activates_the_window) {
  struct Case {
    const char* what;
    DWORD style;
    UINT flags;
    bool activates;
  } cases[] = {
      {"hidden, sized", WS_POPUP, SWP_NOMOVE | SWP_NOZORDER, true},
      {"visible, moved", WS_POPUP | WS_VISIBLE, SWP_NOSIZE | SWP_NOZORDER, true},
      {"hidden, sized, no activation", WS_POPUP, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE, false},
      {"shown, no activation", WS_POPUP, SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW | SWP_NOACTIVATE,
       false},
      {"hidden away", WS_POPUP | WS_VISIBLE, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_HIDEWINDOW,
       false},
      {"disabled", WS_POPUP | WS_DISABLED, SWP_NOMOVE | SWP_NOZORDER, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HWND popup = Make("popup", c.style, top);
    SetActiveWindow(top);
    ASSERT_EQ(GetActiveWindow(), top);
    SetWindowPos(popup, nullptr, 20, 20, 60, 30, c.flags);
    EXPECT_EQ(GetActiveWindow(), c.activates ? popup : top);
    DestroyWindow(popup);
  }
}

}  // namespace

namespace {

TEST_F(StateTest, screen_size_follows_the_framebuffer_and_repaints) {
  hvtest::UseDistinctScheme();
  StandinPump();
  ASSERT_TRUE(StandinSetScreenSize(640, 480));
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 480);
  RECT r;
  GetWindowRect(GetDesktopWindow(), &r);
  EXPECT_EQ(r.right, 640);
  EXPECT_GT(StandinPump(), 0);
  hvtest::Legend legend{{'B', hvtest::SchemeColor(COLOR_BACKGROUND)}};
  EXPECT_PICTURE(nullptr, 630, 470, legend, "BBBB");
}

// A store outside the extra bytes stores nothing and is one misuse, not a read and a write.
TEST_F(StateTest, a_store_outside_the_extra_bytes_is_one_misuse) {
  const struct {
    const char* call;
    std::function<DWORD()> store;
  } cases[] = {
      {"SetWindowLongA", [&] { return static_cast<DWORD>(SetWindowLongA(top, 6, 1)); }},
      {"SetWindowWord", [&] { return static_cast<DWORD>(SetWindowWord(top, 7, 1)); }},
      {"SetClassLongA", [&] { return SetClassLongA(top, 0, 1); }},
      {"SetClassWord", [&] { return static_cast<DWORD>(SetClassWord(top, 0, 1)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    const int before = StandinMisuseCount();
    SetLastError(0);
    EXPECT_EQ(c.store(), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
    EXPECT_EQ(StandinMisuseCount(), before + 1);
  }
  EXPECT_EQ(GetWindowLongA(top, 4), 0);  // the bytes that fit stayed as they were
  expectedMisuse = 4;
}

TEST_F(StateTest, class_longs_and_class_extra_bytes) {
  expectedMisuse = 1;
  DWORD old = SetClassLongA(top, GCL_HBRBACKGROUND, COLOR_BTNFACE + 1);
  EXPECT_EQ(old, 0u);
  EXPECT_EQ(GetClassLongA(top, GCL_HBRBACKGROUND), static_cast<DWORD>(COLOR_BTNFACE + 1));
  EXPECT_EQ(GetClassLongA(top, GCL_CBWNDEXTRA), 8u);
  EXPECT_EQ(GetClassLongA(top, GCL_HMODULE), reinterpret_cast<DWORD>(GetModuleHandleA(nullptr)));
  EXPECT_EQ(GetClassLongA(top, 0), 0u);  // the class has no extra bytes
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
}

}  // namespace

namespace {

TEST_F(StateTest, caption_double_click_maximises_and_restores_and_alt_f4_closes) {
  RECT normal;
  GetWindowRect(top, &normal);
  SendMessageA(top, WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
  EXPECT_TRUE(IsZoomed(top));
  RECT r;
  GetWindowRect(top, &r);
  int frame = GetSystemMetrics(SM_CXFRAME);
  EXPECT_EQ(r.left, -frame);
  EXPECT_EQ(r.right, GetSystemMetrics(SM_CXSCREEN) + frame);
  EXPECT_EQ(TheLog().entries.back().msg, static_cast<UINT>(WM_SIZE));  // after WM_MOVE
  SendMessageA(top, WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
  EXPECT_FALSE(IsZoomed(top));
  GetWindowRect(top, &r);
  EXPECT_TRUE(EqualRect(&r, &normal));
  SetFocus(top);
  keybd_event(VK_MENU, 0x38, 0, 0);
  keybd_event(VK_F4, 0x3E, 0, 0);
  keybd_event(VK_F4, 0x3E, KEYEVENTF_KEYUP, 0);
  keybd_event(VK_MENU, 0x38, KEYEVENTF_KEYUP, 0);
  StandinPump();
  EXPECT_FALSE(IsWindow(top));
  EXPECT_GE(TheLog().count(top, WM_CLOSE), 1);
}

}  // namespace
