// DialogBoxParamA and DialogBoxIndirectParamA: the modal loop, the owner disabled while it
// runs, EndDialog from the dialog procedure.
#include "dialog_fixture.h"

namespace dialogtest {
namespace {

HWND MakeOwner() {
  return CreateWindowExA(0, "#32770", "owner", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr, nullptr,
                         nullptr);
}

TEST_F(DialogTest, a_modal_dialog_ends_from_its_procedure_with_the_owner_disabled_meanwhile) {
  HWND owner = MakeOwner();
  SetActiveWindow(owner);
  BOOL ownerEnabledDuring = TRUE;
  HWND seenDialog = nullptr;
  // Capturing locals by reference works because DialogBoxParamA returns before they go out of
  // scope. The owner's state has to be read before EndDialog, while the dialog still keeps it
  // disabled.
  g_answer = [&](HWND hwnd, UINT msg, WPARAM wp, LPARAM) -> INT_PTR {
    if (msg == WM_INITDIALOG) return TRUE;
    if (msg == WM_COMMAND && LOWORD(wp) == IDOK) {
      ownerEnabledDuring = IsWindowEnabled(owner);
      seenDialog = hwnd;
      EndDialog(hwnd, 7);
      return TRUE;
    }
    return FALSE;
  };
  // Enter, typed before the dialog exists, reaches it through its own loop.
  keybd_event(VK_RETURN, 0, 0, 0);
  keybd_event(VK_RETURN, 0, KEYEVENTF_KEYUP, 0);
  // The queued Enter turns into a WM_COMMAND for IDOK, and the 7 handed to EndDialog comes back as
  // this call's result.
  INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_SAMPLE), owner, RecordingProc, 0);
  EXPECT_EQ(result, 7);
  EXPECT_FALSE(ownerEnabledDuring);
  EXPECT_TRUE(IsWindowEnabled(owner));
  ASSERT_NE(seenDialog, nullptr);
  // The modal call destroys the dialog before it returns, so the saved handle no longer names a
  // window.
  EXPECT_FALSE(IsWindow(seenDialog));
  EXPECT_EQ(GetActiveWindow(), owner);
  DestroyWindow(owner);
}

TEST_F(DialogTest, a_modal_dialog_ended_in_initdialog_is_never_shown) {
  g_answer = [](HWND hwnd, UINT msg, WPARAM, LPARAM) -> INT_PTR {
    // EndDialog only marks the dialog as finished. Called this early, it makes the modal call
    // return 3 without showing the window, so no WM_SHOWWINDOW reaches the recorder.
    if (msg == WM_INITDIALOG) EndDialog(hwnd, 3);
    return FALSE;
  };
  EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(IDD_PLAIN), nullptr, RecordingProc, 0), 3);
  EXPECT_TRUE(SeenOf(WM_SHOWWINDOW).empty());
}

// The owner hears WM_ENTERIDLE when the loop would wait; here it ends the dialog itself.
HWND g_idleDialog = nullptr;
LRESULT CALLBACK IdleOwnerProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // With MSGF_DIALOGBOX, lp carries the dialog's handle. RecordingProc never ends this dialog, so
  // without the EndDialog here the modal call would wait forever; 11 becomes its result.
  if (msg == WM_ENTERIDLE && wp == MSGF_DIALOGBOX) {
    g_idleDialog = reinterpret_cast<HWND>(lp);
    EndDialog(g_idleDialog, 11);
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

TEST_F(DialogTest, the_owner_hears_enteridle_and_an_indirect_template_works_the_same) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = IdleOwnerProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "IdleOwner";
  ASSERT_TRUE(RegisterClassA(&wc));
  HWND owner = CreateWindowExA(0, "IdleOwner", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                               wc.hInstance, nullptr);
  HRSRC info = FindResourceA(nullptr, MAKEINTRESOURCEA(IDD_SAMPLE), RT_DIALOG);
  ASSERT_NE(info, nullptr);
  auto t = static_cast<LPCDLGTEMPLATEA>(LockResource(LoadResource(nullptr, info)));
  // Cleared first so that a handle found afterwards must come from this run's WM_ENTERIDLE.
  g_idleDialog = nullptr;
  EXPECT_EQ(DialogBoxIndirectParamA(nullptr, t, owner, RecordingProc, 0), 11);
  EXPECT_NE(g_idleDialog, nullptr);
  EXPECT_FALSE(IsWindow(g_idleDialog));
  EXPECT_TRUE(IsWindowEnabled(owner));
  DestroyWindow(owner);
}

TEST_F(DialogTest, close_asks_for_cancel) {
  HWND dlg = Create(IDD_SAMPLE);
  SendMessageA(dlg, WM_CLOSE, 0, 0);
  // With no g_answer the procedure returns FALSE, leaving WM_CLOSE to the default handling, which
  // asks for IDCANCEL. Draining the queue first means a posted command is counted too.
  Loop(dlg);
  std::vector<Seen> commands = SeenOf(WM_COMMAND);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].wp, MAKEWPARAM(IDCANCEL, BN_CLICKED));
  EXPECT_TRUE(IsWindow(dlg));  // the procedure decides what cancelling means
  DestroyWindow(dlg);
}

}  // namespace
}  // namespace dialogtest
