// What the dialog manager's tests share: a recording dialog procedure, keys typed through a
// host's dialog loop, and the base units a font should give.
#pragma once

#include "desktop_test.h"
#include "dialog_ids.h"
#include "scheme.h"

#include <functional>
#include <vector>

namespace dialogtest {

struct Seen {
  UINT msg;
  WPARAM wp;
  LPARAM lp;
};

// Every message the recording procedure got, and what it answers (FALSE unless `answer` says).
extern std::vector<Seen> g_seen;
extern std::function<INT_PTR(HWND, UINT, WPARAM, LPARAM)> g_answer;
INT_PTR CALLBACK RecordingProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
std::vector<Seen> SeenOf(UINT msg);

// The base units of a font (null: the system font), measured as the dialog manager is to.
SIZE UnitsOf(HFONT font);

class DialogTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  HWND Create(int id, HWND parent = nullptr, LPARAM param = 0);
  // Types a key (with Shift held when asked) and runs the host's modeless loop for `dlg`.
  void Type(HWND dlg, BYTE vk, bool shift = false);
  void Loop(HWND dlg);
};

}  // namespace dialogtest
