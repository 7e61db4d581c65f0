// The queue's priorities, timers under virtual time, and waiting that cannot hang.
#include "message_log.h"

#include <desktop_test.h>
#include <gtest/gtest.h>

using usertest::TheLog;

namespace {

class QueueTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    SYSTEMTIME start{2024, 3, 0, 15, 9, 30, 0, 0};
    StandinUseVirtualTime(&start);
    ASSERT_NE(usertest::RegisterLogged("Logged"), 0);
    w = CreateWindowExA(0, "Logged", "w", WS_POPUP | WS_VISIBLE, 100, 100, 50, 50, nullptr, nullptr,
                        GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(w);
    StandinPump();
    TheLog().clear();
  }
  void TearDown() override {
    DestroyWindow(w);
    DesktopTest::TearDown();
  }
  std::vector<UINT> Drain() {
    std::vector<UINT> order;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      order.push_back(msg.message);
      if (msg.message == WM_QUIT) continue;
      DispatchMessageA(&msg);
    }
    return order;
  }
  HWND w = nullptr;
};

TEST_F(QueueTest, sent_posted_input_quit_paint_timer) {
  SetTimer(w, 1, 100, nullptr);
  StandinAdvanceTime(100);
  InvalidateRect(w, nullptr, TRUE);
  PostQuitMessage(3);
  SetCursorPos(120, 120);
  PostMessageA(w, WM_USER, 0, 0);
  EXPECT_EQ(SendMessageA(w, WM_USER + 1, 0, 0), 0);  // delivered at once
  EXPECT_EQ(TheLog().names().back(), "w:WM_USER+1");
  EXPECT_EQ(Drain(), (std::vector<UINT>{WM_USER, WM_MOUSEMOVE, WM_QUIT, WM_PAINT, WM_TIMER}));
  KillTimer(w, 1);
}

TEST_F(QueueTest, filters_and_noremove) {
  PostMessageA(w, WM_USER, 1, 0);
  PostMessageA(nullptr, WM_USER + 2, 2, 0);
  PostMessageA(w, WM_USER + 1, 3, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, w, WM_USER + 1, WM_USER + 1, PM_NOREMOVE));
  EXPECT_EQ(msg.wParam, 3u);
  ASSERT_TRUE(PeekMessageA(&msg, reinterpret_cast<HWND>(-1), 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 2u);
  EXPECT_EQ(msg.hwnd, nullptr);
  ASSERT_TRUE(GetMessageA(&msg, w, 0, 0));
  EXPECT_EQ(msg.wParam, 1u);
  ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.wParam, 3u);
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE | PM_NOYIELD));
}

TEST_F(QueueTest, timers_fall_due_on_virtual_time_and_coalesce) {
  ASSERT_EQ(SetTimer(w, 7, 100, nullptr), 7u);
  StandinAdvanceTime(99);
  EXPECT_EQ(StandinPump(), 0);
  StandinAdvanceTime(1);
  EXPECT_EQ(StandinPump(), 1);
  EXPECT_EQ(TheLog().count(w, WM_TIMER), 1);
  EXPECT_EQ(TheLog().entries.back().wp, 7u);
  StandinAdvanceTime(350);  // three periods pass: one WM_TIMER
  EXPECT_EQ(StandinPump(), 1);
  EXPECT_EQ(TheLog().count(w, WM_TIMER), 2);
  StandinAdvanceTime(40);        // due at 500
  SetTimer(w, 7, 100, nullptr);  // restarted: due at 590
  StandinAdvanceTime(60);
  EXPECT_EQ(StandinPump(), 0);
  StandinAdvanceTime(40);
  EXPECT_EQ(StandinPump(), 1);
  EXPECT_TRUE(KillTimer(w, 7));
  EXPECT_FALSE(KillTimer(w, 7));
  StandinAdvanceTime(1000);
  EXPECT_EQ(StandinPump(), 0);
}

int procCalls = 0;
void CALLBACK CountingProc(HWND hwnd, UINT msg, UINT_PTR, DWORD) {
  EXPECT_EQ(hwnd, nullptr);
  EXPECT_EQ(msg, static_cast<UINT>(WM_TIMER));
  ++procCalls;
}

TEST_F(QueueTest, getmessage_waits_for_the_next_timer_and_calls_its_procedure) {
  procCalls = 0;
  UINT_PTR id = SetTimer(nullptr, 0, 250, CountingProc);
  ASSERT_NE(id, 0u);
  DWORD before = GetTickCount();
  MSG msg;
  ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
  EXPECT_EQ(GetTickCount() - before, 250u);
  DispatchMessageA(&msg);
  EXPECT_EQ(procCalls, 1);
  KillTimer(nullptr, id);
  // A destroyed window's timers go with it.
  SetTimer(w, 1, 10, nullptr);
  DestroyWindow(w);
  w = nullptr;
  StandinAdvanceTime(20);
  EXPECT_EQ(StandinPump(), 0);
}

TEST_F(QueueTest, getmessage_with_nothing_to_wait_for_returns_quit_and_reports) {
  expectedMisuse = 1;
  MSG msg;
  EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  PostQuitMessage(5);
  EXPECT_FALSE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.wParam, 5u);
  EXPECT_EQ(StandinMisuseCount(), 1);
}

TEST_F(QueueTest, translate_turns_keys_into_characters) {
  SetFocus(w);
  TheLog().clear();
  keybd_event(VK_SHIFT, 0x2A, 0, 0);
  keybd_event('A', 0x1E, 0, 0);
  keybd_event('A', 0x1E, KEYEVENTF_KEYUP, 0);
  keybd_event(VK_SHIFT, 0x2A, KEYEVENTF_KEYUP, 0);
  keybd_event('B', 0x30, 0, 0);
  keybd_event('B', 0x30, KEYEVENTF_KEYUP, 0);
  EXPECT_LT(GetAsyncKeyState(VK_SHIFT), 1);
  StandinPump();
  std::string chars;
  for (const usertest::Entry& e : TheLog().entries)
    if (e.msg == WM_CHAR) chars += static_cast<char>(e.wp);
  EXPECT_EQ(chars, "Ab");
  EXPECT_EQ(TheLog().count(w, WM_KEYDOWN), 3);
  EXPECT_EQ(TheLog().count(w, WM_KEYUP), 3);
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);
}

}  // namespace

namespace {

class RealClockQueueTest : public hvtest::DesktopTest {};

TEST_F(RealClockQueueTest, getmessage_sleeps_until_a_timer_on_the_real_clock) {
  ASSERT_FALSE(StandinIsVirtualTime());
  UINT_PTR id = SetTimer(nullptr, 0, 20, nullptr);
  DWORD before = GetTickCount();
  MSG msg;
  ASSERT_TRUE(GetMessageA(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
  EXPECT_GE(GetTickCount() - before, 19u);
  KillTimer(nullptr, id);
}

}  // namespace
