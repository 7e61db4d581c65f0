// The hook's state machine as a host sees it: the delay, showing and hiding, the capture, the
// display time and its time-out, the button held.
#include "tips_host.h"

namespace tipstest {
namespace {

class Tips : public TipsHost {
 protected:
  void SetUp() override {
    TipsHost::SetUp();
    Record(IDC_PUSH);
    ASSERT_EQ(Tip(IDC_PUSH, "Pushes"), 1);
    ASSERT_NE(TipWindow(IDC_PUSH), nullptr);
  }
  HWND Push() const { return Item(IDC_PUSH); }
};

TEST_F(Tips, shows_100_ms_after_the_first_move_however_the_mouse_moves_meanwhile) {
  POINT c = Centre(IDC_PUSH);
  MoveTo(c);
  EXPECT_EQ(Prop(IDC_PUSH, HV_TIPPROP_DELAY), 1u);
  Advance(60);
  MoveTo(POINT{c.x + 3, c.y + 1});
  Advance(39);
  EXPECT_FALSE(Shown(IDC_PUSH));
  Advance(1);
  ASSERT_TRUE(Shown(IDC_PUSH));
  EXPECT_EQ(Prop(IDC_PUSH, HV_TIPPROP_DELAY), 0u);
  EXPECT_EQ(GetCapture(), Push());
  // At the cursor: 12 to the right, 20 below; topmost, and the dialog stays active.
  RECT r;
  GetWindowRect(TipWindow(IDC_PUSH), &r);
  EXPECT_EQ(r.left, c.x + 3 + 12);
  EXPECT_EQ(r.top, c.y + 1 + 20);
  EXPECT_NE(GetWindowLongA(TipWindow(IDC_PUSH), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  EXPECT_EQ(GetActiveWindow(), dialog);
}

TEST_F(Tips, a_move_outside_brought_by_the_capture_hides_and_releases) {
  Hover(IDC_PUSH);
  ASSERT_TRUE(Shown(IDC_PUSH));
  g_reached.clear();
  MoveTo(POINT{600, 400});
  EXPECT_EQ(ReachedCount(Push(), WM_MOUSEMOVE), 1);  // the capture brought it to the control
  EXPECT_FALSE(Shown(IDC_PUSH));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(Prop(IDC_PUSH, HV_TIPPROP_DELAY), 0u);
  // And it comes back after another delay.
  Hover(IDC_PUSH);
  EXPECT_TRUE(Shown(IDC_PUSH));
}

TEST_F(Tips, a_click_on_the_control_hides_and_still_reaches_it) {
  Hover(IDC_PUSH);
  ASSERT_TRUE(Shown(IDC_PUSH));
  Press(true);
  EXPECT_FALSE(Shown(IDC_PUSH));
  Press(false);
  EXPECT_EQ(commands, (std::vector<UINT>{IDC_PUSH}));  // the button was clicked all the same
  // The left button held: moves over the control never start the delay.
  MoveTo(POINT{600, 400});
  Press(true);
  MoveTo(Centre(IDC_PUSH));
  Advance(500);
  EXPECT_FALSE(Shown(IDC_PUSH));
  EXPECT_EQ(Prop(IDC_PUSH, HV_TIPPROP_DELAY), 0u);
  Press(false);
}

// Each of these hides a shown tip and re-arms the delay.
TEST_F(Tips, keys_focus_commands_and_deactivation_hide) {
  struct Case {
    const char* what;
    void (*act)(HWND push, HWND other);
  } cases[] = {
      {"key", [](HWND push, HWND) { SendMessageA(push, WM_KEYDOWN, 'A', 0); }},
      {"system key", [](HWND push, HWND) { SendMessageA(push, WM_SYSKEYUP, VK_MENU, 0); }},
      {"focus lost", [](HWND push, HWND other) {
         SetFocus(push);
         SetFocus(other);
       }},
      {"command", [](HWND push, HWND) { SendMessageA(push, WM_COMMAND, 1, 0); }},
      {"system command", [](HWND push, HWND) { SendMessageA(push, WM_SYSCOMMAND, SC_KEYMENU, 0); }},
      {"deactivation", [](HWND push, HWND) { SendMessageA(push, WM_ACTIVATEAPP, FALSE, 0); }},
  };
  for (const Case& c : cases) {
    Hover(IDC_PUSH);
    ASSERT_TRUE(Shown(IDC_PUSH)) << c.what;
    c.act(Push(), Item(IDC_CHECK));
    Loop();
    EXPECT_FALSE(Shown(IDC_PUSH)) << c.what;
    EXPECT_EQ(GetCapture(), nullptr) << c.what;
    EXPECT_EQ(Prop(IDC_PUSH, HV_TIPPROP_DELAY), 0u) << c.what;
    MoveTo(POINT{600, 400});
  }
  // Activation coming back is no reason to hide.
  Hover(IDC_PUSH);
  SendMessageA(Push(), WM_ACTIVATEAPP, TRUE, 0);
  EXPECT_TRUE(Shown(IDC_PUSH));
}

TEST_F(Tips, moves_keep_it_for_5_seconds_then_it_times_out_until_rearmed) {
  POINT c = Centre(IDC_PUSH);
  Hover(IDC_PUSH);
  Advance(3000);
  MoveTo(POINT{c.x + 1, c.y});  // restarts the display time
  Advance(4999);
  EXPECT_TRUE(Shown(IDC_PUSH));
  Advance(1);
  EXPECT_FALSE(Shown(IDC_PUSH));
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(Prop(IDC_PUSH, HV_TIPPROP_TIMEDOUT), 1u);
  EXPECT_EQ(Prop(IDC_PUSH, HV_TIPPROP_DELAY), 1u);
  // Timed out: moving on over the control does not bring it back.
  MoveTo(c);
  Advance(500);
  EXPECT_FALSE(Shown(IDC_PUSH));
  // A key re-arms it.
  SendMessageA(Push(), WM_KEYUP, VK_SHIFT, 0);
  EXPECT_EQ(Prop(IDC_PUSH, HV_TIPPROP_DELAY), 0u);
  MoveTo(POINT{c.x + 2, c.y});
  Advance(100);
  EXPECT_TRUE(Shown(IDC_PUSH));
}

TEST_F(Tips, a_disabled_control_starts_no_delay) {
  EnableWindow(Push(), FALSE);
  // A disabled window gets no mouse input; a host passing a move on still starts nothing.
  MoveTo(Centre(IDC_PUSH));
  SendMessageA(Push(), WM_MOUSEMOVE, 0, 0);
  Advance(200);
  EXPECT_FALSE(Shown(IDC_PUSH));
  EXPECT_EQ(Prop(IDC_PUSH, HV_TIPPROP_DELAY), 0u);
}

TEST_F(Tips, the_controls_own_timers_count_as_the_display_time) {
  Hover(IDC_PUSH);
  ASSERT_TRUE(Shown(IDC_PUSH));
  g_reached.clear();
  SetTimer(Push(), 7, 50, nullptr);
  Advance(50);
  KillTimer(Push(), 7);
  EXPECT_FALSE(Shown(IDC_PUSH));
  EXPECT_EQ(Prop(IDC_PUSH, HV_TIPPROP_TIMEDOUT), 1u);
  EXPECT_EQ(ReachedCount(Push(), WM_TIMER), 1);  // and the control got its timer
  // Its own timer 1 is taken for the end of a delay: with the cursor away, nothing shows.
  MoveTo(POINT{600, 400});
  SendMessageA(Push(), WM_LBUTTONUP, 0, 0);  // re-arm
  SetTimer(Push(), 1, 10, nullptr);
  Advance(10);
  EXPECT_FALSE(Shown(IDC_PUSH));
  EXPECT_EQ(ReachedCount(Push(), WM_TIMER), 2);
}

TEST_F(Tips, a_nonzero_status_switches_tips_off_and_zero_on_again) {
  EXPECT_EQ(SetTipsStatus(1), 1);
  Hover(IDC_PUSH);
  EXPECT_FALSE(Shown(IDC_PUSH));
  EXPECT_EQ(SetTipsStatus(0), 0);
  MoveTo(POINT{600, 400});
  Hover(IDC_PUSH);
  ASSERT_TRUE(Shown(IDC_PUSH));
  // Switched off while shown: the next move over the control hides it.
  SetTipsStatus(5);
  POINT c = Centre(IDC_PUSH);
  MoveTo(POINT{c.x + 1, c.y});
  EXPECT_FALSE(Shown(IDC_PUSH));
  EXPECT_EQ(GetCapture(), nullptr);
  SetTipsStatus(0);
}

// The host destroys the tip window while its tip is shown, or while the delay runs: the hook
// lets go of the capture its control holds and stops its timers, so that the next click goes
// where it is made; the next CreateTip makes a tip again.
TEST_F(Tips, a_tip_window_destroyed_while_in_use_leaves_the_mouse_free) {
  struct Case {
    const char* when;
    bool shown;
  } cases[] = {{"shown", true}, {"during the delay", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    ASSERT_EQ(Tip(IDC_PUSH, "Pushes"), 1);
    POINT centre = Centre(IDC_PUSH);
    if (c.shown) {
      Hover(IDC_PUSH);
      ASSERT_TRUE(Shown(IDC_PUSH));
      ASSERT_EQ(GetCapture(), Push());
    } else {
      MoveTo(centre);
    }
    DestroyWindow(TipWindow(IDC_PUSH));
    Advance(100);
    MoveTo(Centre(IDC_CHECK));
    EXPECT_EQ(GetCapture(), nullptr);
    commands.clear();
    Press(true);
    Press(false);
    EXPECT_EQ(commands, (std::vector<UINT>{IDC_CHECK}));
    // Back over the control: no delay runs and nothing takes the mouse.
    MoveTo(centre);
    Advance(6000);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Prop(IDC_PUSH, 10002), 0u);
    MoveTo(POINT{600, 400});
  }
  ASSERT_EQ(Tip(IDC_PUSH, "Again"), 1);
  Hover(IDC_PUSH);
  EXPECT_TRUE(Shown(IDC_PUSH));
  EXPECT_EQ(GetCapture(), Push());
  MoveTo(POINT{600, 400});
  EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
}  // namespace tipstest
