// IsDialogMessageA and the tab and group order: the dialog's direct children in z-order,
// which is the template's order.
// FIXME: the children of a WS_EX_CONTROLPARENT control are not searched, and Alt with a
// mnemonic letter moves nothing: no control here has either.
#include "user/dialog/navigation.h"

#include "user/window.h"

#include <vector>

namespace standin::user::dialog {
namespace {

std::vector<HWND> Controls(HWND dlg) {
  std::vector<HWND> out;
  if (Window* w = Lookup(dlg))
    for (Window* c : w->children) out.push_back(c->hwnd);
  return out;
}

bool Usable(HWND hwnd) {
  Window* w = Lookup(hwnd);
  return w && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED);
}

DWORD Style(HWND hwnd) { return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)); }

UINT DlgCode(HWND hwnd, const MSG* msg) {
  return static_cast<UINT>(
      SendMessageA(hwnd, WM_GETDLGCODE, msg ? msg->wParam : 0, reinterpret_cast<LPARAM>(msg)));
}

// The control of `list` that `hwnd` is or lies in (a child of a control has the focus).
int IndexOf(const std::vector<HWND>& list, HWND hwnd) {
  for (Window* w = Lookup(hwnd); w; w = w->parent)
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i] == w->hwnd) return static_cast<int>(i);
  return -1;
}

// Steps cyclically from `start` (-1: from the edge) and returns the first control that `ok`
// accepts, or null.
template <class Ok>
HWND Step(const std::vector<HWND>& list, int start, bool previous, int first, int end, Ok ok) {
  int n = end - first;
  if (n <= 0) return nullptr;
  for (int k = 1; k <= n; ++k) {
    int i;
    if (start < 0)
      i = previous ? end - k : first + k - 1;
    else
      i = first + ((start - first + (previous ? -k : k)) % n + n) % n;
    if (ok(list[static_cast<size_t>(i)])) return list[static_cast<size_t>(i)];
  }
  return nullptr;
}

void Click(HWND dlg, int id) {
  HWND control = GetDlgItem(dlg, id);
  if (control && !IsWindowEnabled(control)) {
    MessageBeep(0);
    return;
  }
  SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

bool IsPushButton(UINT code) { return code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON); }

// Enter: the push button with the focus, else the default button, else IDOK.
void Enter(HWND dlg) {
  HWND focus = GetFocus();
  if (focus && IsChild(dlg, focus) && IsPushButton(DlgCode(focus, nullptr))) {
    Click(dlg, GetDlgCtrlID(focus));
    return;
  }
  LRESULT def = SendMessageA(dlg, DM_GETDEFID, 0, 0);
  Click(dlg, HIWORD(def) == DC_HASDEFID ? LOWORD(def) : IDOK);
}

}  // namespace

// FIXME: a push button that takes the focus by a click shows as the default only once the
// dialog manager next moves the focus.
void SetDialogFocus(HWND dlg, HWND control) {
  if (!control || !IsWindow(control)) return;
  SetFocus(control);
  bool push = IsPushButton(DlgCode(control, nullptr));
  LRESULT def = SendMessageA(dlg, DM_GETDEFID, 0, 0);
  HWND defButton = HIWORD(def) == DC_HASDEFID ? GetDlgItem(dlg, LOWORD(def)) : nullptr;
  HWND showsDefault = push ? control : defButton;
  for (HWND c : Controls(dlg)) {
    UINT code = DlgCode(c, nullptr);
    if (c == showsDefault && (code & DLGC_UNDEFPUSHBUTTON))
      SendMessageA(c, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    else if (c != showsDefault && (code & DLGC_DEFPUSHBUTTON))
      SendMessageA(c, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  }
}

}  // namespace standin::user::dialog

using namespace standin;
using namespace standin::user;
using namespace standin::user::dialog;

extern "C" {

HWND WINAPI GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious) {
  if (!Need(hDlg)) return nullptr;
  std::vector<HWND> list = Controls(hDlg);
  int start = hCtl ? IndexOf(list, hCtl) : -1;
  HWND found = Step(list, start, bPrevious, 0, static_cast<int>(list.size()),
                    [](HWND c) { return Usable(c) && (Style(c) & WS_TABSTOP); });
  return found ? found : hCtl;
}

// The group of a control runs from the control with WS_GROUP at or before it (the list taken
// as a circle) to the next one. Forward, a control with WS_GROUP ends the search: the group's
// first control is the answer, or the first usable one after it. Backward from a group's first
// control, the search starts again from the next group's first one, reaching the group's last.
HWND WINAPI GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious) {
  if (!Need(hDlg)) return nullptr;
  std::vector<HWND> list = Controls(hDlg);
  int n = static_cast<int>(list.size());
  if (n == 0) return nullptr;
  auto at = [&](int i) { return list[static_cast<size_t>(((i % n) + n) % n)]; };
  auto grouped = [&](int i) { return (Style(at(i)) & WS_GROUP) != 0; };
  int from = hCtl ? IndexOf(list, hCtl) : -1;
  if (from < 0) from = bPrevious ? n - 1 : 0;
  HWND start = at(from);
  if (bPrevious) {
    int i = from;
    if (grouped(from)) {
      int k = 1;
      while (k < n && !grouped(from + k)) ++k;
      i = from + k;
    }
    for (int k = 1; k <= n; ++k)
      if (at(i - k) == start || Usable(at(i - k))) return at(i - k);
    return start;
  }
  for (int k = 1; k < n; ++k) {
    if (grouped(from + k)) {
      int first = from;
      for (int m = 0; m < n && !grouped(first); ++m) --first;
      if (Usable(at(first))) return at(first);
      for (int q = 1; q < n; ++q)
        if (at(first + q) == start || Usable(at(first + q))) return at(first + q);
      return start;
    }
    if (Usable(at(from + k))) return at(from + k);
  }
  return start;
}

BOOL WINAPI IsDialogMessageA(HWND hDlg, LPMSG lpMsg) {
  CallGuard guard;
  if (!lpMsg || !Lookup(hDlg) || !lpMsg->hwnd) return FALSE;
  if (lpMsg->hwnd != hDlg && !IsChild(hDlg, lpMsg->hwnd)) return FALSE;
  UINT code = 0;
  bool key = lpMsg->message == WM_KEYDOWN || lpMsg->message == WM_CHAR;
  if (key) code = DlgCode(lpMsg->hwnd, lpMsg);
  if (key && !(code & DLGC_WANTMESSAGE)) {
    WPARAM vk = lpMsg->wParam;
    HWND focus = GetFocus();
    HWND from = focus && IsChild(hDlg, focus) ? focus : nullptr;
    if (lpMsg->message == WM_KEYDOWN) {
      switch (vk) {
        case VK_TAB:
          if (code & DLGC_WANTTAB) break;
          SetDialogFocus(hDlg, GetNextDlgTabItem(hDlg, from, GetKeyState(VK_SHIFT) < 0));
          return TRUE;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: {
          if (code & DLGC_WANTARROWS) break;
          HWND next = GetNextDlgGroupItem(hDlg, from, vk == VK_LEFT || vk == VK_UP);
          if (next && next != from) {
            SetDialogFocus(hDlg, next);
            // Moving onto a radio button chooses it.
            if (DlgCode(next, nullptr) & DLGC_RADIOBUTTON) SendMessageA(next, BM_CLICK, 0, 0);
          }
          return TRUE;
        }
        case VK_RETURN: Enter(hDlg); return TRUE;
        case VK_ESCAPE: Click(hDlg, IDCANCEL); return TRUE;
        default: break;
      }
    } else if ((vk == '\t' && !(code & DLGC_WANTTAB)) || vk == '\r' || vk == 0x1B) {
      return TRUE;  // the characters of keys the dialog took
    }
  }
  TranslateMessage(lpMsg);
  DispatchMessageA(lpMsg);
  return TRUE;
}

}  // extern "C"
