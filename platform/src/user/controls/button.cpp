// The "Button" class: push buttons, check boxes, radio buttons and group boxes. A click is the
// left button (or the space bar) going down and coming up again over the button; it toggles
// an automatic check box, chooses an automatic radio button in its group, and tells the parent
// with WM_COMMAND and BN_CLICKED. The state lives in the window's extra bytes.
#include "user/controls/button_paint.h"
#include "user/controls/standard.h"

namespace standin::user::controls {
namespace {

UINT TypeOf(HWND hwnd) { return static_cast<UINT>(GetWindowLongA(hwnd, GWL_STYLE)) & BS_TYPEMASK; }
ButtonKind Kind(HWND hwnd) { return KindOf(TypeOf(hwnd)); }
WORD State(HWND hwnd) { return GetWindowWord(hwnd, kButtonStateOffset); }
void SetState(HWND hwnd, WORD state) { SetWindowWord(hwnd, kButtonStateOffset, state); }
HFONT Font(HWND hwnd) { return reinterpret_cast<HFONT>(GetWindowLongA(hwnd, kButtonFontOffset)); }

void Repaint(HWND hwnd) { InvalidateRect(hwnd, nullptr, FALSE); }

void ChangeState(HWND hwnd, WORD state) {
  if (state == State(hwnd)) return;
  SetState(hwnd, state);
  Repaint(hwnd);
}

void SetPushed(HWND hwnd, bool pushed) {
  WORD s = State(hwnd);
  ChangeState(hwnd, pushed ? (s | BST_PUSHED) : (s & ~BST_PUSHED));
}

LRESULT GetCheck(HWND hwnd) {
  ButtonKind k = Kind(hwnd);
  return (k == ButtonKind::CheckBox || k == ButtonKind::Radio) ? (State(hwnd) & 3) : BST_UNCHECKED;
}

void SetCheck(HWND hwnd, WPARAM check) {
  ButtonKind k = Kind(hwnd);
  if (k != ButtonKind::CheckBox && k != ButtonKind::Radio) return;
  UINT type = TypeOf(hwnd);
  bool threeState = type == BS_3STATE || type == BS_AUTO3STATE;
  WORD value =
      threeState ? static_cast<WORD>(check > 2 ? 2 : check) : static_cast<WORD>(check ? 1 : 0);
  ChangeState(hwnd, static_cast<WORD>((State(hwnd) & ~3) | value));
}

// The other automatic radio buttons of the group (between WS_GROUP marks) are cleared.
void ClearGroup(HWND hwnd) {
  HWND parent = GetParent(hwnd);
  if (!parent) return;
  HWND first = hwnd;
  for (HWND p = hwnd; p && !(GetWindowLongA(p, GWL_STYLE) & WS_GROUP);) {
    p = GetWindow(p, GW_HWNDPREV);
    if (p) first = p;
  }
  for (HWND c = first; c; c = GetWindow(c, GW_HWNDNEXT)) {
    if (c != first && (GetWindowLongA(c, GWL_STYLE) & WS_GROUP)) break;
    if (c != hwnd && TypeOf(c) == BS_AUTORADIOBUTTON &&
        SendMessageA(c, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
      SendMessageA(c, BM_SETCHECK, BST_UNCHECKED, 0);
  }
}

void Clicked(HWND hwnd) {
  UINT type = TypeOf(hwnd);
  if (type == BS_AUTOCHECKBOX) SetCheck(hwnd, GetCheck(hwnd) ? BST_UNCHECKED : BST_CHECKED);
  if (type == BS_AUTO3STATE) SetCheck(hwnd, (GetCheck(hwnd) + 1) % 3);
  if (type == BS_AUTORADIOBUTTON) {
    SetCheck(hwnd, BST_CHECKED);
    ClearGroup(hwnd);
  }
  if (!IsWindow(hwnd)) return;
  SendMessageA(GetParent(hwnd), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), BN_CLICKED),
               reinterpret_cast<LPARAM>(hwnd));
}

bool Inside(HWND hwnd, LPARAM lp) {
  RECT r;
  GetClientRect(hwnd, &r);
  return PtInRect(&r, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
}

void MouseDown(HWND hwnd) {
  if (Kind(hwnd) == ButtonKind::GroupBox) return;
  if (GetFocus() != hwnd) SetFocus(hwnd);
  SetCapture(hwnd);
  SetState(hwnd, State(hwnd) | kTrackingMouse);
  SetPushed(hwnd, true);
}

void MouseMove(HWND hwnd, LPARAM lp) {
  if (State(hwnd) & kTrackingMouse) SetPushed(hwnd, Inside(hwnd, lp));
}

void MouseUp(HWND hwnd, LPARAM lp) {
  WORD s = State(hwnd);
  if (!(s & kTrackingMouse)) return;
  SetState(hwnd, s & ~kTrackingMouse);
  bool click = (s & BST_PUSHED) && Inside(hwnd, lp);
  if (GetCapture() == hwnd) ReleaseCapture();
  SetPushed(hwnd, false);
  if (click) Clicked(hwnd);
}

void CaptureLost(HWND hwnd) {
  WORD s = State(hwnd);
  if (!(s & kTrackingMouse)) return;
  SetState(hwnd, s & ~kTrackingMouse);
  SetPushed(hwnd, false);
}

void Key(HWND hwnd, WPARAM vk, bool down) {
  if (vk != VK_SPACE || Kind(hwnd) == ButtonKind::GroupBox) return;
  WORD s = State(hwnd);
  if (down) {
    if (!(s & (kSpaceHeld | kTrackingMouse))) {
      SetState(hwnd, s | kSpaceHeld);
      SetPushed(hwnd, true);
    }
    return;
  }
  if (!(s & kSpaceHeld)) return;
  SetState(hwnd, s & ~kSpaceHeld);
  SetPushed(hwnd, false);
  Clicked(hwnd);
}

void Focus(HWND hwnd, bool gained) {
  WORD s = State(hwnd);
  // Losing the focus in the middle of a click cancels it.
  if (!gained) {
    s &= ~kSpaceHeld;
    if (!(s & kTrackingMouse)) s &= ~BST_PUSHED;
  }
  ChangeState(hwnd, gained ? (s | BST_FOCUS) : (s & ~BST_FOCUS));
}

LRESULT DlgCode(HWND hwnd) {
  switch (Kind(hwnd)) {
    case ButtonKind::Push: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case ButtonKind::DefaultPush: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case ButtonKind::Radio: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case ButtonKind::GroupBox: return DLGC_STATIC;
    default: return DLGC_BUTTON;
  }
}

void SetStyle(HWND hwnd, WPARAM style, LPARAM redraw) {
  DWORD current = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
  DWORD next = (current & ~0xFFFFu) | (static_cast<DWORD>(style) & 0xFFFF);
  if (next != current) SetWindowLongA(hwnd, GWL_STYLE, static_cast<LONG>(next));
  if (redraw) Repaint(hwnd);
}

// BM_CLICK is a press and a release at the button's top-left corner.
void Click(HWND hwnd) {
  SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  if (IsWindow(hwnd)) SendMessageA(hwnd, WM_LBUTTONUP, 0, 0);
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  if (!dc) return;
  char text[256];
  GetWindowTextA(hwnd, text, sizeof text);
  DWORD style = static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE));
  ButtonKind kind = KindOf(style & BS_TYPEMASK);
  HBRUSH background = nullptr;
  if (kind != ButtonKind::Push && kind != ButtonKind::DefaultPush)
    background = reinterpret_cast<HBRUSH>(SendMessageA(GetParent(hwnd), WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(hwnd)));
  RECT client;
  GetClientRect(hwnd, &client);
  ButtonLook look{style & BS_TYPEMASK, (style & BS_LEFTTEXT) != 0,
                  style & BS_VCENTER,  (style & BS_MULTILINE) != 0,
                  State(hwnd),         IsWindowEnabled(hwnd) != FALSE,
                  Font(hwnd),          text,
                  background};
  PaintButton(dc, client, look);
  EndPaint(hwnd, &ps);
}

}  // namespace

LRESULT CALLBACK ButtonWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_GETDLGCODE: return DlgCode(hwnd);
    case WM_NCHITTEST:
      if (Kind(hwnd) == ButtonKind::GroupBox) return HTTRANSPARENT;
      return DefWindowProcA(hwnd, msg, wp, lp);
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: Paint(hwnd); return 0;
    case WM_SETTEXT: {
      LRESULT r = DefWindowProcA(hwnd, msg, wp, lp);
      Repaint(hwnd);
      return r;
    }
    case WM_ENABLE: Repaint(hwnd); return 0;
    case WM_SETFONT:
      SetWindowLongA(hwnd, kButtonFontOffset, static_cast<LONG>(wp));
      if (LOWORD(lp)) Repaint(hwnd);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(Font(hwnd));
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: MouseDown(hwnd); return 0;
    case WM_MOUSEMOVE: MouseMove(hwnd, lp); return 0;
    case WM_LBUTTONUP: MouseUp(hwnd, lp); return 0;
    case WM_CAPTURECHANGED: CaptureLost(hwnd); return 0;
    case WM_KEYDOWN: Key(hwnd, wp, true); return 0;
    case WM_KEYUP: Key(hwnd, wp, false); return 0;
    case WM_SETFOCUS: Focus(hwnd, true); return 0;
    case WM_KILLFOCUS: Focus(hwnd, false); return 0;
    case BM_GETCHECK: return GetCheck(hwnd);
    case BM_SETCHECK: SetCheck(hwnd, wp); return 0;
    case BM_GETSTATE: return State(hwnd) & (3 | BST_PUSHED | BST_FOCUS);
    case BM_SETSTATE: SetPushed(hwnd, wp != 0); return 0;
    case BM_SETSTYLE: SetStyle(hwnd, wp, lp); return 0;
    case BM_CLICK: Click(hwnd); return 0;
    default: return DefWindowProcA(hwnd, msg, wp, lp);
  }
}

}  // namespace standin::user::controls
