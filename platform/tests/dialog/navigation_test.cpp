// Keyboard navigation through IsDialogMessageA: Tab and Shift+Tab, the default button, Enter
// and Escape, the arrow keys within a group.
#include "dialog_fixture.h"

namespace dialogtest {
namespace {

class Navigation : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    dlg = Create(IDD_SAMPLE);
    ASSERT_NE(dlg, nullptr);
    ShowWindow(dlg, SW_SHOW);
    g_seen.clear();
  }
  void TearDown() override {
    DestroyWindow(dlg);
    DialogTest::TearDown();
  }
  HWND Item(int id) const { return GetDlgItem(dlg, id); }
  bool LooksDefault(int id) const {
    return (GetWindowLongA(Item(id), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
  }
  std::vector<int> Commands() const {
    std::vector<int> ids;
    for (const Seen& s : SeenOf(WM_COMMAND)) ids.push_back(LOWORD(s.wp));
    return ids;
  }
  HWND dlg = nullptr;
};

TEST_F(Navigation, tab_visits_the_tab_stops_in_template_order_and_wraps) {
  ASSERT_EQ(GetFocus(), Item(IDC_CHECK));
  const int forward[] = {IDC_RADIO1, IDOK, IDCANCEL, IDC_CHECK};
  for (int id : forward) {
    Type(dlg, VK_TAB);
    EXPECT_EQ(GetFocus(), Item(id)) << "tab to " << id;
  }
  const int backward[] = {IDCANCEL, IDOK, IDC_RADIO1, IDC_CHECK};
  for (int id : backward) {
    Type(dlg, VK_TAB, true);
    EXPECT_EQ(GetFocus(), Item(id)) << "shift+tab to " << id;
  }
  EXPECT_TRUE(Commands().empty());
}

TEST_F(Navigation, tab_skips_disabled_and_hidden_controls) {
  EnableWindow(Item(IDC_RADIO1), FALSE);
  ShowWindow(Item(IDOK), SW_HIDE);
  Type(dlg, VK_TAB);
  EXPECT_EQ(GetFocus(), Item(IDCANCEL));
  EXPECT_EQ(GetNextDlgTabItem(dlg, Item(IDCANCEL), FALSE), Item(IDC_CHECK));
  EXPECT_EQ(GetNextDlgTabItem(dlg, nullptr, TRUE), Item(IDCANCEL));
}

TEST_F(Navigation, a_focused_push_button_shows_as_default_and_gives_it_back) {
  EXPECT_EQ(SendMessageA(dlg, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
  EXPECT_TRUE(LooksDefault(IDOK));
  SendMessageA(dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(IDCANCEL)), TRUE);
  EXPECT_EQ(GetFocus(), Item(IDCANCEL));
  EXPECT_TRUE(LooksDefault(IDCANCEL));
  EXPECT_FALSE(LooksDefault(IDOK));
  Type(dlg, VK_TAB);  // to the check box: the default button is OK again
  EXPECT_EQ(GetFocus(), Item(IDC_CHECK));
  EXPECT_TRUE(LooksDefault(IDOK));
  EXPECT_FALSE(LooksDefault(IDCANCEL));
  // The default identifier itself never moved.
  EXPECT_EQ(SendMessageA(dlg, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
}

TEST_F(Navigation, enter_clicks_the_focused_push_button_or_the_default_and_escape_cancels) {
  Type(dlg, VK_RETURN);  // the focus is on the check box: the default button
  SendMessageA(dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(IDCANCEL)), TRUE);
  Type(dlg, VK_RETURN);  // on a push button: that one
  SendMessageA(dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(IDC_CHECK)), TRUE);
  Type(dlg, VK_ESCAPE);
  SendMessageA(dlg, DM_SETDEFID, IDCANCEL, 0);
  EXPECT_TRUE(LooksDefault(IDCANCEL));
  EXPECT_FALSE(LooksDefault(IDOK));
  Type(dlg, VK_RETURN);
  EXPECT_EQ(Commands(), (std::vector<int>{IDOK, IDCANCEL, IDCANCEL, IDCANCEL}));
  for (const Seen& s : SeenOf(WM_COMMAND)) {
    EXPECT_EQ(HIWORD(s.wp), BN_CLICKED);
    EXPECT_EQ(s.lp, reinterpret_cast<LPARAM>(Item(LOWORD(s.wp))));
  }
  // A disabled default button is not clicked.
  EnableWindow(Item(IDCANCEL), FALSE);
  g_seen.clear();
  Type(dlg, VK_RETURN);
  EXPECT_TRUE(Commands().empty());
}

TEST_F(Navigation, arrows_move_within_the_group_and_choose_the_radio_button) {
  SendMessageA(dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(IDC_RADIO1)), TRUE);
  Type(dlg, VK_DOWN);
  EXPECT_EQ(GetFocus(), Item(IDC_RADIO2));
  EXPECT_EQ(IsDlgButtonChecked(dlg, IDC_RADIO2), BST_CHECKED);
  Type(dlg, VK_DOWN);
  Type(dlg, VK_DOWN);  // the group ends before the group box: back to the first
  EXPECT_EQ(GetFocus(), Item(IDC_RADIO1));
  EXPECT_EQ(IsDlgButtonChecked(dlg, IDC_RADIO1), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dlg, IDC_RADIO2), BST_UNCHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dlg, IDC_RADIO3), BST_UNCHECKED);
  Type(dlg, VK_UP);
  EXPECT_EQ(GetFocus(), Item(IDC_RADIO3));
  // The label and the check box have no WS_GROUP: the group they belong to starts, going round,
  // at OK; forward from the check box the search meets the radio buttons' WS_GROUP and gives
  // the group's first control.
  EXPECT_EQ(GetNextDlgGroupItem(dlg, Item(IDC_CHECK), FALSE), Item(IDOK));
  EXPECT_EQ(GetNextDlgGroupItem(dlg, Item(IDOK), FALSE), Item(IDCANCEL));
  EXPECT_EQ(GetNextDlgGroupItem(dlg, Item(IDOK), TRUE), Item(IDC_CHECK));
  // A first control that cannot take the focus passes the search on to the next usable one.
  EnableWindow(Item(IDC_RADIO1), FALSE);
  EXPECT_EQ(GetNextDlgGroupItem(dlg, Item(IDC_RADIO3), FALSE), Item(IDC_RADIO2));
}

TEST_F(Navigation, messages_of_other_windows_are_not_the_dialogs) {
  MSG msg{GetDesktopWindow(), WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
  EXPECT_FALSE(IsDialogMessageA(dlg, &msg));
  EXPECT_EQ(GetFocus(), Item(IDC_CHECK));
}

}  // namespace
}  // namespace dialogtest
