// DefDlgProcA: the dialog procedure first (DWL_DLGPROC), then, for what it left, the dialog
// defaults: the background from WM_CTLCOLORDLG, the focus kept across activation, the font,
// the default button, WM_CLOSE as IDCANCEL, and DefWindowProcA for the rest.
#include "user/dialog/dialog_state.h"
#include "user/dialog/navigation.h"

#include "user/window.h"
#include "core/diagnostics.h"

namespace standin::user::dialog {
namespace {

// Messages whose answer is the dialog procedure's result itself rather than DWL_MSGRESULT.
bool AnswersDirectly(UINT msg) {
  switch (msg) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_QUERYDRAGICON:
    case WM_INITDIALOG: return true;
    default: return false;
  }
}

bool Inside(HWND dlg, HWND hwnd) { return hwnd && IsChild(dlg, hwnd); }

void RememberFocus(HWND dlg) {
  HWND focus = GetFocus();
  if (Inside(dlg, focus)) SaveFocus(dlg, focus);
}

// The focus goes back where it was, else to the first tab stop; false when there is none.
bool RestoreFocus(HWND dlg) {
  HWND target = SavedFocus(dlg);
  if (!Inside(dlg, target) || !IsWindowVisible(target) || !IsWindowEnabled(target))
    target = GetNextDlgTabItem(dlg, nullptr, FALSE);
  if (!target) return false;
  SetDialogFocus(dlg, target);
  return true;
}

LRESULT EraseBackground(HWND dlg, HDC dc) {
  auto brush = reinterpret_cast<HBRUSH>(SendMessageA(
      dlg, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(dlg)));
  if (!brush) return 0;
  RECT r;
  GetClientRect(dlg, &r);
  FillRect(dc, &r, brush);
  return 1;
}

LRESULT GetDefId(HWND dlg) {
  WORD id;
  if (DefaultId(dlg, &id)) return MAKELRESULT(id, DC_HASDEFID);
  return 0;
}

LRESULT SetDefId(HWND dlg, WORD id) {
  WORD old;
  if (DefaultId(dlg, &old) && old != id) {
    HWND button = GetDlgItem(dlg, old);
    if (button && (SendMessageA(button, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON))
      SendMessageA(button, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  }
  SetDefaultId(dlg, id);
  HWND button = GetDlgItem(dlg, id);
  HWND focus = GetFocus();
  bool focusOnPush =
      Inside(dlg, focus) && focus != button &&
      (SendMessageA(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON));
  // While another push button has the focus, it keeps the default look.
  if (button && !focusOnPush && (SendMessageA(button, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON))
    SendMessageA(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  return TRUE;
}

// The font made for DS_SETFONT goes with the dialog, whatever its procedure answered.
void ReleaseFonts(HWND dlg) {
  HFONT owned = OwnedFont(dlg);
  SetOwnedFont(dlg, nullptr);
  SetDialogFont(dlg, nullptr);
  if (owned) DeleteObject(owned);
}

LRESULT Default(HWND dlg, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_ERASEBKGND: return EraseBackground(dlg, reinterpret_cast<HDC>(wp));
    case WM_SHOWWINDOW:
      if (!wp) RememberFocus(dlg);
      return DefWindowProcA(dlg, msg, wp, lp);
    case WM_ACTIVATE:
      if (LOWORD(wp) == WA_INACTIVE) {
        RememberFocus(dlg);
        return 0;
      }
      if (!RestoreFocus(dlg)) return DefWindowProcA(dlg, msg, wp, lp);
      return 0;
    case WM_SETFOCUS: RestoreFocus(dlg); return 0;
    case WM_CLOSE: {
      HWND cancel = GetDlgItem(dlg, IDCANCEL);
      if (cancel && !IsWindowEnabled(cancel))
        MessageBeep(0);
      else
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                     reinterpret_cast<LPARAM>(cancel));
      return 0;
    }
    case WM_NEXTDLGCTL: {
      HWND target =
          LOWORD(lp) ? reinterpret_cast<HWND>(wp) : GetNextDlgTabItem(dlg, GetFocus(), wp != 0);
      SetDialogFocus(dlg, target);
      return 0;
    }
    case WM_SETFONT:
      SetDialogFont(dlg, reinterpret_cast<HFONT>(wp));
      if (LOWORD(lp)) InvalidateRect(dlg, nullptr, TRUE);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(DialogFont(dlg));
    case DM_GETDEFID: return GetDefId(dlg);
    case DM_SETDEFID: return SetDefId(dlg, LOWORD(wp));
    default: return DefWindowProcA(dlg, msg, wp, lp);
  }
}

}  // namespace
}  // namespace standin::user::dialog

using namespace standin;
using namespace standin::user;
using namespace standin::user::dialog;

extern "C" LRESULT WINAPI DefDlgProcA(HWND hDlg, UINT Msg, WPARAM wParam, LPARAM lParam) {
  CallGuard guard;
  if (!Lookup(hDlg)) return 0;
  if (!IsDialogWindow(hDlg)) {
    standin::ReportMisuse("DefDlgProcA: window %p has fewer than DLGWINDOWEXTRA extra bytes",
                          static_cast<void*>(hDlg));
    return DefWindowProcA(hDlg, Msg, wParam, lParam);
  }
  auto proc = reinterpret_cast<DLGPROC>(GetWindowLongA(hDlg, DWL_DLGPROC));
  INT_PTR handled = 0;
  if (proc) {
    SetWindowLongA(hDlg, DWL_MSGRESULT, 0);
    handled = proc(hDlg, Msg, wParam, lParam);
    if (!Lookup(hDlg)) return AnswersDirectly(Msg) ? handled : 0;
  }
  LRESULT result = handled ? (AnswersDirectly(Msg) ? handled : GetWindowLongA(hDlg, DWL_MSGRESULT))
                           : Default(hDlg, Msg, wParam, lParam);
  if (Msg == WM_NCDESTROY && Lookup(hDlg)) ReleaseFonts(hDlg);
  return result;
}
