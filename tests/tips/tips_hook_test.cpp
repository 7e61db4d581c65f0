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

}  // namespace
}  // namespace tipstest
