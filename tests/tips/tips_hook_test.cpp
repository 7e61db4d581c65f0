// The hook in front of a control's procedure across CreateTip, DestroyTip and the loss of the
// tip window; and what happens when the control itself goes.
#include "tips_host.h"

namespace tipstest {
namespace {

class TipHook : public TipsHost {
 protected:
  void SetUp() override {
    TipsHost::SetUp();
    own = Record(IDC_PUSH);
  }
  HWND Push() const { return Item(IDC_PUSH); }
  WNDPROC Proc() const { return reinterpret_cast<WNDPROC>(GetWindowLongA(Push(), GWL_WNDPROC)); }
  // Sends a message the control does not know and counts how often its own procedure got it.
  int ReachesOwnProcedure() {
    g_reached.clear();
    SendMessageA(Push(), WM_USER + 77, 0, 0);
    return ReachedCount(Push(), WM_USER + 77);
  }
  WNDPROC own = nullptr;
};

TEST_F(TipHook, a_control_whose_tip_window_is_gone_is_hooked_again_without_calling_itself) {
  Tip(IDC_PUSH, "First");
  WNDPROC hook = Proc();
  ASSERT_NE(hook, own);
  DestroyWindow(TipWindow(IDC_PUSH));  // the host destroys the tip window; the hook stays
  ASSERT_EQ(Proc(), hook);
  EXPECT_EQ(Tip(IDC_PUSH, "Second"), 1);
  HWND tip = TipWindow(IDC_PUSH);
  ASSERT_TRUE(IsWindow(tip));
  EXPECT_EQ(Proc(), hook);
  EXPECT_EQ(ReachesOwnProcedure(), 1);
  char text[32];
  GetWindowTextA(tip, text, sizeof text);
  EXPECT_STREQ(text, "Second");
  Hover(IDC_PUSH);
  EXPECT_TRUE(Shown(IDC_PUSH));
  MoveTo(POINT{600, 400});
  DestroyTip(dialog, IDC_PUSH);
  EXPECT_EQ(Proc(), own);
  EXPECT_EQ(ReachesOwnProcedure(), 1);
}

TEST_F(TipHook, any_sequence_of_create_and_destroy_keeps_one_hook_in_front_of_the_own_procedure) {
  Tip(IDC_PUSH, "A");
  WNDPROC hook = Proc();
  HWND tip = TipWindow(IDC_PUSH);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Tip(IDC_PUSH, "again"), 1);
  EXPECT_EQ(Proc(), hook);
  EXPECT_EQ(TipWindow(IDC_PUSH), tip);
  EXPECT_EQ(ReachesOwnProcedure(), 1);
  DestroyTip(dialog, IDC_PUSH);
  DestroyTip(dialog, IDC_PUSH);
  EXPECT_EQ(Proc(), own);
  EXPECT_EQ(ReachesOwnProcedure(), 1);
  // After DestroyTip the same tip window is hooked again.
  Tip(IDC_PUSH, "B");
  EXPECT_EQ(Proc(), hook);
  EXPECT_EQ(TipWindow(IDC_PUSH), tip);
  EXPECT_EQ(ReachesOwnProcedure(), 1);
  // Destroyed tip window after DestroyTip: the own procedure is saved afresh.
  DestroyTip(dialog, IDC_PUSH);
  DestroyWindow(tip);
  Tip(IDC_PUSH, "C");
  EXPECT_EQ(Proc(), hook);
  EXPECT_EQ(ReachesOwnProcedure(), 1);
  DestroyWindow(TipWindow(IDC_PUSH));
  Tip(IDC_PUSH, "D");
  Tip(IDC_PUSH, "E");
  EXPECT_EQ(ReachesOwnProcedure(), 1);
  DestroyTip(dialog, IDC_PUSH);
  EXPECT_EQ(Proc(), own);
}

TEST_F(TipHook, the_controls_destruction_hides_its_tip_and_takes_the_hook_away) {
  Tip(IDC_PUSH, "Pushes");
  Hover(IDC_PUSH);
  HWND tip = TipWindow(IDC_PUSH);
  ASSERT_TRUE(IsWindowVisible(tip));
  ASSERT_EQ(GetCapture(), Push());
  HWND push = Push();
  // By the time the control's own procedure hears WM_DESTROY, it has its procedure back and
  // carries no tip properties.
  bool cleanAtDestroy = false;
  g_beforeOwn = [&](HWND hwnd, UINT msg) {
    if (hwnd != push || msg != WM_DESTROY) return;
    cleanAtDestroy = reinterpret_cast<WNDPROC>(GetWindowLongA(hwnd, GWL_WNDPROC)) == own;
    for (int atom = HV_TIPPROP_PROCLOW; atom <= HV_TIPPROP_TIMEDOUT; ++atom)
      if (GetPropA(hwnd, MAKEINTATOM(atom))) cleanAtDestroy = false;
  };
  DestroyWindow(push);
  EXPECT_TRUE(cleanAtDestroy);
  // The tip stays until the dialog goes, but no longer on the screen.
  EXPECT_TRUE(IsWindow(tip));
  EXPECT_FALSE(IsWindowVisible(tip));
  EXPECT_EQ(GetCapture(), nullptr);
  Advance(6000);  // no timer of the control is left to fire
}

WNDPROC g_tipProc = nullptr;
std::function<void(WPARAM)> g_onShow;

// Put in front of a tip window's procedure: runs g_onShow for each show or hide asked of it.
LRESULT CALLBACK WatchedTipProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == TIP_SHOW && g_onShow) g_onShow(wp);
  return CallWindowProcA(g_tipProc, hwnd, msg, wp, lp);
}

// A host that destroys the control while its tip is shown or hidden: the hook hands the
// message it was watching on to no procedure of a window that is gone, and takes no capture
// for it.
TEST_F(TipHook, a_control_destroyed_while_its_tip_is_shown_or_hidden_gets_nothing_more) {
  enum Act { kHover, kClick, kWait };
  struct Case {
    const char* name;
    WPARAM show;  // the TIP_SHOW inside which the control goes
    Act act;
  } cases[] = {
      {"shown after the delay", 1, kHover},
      {"hidden by a click", 0, kClick},
      {"hidden by the display time", 0, kWait},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(IsWindow(Push()));
    Tip(IDC_PUSH, "Pushes");
    HWND tip = TipWindow(IDC_PUSH);
    if (c.show == 0) Hover(IDC_PUSH);
    HWND push = Push();
    g_tipProc = reinterpret_cast<WNDPROC>(SetWindowLongA(tip, GWL_WNDPROC, reinterpret_cast<LONG>(WatchedTipProc)));
    g_onShow = [&](WPARAM show) {
      if (show == c.show && IsWindow(push)) DestroyWindow(push);
    };
    g_reached.clear();
    switch (c.act) {
      case kHover: Hover(IDC_PUSH); break;
      case kClick:
        Press(true);
        Press(false);
        break;
      case kWait:  // a move over the shown tip starts the display time
        MoveTo(POINT{Centre(IDC_PUSH).x + 1, Centre(IDC_PUSH).y});
        Advance(5000);
        break;
    }
    g_onShow = nullptr;
    EXPECT_FALSE(IsWindow(push));
    bool gone = false;
    for (const Reached& r : g_reached) {
      if (r.hwnd != push) continue;
      EXPECT_FALSE(gone) << "message " << r.msg << " after WM_NCDESTROY";
      gone |= r.msg == WM_NCDESTROY;
    }
    EXPECT_TRUE(gone);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(StandinMisuseCount(), 0) << (StandinMisuseCount() ? StandinMisuse(0) : "");
    // The next case: a new control in the dialog under the same identifier, recorded as well.
    SetWindowLongA(tip, GWL_WNDPROC, reinterpret_cast<LONG>(g_tipProc));
    MoveTo(POINT{600, 400});
    CreateWindowExA(0, "BUTTON", "Push", WS_CHILD | WS_VISIBLE, 10, 10, 60, 20, dialog,
                    reinterpret_cast<HMENU>(IDC_PUSH), module, nullptr);
    own = Record(IDC_PUSH);
  }
}

}  // namespace
}  // namespace tipstest
