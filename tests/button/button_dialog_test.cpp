// The bitmap button inside a dialog, keys typed through the host's dialog loop: the dialog
// manager takes Enter for its default command and the button must not click as well; Space
// reaches the button and clicks it once.
#include "button_host.h"

#include <string>

namespace buttontest {
namespace {

std::vector<Command> g_dialogCommands;

INT_PTR CALLBACK DialogProc(HWND, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_COMMAND) {
    g_dialogCommands.push_back({wParam, lParam});
    return TRUE;
  }
  return msg == WM_INITDIALOG;
}

// A dialog template in memory with one item of the button's class.
std::vector<WORD> ButtonDialogTemplate() {
  std::vector<WORD> t;
  auto put = [&t](const void* data, size_t bytes) {
    const WORD* w = static_cast<const WORD*>(data);
    t.insert(t.end(), w, w + bytes / 2);
  };
  DLGTEMPLATE dialog = {WS_POPUP | WS_VISIBLE, 0, 1, 10, 10, 100, 50};
  put(&dialog, sizeof dialog);
  t.insert(t.end(), {0, 0, 0});  // no menu, the dialog class, no title
  while (t.size() % 2) t.push_back(0);
  DLGITEMTEMPLATE item = {WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 5, 5, 20, 14, kButtonId};
  put(&item, sizeof item);
  for (char c : std::string(HV_BMPBUTTON_CLASS)) t.push_back(static_cast<WORD>(c));
  t.insert(t.end(), {0, 0, 0});  // end of the class name, no title, no creation data
  return t;
}

class ButtonDialog : public ButtonTest {
 protected:
  void Type(HWND dlg, BYTE vk) {
    keybd_event(vk, 0, 0, 0);
    keybd_event(vk, 0, KEYEVENTF_KEYUP, 0);
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
      if (!IsDialogMessageA(dlg, &msg)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
  }
};

TEST_F(ButtonDialog, enter_belongs_to_the_dialog_and_space_to_the_button) {
  std::vector<WORD> tmpl = ButtonDialogTemplate();
  HWND dlg = CreateDialogIndirectParamA(module, reinterpret_cast<LPCDLGTEMPLATEA>(tmpl.data()),
                                        nullptr, DialogProc, 0);
  ASSERT_NE(dlg, nullptr);
  HWND button = GetDlgItem(dlg, kButtonId);
  ASSERT_NE(button, nullptr);
  SetFocus(button);
  StandinPump();
  ASSERT_EQ(State(button), 1);
  g_dialogCommands.clear();

  Type(dlg, VK_RETURN);
  ASSERT_EQ(g_dialogCommands.size(), 1u);
  EXPECT_EQ(LOWORD(g_dialogCommands[0].wParam), IDOK);
  EXPECT_EQ(State(button), 1);

  g_dialogCommands.clear();
  Type(dlg, VK_SPACE);
  ASSERT_EQ(g_dialogCommands.size(), 1u);
  EXPECT_EQ(g_dialogCommands[0].wParam, static_cast<WPARAM>(kButtonId));
  EXPECT_EQ(g_dialogCommands[0].lParam, 0);
  EXPECT_EQ(State(button), 1);
  DestroyWindow(dlg);
}

}  // namespace
}  // namespace buttontest
