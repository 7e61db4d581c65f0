// Comment and DisplayStatusMessage: formatted text in a warning box, the status message
// before it, pending messages after it, and texts longer than their blocks cut, not overrun.
#include <hvctrl32.h>
#include <standin.h>

#include <string>

#include "desktop_test.h"
#include "host.h"

namespace {

using winutil::g_seen;

class Boxes : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    winutil::RegisterHostClass();
    StandinSetMessageBoxHook(winutil::RecordBox);
  }
};

TEST_F(Boxes, comment_formats_with_the_runtime_rules) {
  HWND owner = winutil::CreateHost(WS_POPUP, 0, 0, 10, 10);
  EXPECT_EQ(Comment(owner, "Caption", "%d of %s at %.2f%%", 3, "ten", 42.126), 0);
  ASSERT_EQ(g_seen.size(), 1u);
  EXPECT_EQ(g_seen[0].hwnd, owner);
  EXPECT_EQ(g_seen[0].text, "Caption|3 of ten at 42.13%");  // floating point is formatted
  EXPECT_EQ(g_seen[0].wParam, static_cast<WPARAM>(MB_OK | MB_ICONWARNING));
  DestroyWindow(owner);
}

TEST_F(Boxes, comment_cuts_a_long_text_at_254_characters) {
  std::string longText(400, 'x');
  Comment(nullptr, "c", "%s!", longText.c_str());
  ASSERT_EQ(g_seen.size(), 1u);
  EXPECT_EQ(g_seen[0].text, "c|" + std::string(254, 'x'));
}

TEST_F(Boxes, comment_without_memory_shows_nothing) {
  StandinFailNext(STANDIN_FAULT_GLOBALALLOC, 0);
  EXPECT_EQ(Comment(nullptr, "c", "text"), 0);
  EXPECT_FALSE(StandinFaultPending());
  EXPECT_TRUE(g_seen.empty());
}

TEST_F(Boxes, status_message_then_box_then_pending_messages) {
  HWND host = winutil::CreateHost(WS_POPUP, 0, 0, 10, 10);
  winutil::g_statusMessage = RegisterWindowMessageA("KQRLibraryStatus");
  ASSERT_GE(winutil::g_statusMessage, 0xC000u);
  PostMessageA(host, WM_USER + 5, 0, 0);
  EXPECT_EQ(DisplayStatusMessage(host, "%d files", 3), 0);
  ASSERT_EQ(g_seen.size(), 3u);
  EXPECT_EQ(g_seen[0].msg, winutil::g_statusMessage);
  EXPECT_EQ(g_seen[0].wParam, 0u);
  EXPECT_EQ(g_seen[0].text, "3 files");
  EXPECT_EQ(g_seen[1].msg, 0u);
  EXPECT_EQ(g_seen[1].hwnd, host);
  EXPECT_EQ(g_seen[1].text, "KQRLib|3 files");
  EXPECT_EQ(g_seen[1].wParam, static_cast<WPARAM>(MB_OK | MB_ICONWARNING));
  EXPECT_EQ(g_seen[2].msg, static_cast<UINT>(WM_USER + 5));
  DestroyWindow(host);
}

// wvsprintfA writes up to 1024 characters whatever its destination; the 500-byte block takes
// the first 499 of them.
TEST_F(Boxes, status_text_is_cut_at_499_characters) {
  HWND host = winutil::CreateHost(WS_POPUP, 0, 0, 10, 10);
  winutil::g_statusMessage = RegisterWindowMessageA("KQRLibraryStatus");
  std::string a(700, 'a'), b(700, 'b');
  DisplayStatusMessage(host, "%s%s", a.c_str(), b.c_str());
  ASSERT_EQ(g_seen.size(), 2u);
  EXPECT_EQ(g_seen[0].text, std::string(499, 'a'));
  EXPECT_EQ(g_seen[1].text, "KQRLib|" + std::string(499, 'a'));
  DestroyWindow(host);
}

TEST_F(Boxes, status_without_memory_does_nothing) {
  HWND host = winutil::CreateHost(WS_POPUP, 0, 0, 10, 10);
  winutil::g_statusMessage = RegisterWindowMessageA("KQRLibraryStatus");
  PostMessageA(host, WM_USER + 5, 0, 0);
  StandinFailNext(STANDIN_FAULT_GLOBALALLOC, 0);
  EXPECT_EQ(DisplayStatusMessage(host, "%d files", 3), 0);
  EXPECT_TRUE(g_seen.empty());
  // The posted message is still waiting: nothing was dispatched.
  MSG msg;
  EXPECT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 5));
  DestroyWindow(host);
}

}  // namespace
