// The host of the tips' tests: a 640 by 480 screen on virtual time, a dialog made from a
// template with its own message loop, and a recording procedure put under the hook.
#pragma once

#include <hvctrl32.h>
#include <standin.h>

#include <functional>
#include <vector>

#include "desktop_test.h"
#include "scheme.h"
#include "tips_ids.h"

namespace tipstest {

// What reached a control's own procedure (the one the hook passes messages on to).
struct Reached {
  HWND hwnd;
  UINT msg;
  WPARAM wp;
};
extern std::vector<Reached> g_reached;
// Called by the recording procedure for each message, before the control's own procedure.
extern std::function<void(HWND, UINT)> g_beforeOwn;

class TipsHost : public hvtest::DesktopTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  HWND Item(int id) const { return GetDlgItem(dialog, id); }
  // Puts the recording procedure in front of the control's own; the hook then goes in front
  // of the recorder. Returns the recorder, which is the procedure the hook must hand on to.
  WNDPROC Record(int id);
  int ReachedCount(HWND hwnd, UINT msg) const;

  int Tip(int id, const char* text) { return CreateTip(module, dialog, id, text); }
  HWND TipWindow(int id) const { return static_cast<HWND>(GetPropA(Item(id), MAKEINTATOM(HV_TIPPROP_WINDOW))); }
  UINT_PTR Prop(int id, int atom) const { return reinterpret_cast<UINT_PTR>(GetPropA(Item(id), MAKEINTATOM(atom))); }
  bool Shown(int id) const { return IsWindowVisible(TipWindow(id)) != FALSE; }

  // The centre of a control, in screen coordinates.
  POINT Centre(int id) const;
  void MoveTo(POINT pt);
  void Press(bool down);
  void Advance(DWORD ms);
  void Loop();
  // Moves onto the control and waits out the delay: the tip shows.
  void Hover(int id);

  HINSTANCE module = GetModuleHandleA(nullptr);
  HWND dialog = nullptr;
  std::vector<UINT> commands;  // WM_COMMAND identifiers the dialog procedure saw
};

}  // namespace tipstest
