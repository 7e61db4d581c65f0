// MyDialogYield: how many messages it dispatches, and the quit request it must not swallow.
#include <hvctrl32.h>
#include <standin.h>

#include "desktop_test.h"
#include "host.h"

namespace {

using winutil::g_seen;

class Yield : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    winutil::RegisterHostClass();
    host = winutil::CreateHost(WS_POPUP, 0, 0, 10, 10);
    StandinPump();
    g_seen.clear();
  }
  void TearDown() override {
    DestroyWindow(host);
    DesktopTest::TearDown();
  }
  void Post(int n) {
    for (int i = 0; i < n; i++) PostMessageA(host, WM_USER + i, 0, 0);
  }
  int Remaining() {
    MSG msg;
    int n = 0;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message != WM_QUIT) n++;
    return n;
  }
  HWND host = nullptr;
};

TEST_F(Yield, dispatches_up_to_the_count) {
  const struct {
    int pending, count, dispatched;
  } cases[] = {{2, 5, 2}, {10, 5, 5}, {3, 0, 0}, {3, -1, 0}, {0, 5, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pending << " pending, count " << c.count);
    g_seen.clear();
    Post(c.pending);
    MyDialogYield(c.count);
    ASSERT_EQ(static_cast<int>(g_seen.size()), c.dispatched);
    for (int i = 0; i < c.dispatched; i++) EXPECT_EQ(g_seen[i].msg, static_cast<UINT>(WM_USER + i));
    EXPECT_EQ(Remaining(), c.pending - c.dispatched);
  }
}

// The messages before the quit request are dispatched; the request itself stays for the
// host's loop, with its exit code.
TEST_F(Yield, quit_request_is_left_for_the_host_loop) {
  Post(2);
  PostQuitMessage(7);
  MyDialogYield(10);
  EXPECT_EQ(g_seen.size(), 2u);
  MyDialogYield(10);  // a second yield stops at the request again
  EXPECT_EQ(g_seen.size(), 2u);
  MSG msg;
  EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 7u);
}

}  // namespace
