// SetMyDialogFont, MyDialogYield and the panels on a dialog made from a template, as a host
// uses them.
#include <hvctrl32.h>
#include <standin.h>

#include <vector>

#include "desktop_test.h"
#include "dialogs_ids.h"

namespace {

std::vector<MSG> g_seen;  // what the dialog procedure got (hwnd, message, wParam)

INT_PTR CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  g_seen.push_back(MSG{hwnd, msg, wp, lp, 0, {0, 0}});
  return msg == WM_INITDIALOG;
}

int Count(UINT msg) {
  int n = 0;
  for (const MSG& m : g_seen) n += m.message == msg;
  return n;
}

LOGFONTA LogFontOf(HFONT font) {
  LOGFONTA lf{};
  GetObjectA(font, sizeof lf, &lf);
  return lf;
}

HFONT FontOf(HWND hwnd) { return reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0)); }

class OnADialog : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    g_seen.clear();
    ASSERT_NE(InitBumps(module), 0u);
    dialog = CreateDialogParamA(module, MAKEINTRESOURCEA(IDD_BOLD), nullptr, DialogProc, 0);
    ASSERT_NE(dialog, nullptr);
    // A control inside the panel, as hosts nest them.
    nested = CreateWindowExA(0, "Button", "Inner", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 60, 20,
                             GetDlgItem(dialog, IDC_PANEL), reinterpret_cast<HMENU>(IDC_NESTED), module, nullptr);
    ASSERT_NE(nested, nullptr);
    SendMessageA(nested, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(dialog)), FALSE);
    g_seen.clear();
  }
  void TearDown() override {
    if (IsWindow(dialog)) DestroyWindow(dialog);
    DesktopTest::TearDown();
  }
  HINSTANCE module = GetModuleHandleA(nullptr);
  HWND dialog = nullptr, nested = nullptr;
};

TEST_F(OnADialog, set_my_dialog_font_gives_every_control_the_normal_weight_of_the_dialog_font) {
  HFONT bold = FontOf(dialog);
  ASSERT_NE(bold, nullptr);
  ASSERT_EQ(LogFontOf(bold).lfWeight, 700);
  HFONT normal = SetMyDialogFont(dialog);
  ASSERT_NE(normal, nullptr);
  ASSERT_NE(normal, bold);
  LOGFONTA lf = LogFontOf(normal), was = LogFontOf(bold);
  EXPECT_EQ(lf.lfWeight, FW_NORMAL);
  EXPECT_EQ(lf.lfHeight, was.lfHeight);
  EXPECT_STREQ(lf.lfFaceName, was.lfFaceName);
  for (int id : {IDC_NAME, IDC_SWITCH, IDOK, IDCANCEL})
    EXPECT_EQ(FontOf(GetDlgItem(dialog, id)), normal) << "control " << id;
  EXPECT_EQ(FontOf(nested), normal);
  EXPECT_EQ(FontOf(dialog), bold);  // the dialog keeps its own
  // The new font is the caller's; the dialog's own goes with the dialog.
  DestroyWindow(dialog);
  DeleteObject(normal);
}

TEST_F(OnADialog, my_dialog_yield_dispatches_up_to_its_count_without_dialog_keys) {
  for (int i = 0; i < 10; ++i) PostMessageA(dialog, WM_USER + i, 0, 0);
  MyDialogYield(5);
  int posted = 0;
  for (const MSG& m : g_seen) posted += m.message >= WM_USER && m.message < WM_USER + 10;
  EXPECT_EQ(posted, 5);
  MyDialogYield(100);
  posted = 0;
  for (const MSG& m : g_seen) posted += m.message >= WM_USER && m.message < WM_USER + 10;
  EXPECT_EQ(posted, 10);
  // A Tab reaches the focused control as a key: the dialog's own navigation never sees it.
  HWND focus = GetFocus();
  ASSERT_EQ(focus, GetDlgItem(dialog, IDC_SWITCH));
  keybd_event(VK_TAB, 0, 0, 0);
  keybd_event(VK_TAB, 0, KEYEVENTF_KEYUP, 0);
  MyDialogYield(10);
  EXPECT_EQ(GetFocus(), focus);
}

TEST_F(OnADialog, a_panel_hands_its_childrens_commands_to_the_dialog) {
  SendMessageA(nested, BM_CLICK, 0, 0);
  ASSERT_EQ(Count(WM_COMMAND), 1);
  for (const MSG& m : g_seen)
    if (m.message == WM_COMMAND) {
      EXPECT_EQ(m.wParam, MAKEWPARAM(IDC_NESTED, BN_CLICKED));
      EXPECT_EQ(m.lParam, reinterpret_cast<LPARAM>(nested));
    }
  // Tab order of the dialog passes over the panel, which is no tab stop.
  EXPECT_EQ(GetNextDlgTabItem(dialog, GetDlgItem(dialog, IDC_SWITCH), FALSE), GetDlgItem(dialog, IDOK));
}

}  // namespace
