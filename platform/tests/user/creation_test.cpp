// Creation and destruction: message order, refusal, handles that stay invalid, classes.
#include "message_log.h"

#include <desktop_test.h>
#include <gtest/gtest.h>

using usertest::TheLog;

namespace {

// Each test runs on a desktop with the class "Logged" newly registered, whose windows write the
// messages they receive to the shared log as "window:message". A test brings its windows to a
// starting state, clears the log, makes the one call under study and compares the names with an
// exact list, so any extra message fails it as surely as a missing one. Other tests leave the
// message order aside and check handles, class names, injected faults and registered messages
// through return values and the last error.
class CreationTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    ASSERT_NE(usertest::RegisterLogged("Logged"), 0);
    // Hit tests, cursor and text queries are kept out of the log, since they would otherwise turn
    // up inside the exact lists compared below.
    TheLog().ignored = {WM_NCHITTEST, WM_SETCURSOR, WM_GETTEXT, WM_GETTEXTLENGTH};
  }
  // The id travels in the menu argument, which Windows reads as the control id for a child but as
  // a menu handle for other windows. So a nonzero id belongs with WS_CHILD only.
  HWND Create(const char* name, DWORD style, HWND parent, int id = 0, DWORD ex = 0) {
    return CreateWindowExA(ex, "Logged", name, style, 10, 20, 200, 100, parent,
                           reinterpret_cast<HMENU>(id), GetModuleHandleA(nullptr), nullptr);
  }
  using Names = std::vector<std::string>;
};

TEST_F(CreationTest, top_level_and_child_creation_orders) {
  HWND top = Create("top", WS_OVERLAPPEDWINDOW, nullptr);
  ASSERT_TRUE(top);
  // A hidden top-level window hears of its size and place at its first showing.
  EXPECT_EQ(TheLog().names(), (Names{"top:WM_GETMINMAXINFO", "top:WM_NCCREATE", "top:WM_NCCALCSIZE",
                                     "top:WM_CREATE"}));
  TheLog().clear();
  // Inside the hidden parent a visible child is only marked visible.
  HWND child = Create("child", WS_CHILD | WS_VISIBLE, top, 7);
  ASSERT_TRUE(child);
  EXPECT_EQ(TheLog().names(),
            (Names{"child:WM_NCCREATE", "child:WM_NCCALCSIZE", "child:WM_CREATE", "child:WM_SIZE",
                   "child:WM_MOVE", "child:WM_SHOWWINDOW", "top:WM_PARENTNOTIFY"}));
  // The notification is the last name in the list above, so the last entry is the one to take
  // apart. Its wParam has the event in the low word and the child's id in the high word: WM_CREATE
  // is 1, so id 7 gives 0x00070001.
  const usertest::Entry& notify = TheLog().entries.back();
  EXPECT_EQ(notify.wp, MAKEWPARAM(WM_CREATE, 7));
  EXPECT_EQ(reinterpret_cast<HWND>(notify.lp), child);
  // The style bit belongs to the child alone, while IsWindowVisible also asks every ancestor. The
  // hidden parent makes the two answers differ until it is shown.
  EXPECT_TRUE(GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE);
  EXPECT_FALSE(IsWindowVisible(child));
  TheLog().clear();
  // SW_SHOWNA shows without activating, so no activation or focus messages follow the size and
  // place that end this list.
  ShowWindow(top, SW_SHOWNA);
  Names shown = TheLog().names();
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown[shown.size() - 3], "top:WM_WINDOWPOSCHANGED");
  EXPECT_EQ(shown[shown.size() - 2], "top:WM_SIZE");
  EXPECT_EQ(shown.back(), "top:WM_MOVE");
  EXPECT_TRUE(IsWindowVisible(child));
  TheLog().clear();
  ShowWindow(top, SW_HIDE);
  ShowWindow(top, SW_SHOWNA);
  Names again = TheLog().names();
  EXPECT_EQ(std::count(again.begin(), again.end(), "top:WM_SIZE"), 0) << "only the first showing";
  EXPECT_EQ(GetDlgItem(top, 7), child);
  EXPECT_EQ(GetDlgCtrlID(child), 7);
  EXPECT_EQ(GetParent(child), top);
  char text[16];
  EXPECT_EQ(GetWindowTextA(child, text, sizeof text), 5);
  EXPECT_STREQ(text, "child");
  DestroyWindow(top);
}

TEST_F(CreationTest, visible_top_level_is_activated_and_focused) {
  HWND top = Create("top", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr);
  ASSERT_TRUE(top);
  Names names = TheLog().names();
  // Gives the index of a name's first occurrence. An absent name gives names.size(), above every
  // real index, so it fails when it stands on the left of a comparison. Comparing in pairs leaves
  // room for other messages in between.
  auto at = [&](const char* n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
  EXPECT_LT(at("top:WM_CREATE"), at("top:WM_SHOWWINDOW"));
  EXPECT_LT(at("top:WM_WINDOWPOSCHANGED"), at("top:WM_SIZE"));
  EXPECT_LT(at("top:WM_SIZE"), at("top:WM_MOVE"));
  EXPECT_LT(at("top:WM_SHOWWINDOW"), at("top:WM_ACTIVATEAPP"));
  EXPECT_LT(at("top:WM_ACTIVATEAPP"), at("top:WM_NCACTIVATE"));
  EXPECT_LT(at("top:WM_NCACTIVATE"), at("top:WM_ACTIVATE"));
  EXPECT_LT(at("top:WM_ACTIVATE"), at("top:WM_SETFOCUS"));
  EXPECT_EQ(GetActiveWindow(), top);
  EXPECT_EQ(GetForegroundWindow(), top);
  EXPECT_EQ(GetFocus(), top);
  DestroyWindow(top);
  EXPECT_EQ(GetActiveWindow(), nullptr);
  EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(CreationTest, destruction_order_parent_first_then_children_first) {
  HWND top = Create("top", WS_OVERLAPPED, nullptr);
  HWND a = Create("a", WS_CHILD, top);
  HWND a1 = Create("a1", WS_CHILD, a);
  HWND b = Create("b", WS_CHILD, top, 0, WS_EX_NOPARENTNOTIFY);
  // A popup given a parent becomes an owned window, not a child, so it is found through GW_OWNER
  // and is destroyed before its owner hears anything.
  HWND owned = Create("owned", WS_POPUP, top);
  ASSERT_TRUE(top && a && a1 && b && owned);
  EXPECT_EQ(GetWindow(owned, GW_OWNER), top);
  TheLog().clear();
  TheLog().ignored.push_back(WM_WINDOWPOSCHANGING);
  TheLog().ignored.push_back(WM_WINDOWPOSCHANGED);
  // One call takes down all five windows. WM_DESTROY travels downwards, a before a1, and
  // WM_NCDESTROY comes back upwards, a1 before a and top last. No WM_PARENTNOTIFY appears, even
  // for a, which lacks the style that suppresses it.
  EXPECT_TRUE(DestroyWindow(top));
  // Children are listed top of the z-order first: the latest created is on top.
  EXPECT_EQ(TheLog().names(), (Names{"owned:WM_DESTROY", "owned:WM_NCDESTROY", "top:WM_DESTROY", "b:WM_DESTROY",
                                     "a:WM_DESTROY", "a1:WM_DESTROY", "b:WM_NCDESTROY", "a1:WM_NCDESTROY",
                                     "a:WM_NCDESTROY", "top:WM_NCDESTROY"}));
  for (HWND h : {top, a, a1, b, owned}) EXPECT_FALSE(IsWindow(h));
}

TEST_F(CreationTest, destroying_a_child_notifies_its_parents) {
  HWND top = Create("top", WS_OVERLAPPED, nullptr);
  HWND a = Create("a", WS_CHILD, top, 3);
  HWND a1 = Create("a1", WS_CHILD, a, 4);
  TheLog().clear();
  // Destroying a grandchild directly does notify: the message climbs from a to top before a1
  // itself hears WM_DESTROY. Both ancestors are told of id 4.
  DestroyWindow(a1);
  EXPECT_EQ(TheLog().names(),
            (Names{"a:WM_PARENTNOTIFY", "top:WM_PARENTNOTIFY", "a1:WM_DESTROY", "a1:WM_NCDESTROY"}));
  EXPECT_EQ(TheLog().entries[0].wp, MAKEWPARAM(WM_DESTROY, 4));
  DestroyWindow(top);
}

TEST_F(CreationTest, refused_creation_sends_the_destruction_messages) {
  // The two messages refuse in different ways: WM_NCCREATE with FALSE, WM_CREATE with -1. A window
  // refused at WM_NCCREATE gets no WM_DESTROY, only WM_NCDESTROY; one refused at WM_CREATE gets
  // both.
  struct Case {
    UINT refuser;
    LRESULT answer;
    Names expected;
  };
  const Case cases[] = {
      {WM_NCCREATE, FALSE, {"x:WM_NCCREATE", "x:WM_NCDESTROY"}},
      {WM_CREATE, -1, {"x:WM_NCCREATE", "x:WM_NCCALCSIZE", "x:WM_CREATE", "x:WM_DESTROY", "x:WM_NCDESTROY"}},
  };
  HWND parent = Create("parent", WS_OVERLAPPED, nullptr);
  for (const Case& c : cases) {
    TheLog().clear();
    // Returning true makes the hook's result the answer; returning false leaves the message to its
    // usual handling. The refused message is still logged, as the expected lists show.
    TheLog().hook = [&c](HWND, UINT msg, WPARAM, LPARAM, LRESULT* r) {
      if (msg != c.refuser) return false;
      *r = c.answer;
      return true;
    };
    HWND h = Create("x", WS_CHILD | WS_VISIBLE, parent);
    EXPECT_EQ(h, nullptr);
    EXPECT_EQ(TheLog().names(), c.expected) << usertest::MessageName(c.refuser);
  }
  // The hook refers to a case in the local array, so it must go before the array does.
  TheLog().hook = nullptr;
  EXPECT_EQ(GetWindow(parent, GW_CHILD), nullptr);
  DestroyWindow(parent);
}

TEST_F(CreationTest, destroyed_handle_stays_invalid_after_its_slot_is_reused) {
  HWND first = Create("first", WS_OVERLAPPED, nullptr);
  ASSERT_TRUE(DestroyWindow(first));
  HWND second = Create("second", WS_OVERLAPPED, nullptr);
  ASSERT_TRUE(second);
  EXPECT_NE(first, second);
  EXPECT_FALSE(IsWindow(first));
  EXPECT_TRUE(IsWindow(second));
  EXPECT_FALSE(DestroyWindow(first));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  // A message to the dead handle yields 0, and the count below proves it was not delivered to the
  // slot's new owner.
  EXPECT_EQ(SendMessageA(first, WM_USER, 0, 0), 0);
  EXPECT_EQ(TheLog().count(second, WM_USER), 0);
  DestroyWindow(second);
}

// Asked to, the stand-in hands a destroyed window's handle to the next window in its slot, as
// Windows may; a window that is still alive keeps its own, and a reset asks no more.
TEST_F(CreationTest, reused_handles_name_the_window_made_after) {
  StandinReuseWindowHandles(TRUE);
  HWND first = Create("first", WS_OVERLAPPED, nullptr);
  // A living window beside the freed slot shows that reuse takes only the destroyed window's
  // handle.
  HWND kept = Create("kept", WS_OVERLAPPED, nullptr);
  ASSERT_TRUE(DestroyWindow(first));
  HWND second = Create("second", WS_OVERLAPPED, nullptr);
  EXPECT_EQ(second, first);
  EXPECT_NE(second, kept);
  EXPECT_TRUE(IsWindow(kept));
  TheLog().clear();
  SendMessageA(first, WM_USER, 0, 0);
  EXPECT_EQ(TheLog().count(second, WM_USER), 1);
  DestroyWindow(second);
  DestroyWindow(kept);

  // The reset drops the window classes as well as the reuse setting, so "Logged" has to be
  // registered again before the next creation.
  StandinReset();
  ASSERT_NE(usertest::RegisterLogged("Logged"), 0);
  HWND third = Create("third", WS_OVERLAPPED, nullptr);
  ASSERT_TRUE(DestroyWindow(third));
  HWND fourth = Create("fourth", WS_OVERLAPPED, nullptr);
  EXPECT_NE(fourth, third);
  DestroyWindow(fourth);
}

TEST_F(CreationTest, classes_are_per_module_case_insensitive_and_refuse_duplicates) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "LOGGED";
  EXPECT_EQ(RegisterClassA(&wc), 0);  // "Logged" exists for this module
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
  HINSTANCE other = StandinCreateModule("OTHER.DLL");
  // The same name is accepted under another module, because a class is identified by name and
  // module together.
  wc.hInstance = other;
  ATOM atom = RegisterClassA(&wc);
  EXPECT_NE(atom, 0);
  // This window is left alive on purpose: it is what makes UnregisterClassA refuse below.
  EXPECT_FALSE(CreateWindowExA(0, "logged", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, other, nullptr) == nullptr);
  WNDCLASSA info{};
  EXPECT_TRUE(GetClassInfoA(other, "lOgGeD", &info));
  EXPECT_EQ(info.lpfnWndProc, reinterpret_cast<WNDPROC>(DefWindowProcA));
  EXPECT_FALSE(UnregisterClassA("Logged", other));  // a window of it is alive
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_HAS_WINDOWS));
  StandinReset();
  EXPECT_FALSE(GetClassInfoA(other, "Logged", &info));
  StandinDestroyModule(other);
  // A global class is found from any module.
  wc.style = CS_GLOBALCLASS;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "Shared";
  ASSERT_NE(RegisterClassA(&wc), 0);
  HWND h = CreateWindowExA(0, "SHARED", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  char name[16];
  // Lookup ignores case, but the name returned is spelt as registered, "Shared" and not "SHARED".
  // The length of 6 leaves out the terminator.
  EXPECT_EQ(GetClassNameA(h, name, sizeof name), 6);
  EXPECT_STREQ(name, "Shared");
  DestroyWindow(h);
}

TEST_F(CreationTest, injected_faults_fail_registration_and_creation) {
  // The number is how many calls pass before the failure. With 1, "ok" is created, "fails" is
  // refused and "again" succeeds, so the fault is spent after one use.
  StandinFailNext(STANDIN_FAULT_CREATEWINDOW, 1);
  HWND ok = Create("ok", WS_POPUP, nullptr);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Create("fails", WS_POPUP, nullptr), nullptr);
  HWND again = Create("again", WS_POPUP, nullptr);
  EXPECT_TRUE(again);
  DestroyWindow(ok);
  DestroyWindow(again);
  // A fault tied to a class does not wear off: both creations below fail. The class name is
  // matched without regard to case.
  StandinFailClass("logged", STANDIN_FAULT_CREATEWINDOW);
  EXPECT_EQ(Create("x", WS_POPUP, nullptr), nullptr);
  EXPECT_EQ(Create("y", WS_POPUP, nullptr), nullptr);
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.lpszClassName = "Doomed";
  StandinFailClass("DOOMED", STANDIN_FAULT_REGISTERCLASS);
  EXPECT_EQ(RegisterClassA(&wc), 0);
  // With 0 the very next registration fails, and the same call repeated then succeeds.
  StandinFailNext(STANDIN_FAULT_REGISTERCLASS, 0);
  wc.lpszClassName = "Other";
  EXPECT_EQ(RegisterClassA(&wc), 0);
  EXPECT_NE(RegisterClassA(&wc), 0);
}

TEST_F(CreationTest, registered_messages_are_shared_by_name) {
  UINT a = RegisterWindowMessageA("KQRLibraryStatus");
  // Registered messages start at 0xC000, above the WM_USER and WM_APP ranges, so they cannot
  // collide with private messages.
  EXPECT_GE(a, 0xC000u);
  EXPECT_EQ(RegisterWindowMessageA("kqrlibrarystatus"), a);
  EXPECT_NE(RegisterWindowMessageA("Another"), a);
}

}  // namespace

namespace {

TEST_F(CreationTest, showing_activates_then_paints_frame_and_background_before_changed) {
  HWND top = Create("top", WS_OVERLAPPEDWINDOW, nullptr);
  TheLog().clear();
  ShowWindow(top, SW_SHOWNORMAL);
  EXPECT_EQ(TheLog().names(),
            (Names{"top:WM_SHOWWINDOW", "top:WM_WINDOWPOSCHANGING", "top:WM_ACTIVATEAPP", "top:WM_NCACTIVATE",
                   "top:WM_ACTIVATE", "top:WM_SETFOCUS", "top:WM_NCPAINT", "top:WM_ERASEBKGND",
                   "top:WM_WINDOWPOSCHANGED", "top:WM_SIZE", "top:WM_MOVE"}));
  TheLog().clear();
  StandinPump();
  // The class has no brush, so the early erase did not happen and BeginPaint asks again.
  EXPECT_EQ(TheLog().names(), (Names{"top:WM_PAINT", "top:WM_ERASEBKGND"}));
  // A system colour stands for a brush as its index plus one, so that index 0 is not taken for no
  // brush.
  SetClassLongA(top, GCL_HBRBACKGROUND, COLOR_WINDOW + 1);
  ShowWindow(top, SW_HIDE);
  ShowWindow(top, SW_SHOW);
  // Showing the window again has already erased it with the new brush; clearing here leaves only
  // what the pump delivers.
  TheLog().clear();
  StandinPump();
  EXPECT_EQ(TheLog().names(), (Names{"top:WM_PAINT"}));  // erased already
  DestroyWindow(top);
}

}  // namespace
