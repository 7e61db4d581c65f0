// The window text goes through the window procedure: SetWindowTextA is WM_SETTEXT and returns
// its answer, GetWindowTextA is WM_GETTEXT with the buffer's size. And the module a window
// was created with, as GWL_HINSTANCE reports it.
#include "message_log.h"

#include <desktop_test.h>
#include <gtest/gtest.h>

#include <cstring>

using usertest::TheLog;

namespace {

class WindowTextTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    ASSERT_NE(usertest::RegisterLogged("Logged"), 0);
    window = CreateWindowExA(0, "Logged", "first", WS_POPUP, 0, 0, 40, 20, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    TheLog().clear();
  }
  void TearDown() override {
    DestroyWindow(window);
    DesktopTest::TearDown();
  }
  HWND window = nullptr;
};

TEST_F(WindowTextTest, default_procedure_stores_and_copies_the_text) {
  EXPECT_TRUE(SetWindowTextA(window, "Status"));
  ASSERT_EQ(TheLog().count(window, WM_SETTEXT), 1);
  EXPECT_STREQ(reinterpret_cast<LPCSTR>(TheLog().entries.back().lp), "Status");
  char text[16];
  std::memset(text, '#', sizeof text);
  EXPECT_EQ(GetWindowTextA(window, text, sizeof text), 6);
  EXPECT_STREQ(text, "Status");
  ASSERT_EQ(TheLog().count(window, WM_GETTEXT), 1);
  EXPECT_EQ(TheLog().entries.back().wp, static_cast<WPARAM>(sizeof text));
  EXPECT_EQ(GetWindowTextLengthA(window), 6);

  // A small buffer takes what fits and its terminator.
  std::memset(text, '#', sizeof text);
  EXPECT_EQ(GetWindowTextA(window, text, 4), 3);
  EXPECT_STREQ(text, "Sta");
  EXPECT_EQ(text[4], '#');

  EXPECT_TRUE(SetWindowTextA(window, ""));
  EXPECT_EQ(GetWindowTextA(window, text, sizeof text), 0);
  EXPECT_STREQ(text, "");
}

// A procedure that answers the messages itself decides both the text and the results.
TEST_F(WindowTextTest, the_procedure_answers_for_the_text) {
  TheLog().hook = [](HWND, UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
    if (msg == WM_SETTEXT) {
      *result = 0;  // refuses, storing nothing
      return true;
    }
    if (msg == WM_GETTEXT) {
      lstrcpynA(reinterpret_cast<LPSTR>(lp), "own", static_cast<int>(wp));
      *result = 3;
      return true;
    }
    return false;
  };
  EXPECT_FALSE(SetWindowTextA(window, "ignored"));
  char text[16] = "";
  EXPECT_EQ(GetWindowTextA(window, text, sizeof text), 3);
  EXPECT_STREQ(text, "own");
  TheLog().hook = nullptr;
  EXPECT_EQ(GetWindowTextA(window, text, sizeof text), 5);
  EXPECT_STREQ(text, "first");  // the refused text was never stored
}

TEST_F(WindowTextTest, no_window_no_text) {
  DestroyWindow(window);
  HWND gone = window;
  window = nullptr;
  EXPECT_FALSE(SetWindowTextA(gone, "x"));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  char text[8] = "old";
  EXPECT_EQ(GetWindowTextA(gone, text, sizeof text), 0);
  EXPECT_EQ(GetWindowTextA(nullptr, text, sizeof text), 0);
  EXPECT_EQ(GetWindowTextLengthA(gone), 0);
}

// The module of a window is the one given to CreateWindowExA, also for a class of another
// module that is global; SetWindowLongA replaces it and returns the old one.
TEST_F(WindowTextTest, gwl_hinstance_is_the_creating_module) {
  HINSTANCE exe = GetModuleHandleA(nullptr);
  EXPECT_EQ(reinterpret_cast<HINSTANCE>(GetWindowLongA(window, GWL_HINSTANCE)), exe);

  HINSTANCE other = StandinCreateModule("WINTEXT.DLL");
  ASSERT_NE(other, nullptr);
  WNDCLASSA wc{};
  wc.style = CS_GLOBALCLASS;
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = exe;
  wc.lpszClassName = "SharedText";
  ASSERT_NE(RegisterClassA(&wc), 0);
  HWND child = CreateWindowExA(0, "SharedText", "", WS_CHILD, 0, 0, 5, 5, window, nullptr, other,
                               nullptr);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(reinterpret_cast<HINSTANCE>(GetWindowLongA(child, GWL_HINSTANCE)), other);
  EXPECT_EQ(reinterpret_cast<HINSTANCE>(SetWindowLongA(child, GWL_HINSTANCE, reinterpret_cast<LONG>(exe))),
            other);
  EXPECT_EQ(reinterpret_cast<HINSTANCE>(GetWindowLongA(child, GWL_HINSTANCE)), exe);
  EXPECT_EQ(GetWindowLongA(nullptr, GWL_HINSTANCE), 0);
  DestroyWindow(child);
  StandinDestroyModule(other);
}

}  // namespace
