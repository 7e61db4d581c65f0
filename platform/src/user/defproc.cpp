// DefWindowProcA: the default for every message that has one.
#include "user/frame.h"
#include "user/icons.h"
#include "user/lifecycle.h"
#include "user/messages.h"
#include "user/nctrack.h"
#include "bridge/graphics.h"

#include <algorithm>
#include <cstring>

namespace standin::user {
namespace {

LRESULT Erase(Window* w, HDC dc) {
  HBRUSH brush = w->cls->background;
  // Zero tells the sender that the background was not erased.
  if (!brush || !dc) return 0;
  RECT r = ClientRectLocal(w);
  auto value = reinterpret_cast<uintptr_t>(brush);
  // A class background of COLOR_* + 1 stands for that system colour.
  if (value >= 1 && value <= COLOR_MENUBAR + 1)
    bridge::FillSolidRect(dc, r, GetSysColor(static_cast<int>(value - 1)), nullptr);
  else
    FillRect(dc, &r, brush);
  return 1;
}

LRESULT SetCursorDefault(Window* w, WPARAM wp, LPARAM lp) {
  HWND hwnd = w->hwnd;
  // The parents have the first word: each passes the question on to its own parent, and a nonzero
  // answer ends it before this window sets a shape.
  if (IsChildStyle(w) && Send(w->parent, WM_SETCURSOR, wp, lp)) return TRUE;
  if (!(w = Lookup(hwnd))) return TRUE;
  // Sign-extended because hit codes can be negative: HTERROR is -2 and would otherwise arrive as
  // 65534 and miss its case.
  int ht = static_cast<short>(LOWORD(lp));
  LPCSTR shape = IDC_ARROW;
  switch (ht) {
    case HTCLIENT:
      // Asked on behalf of a child, a parent's class cursor would cover the child's own.
      if (reinterpret_cast<HWND>(wp) != hwnd) return FALSE;
      if (w->cls->cursor) {
        SetCursor(w->cls->cursor);
        return TRUE;
      }
      return FALSE;
    case HTERROR:
      if (HIWORD(lp) == WM_LBUTTONDOWN || HIWORD(lp) == WM_RBUTTONDOWN ||
          HIWORD(lp) == WM_MBUTTONDOWN)
        MessageBeep(0);
      break;
    case HTLEFT:
    case HTRIGHT: shape = IDC_SIZEWE; break;
    case HTTOP:
    case HTBOTTOM: shape = IDC_SIZENS; break;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: shape = IDC_SIZENWSE; break;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: shape = IDC_SIZENESW; break;
    default: break;
  }
  // Reached by the frame, the caption and the error case. The cursor is a system one, so nothing
  // has to be freed.
  SetCursor(LoadCursorA(nullptr, shape));
  return FALSE;
}

void ClampToTrackSize(Window* w, WINDOWPOS* pos) {
  bool overlapped = !(w->style & (WS_POPUP | WS_CHILD));
  if ((pos->flags & SWP_NOSIZE) || !(overlapped || (w->style & WS_THICKFRAME))) return;
  if (w->style & (WS_MINIMIZE | WS_MAXIMIZE)) return;
  const SIZE size = WithinTrackSize(AskMinMax(w), pos->cx, pos->cy);
  pos->cx = size.cx;
  pos->cy = size.cy;
}

void PositionChanged(Window* w, const WINDOWPOS* pos) {
  HWND hwnd = w->hwnd;
  // WM_MOVE and then WM_SIZE follow the client area; a WINDOWPOS that the window manager did
  // not send is read by its flags.
  const PositionNote& note = w->positionNote;
  // Both answers are worked out before the first message, because `note` refers into the record
  // and a WM_MOVE handler may destroy the window.
  bool sized = note.pending ? note.clientSized : !(pos->flags & SWP_NOSIZE);
  bool moved = note.pending ? note.clientMoved : !(pos->flags & SWP_NOMOVE);
  if (moved) Send(w, WM_MOVE, 0, MAKELPARAM(w->client.left, w->client.top));
  if (!(w = Lookup(hwnd))) return;
  if (sized) {
    RECT c = ClientRectLocal(w);
    WPARAM type = (w->style & WS_MINIMIZE)   ? SIZE_MINIMIZED
                  : (w->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                             : SIZE_RESTORED;
    Send(w, WM_SIZE, type, MAKELPARAM(c.right, c.bottom));
  }
}

LRESULT CtlColor(UINT msg, HDC dc) {
  bool window = msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX;
  int back = window ? COLOR_WINDOW : msg == WM_CTLCOLORSCROLLBAR ? COLOR_SCROLLBAR : COLOR_BTNFACE;
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(back));
  // The brush belongs to the system, so the control that asked must not delete it. The DC's
  // background is set to the same colour, so opaque text blends into the fill.
  return reinterpret_cast<LRESULT>(GetSysColorBrush(back));
}

LRESULT Text(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_SETTEXT: {
      auto text = reinterpret_cast<LPCSTR>(lp);
      w->text = text ? text : "";
      // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, and only both together make a title
      // bar; hence the comparison with the whole value.
      if ((w->style & WS_CAPTION) == WS_CAPTION && IsVisibleChain(w)) FramePaint(w);
      return TRUE;
    }
    case WM_GETTEXT: {
      auto buffer = reinterpret_cast<LPSTR>(lp);
      int size = static_cast<int>(wp);
      if (!buffer || size <= 0) return 0;
      // The size includes the terminating null: with room for 5, "Caption" is cut to "Capt" and 4
      // is returned.
      int n = std::min(static_cast<int>(w->text.size()), size - 1);
      std::memcpy(buffer, w->text.data(), static_cast<size_t>(n));
      buffer[n] = 0;
      return n;
    }
    // WM_GETTEXTLENGTH: the length without the terminating null.
    default: return static_cast<LRESULT>(w->text.size());
  }
}

// WM_SETICON keeps the window's own icons (the caller's still) and shows the new small one;
// WM_GETICON gives them back, and for ICON_SMALL2 the one the caption shows.
LRESULT Icon(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_GETICON) {
    if (wp == ICON_BIG) return reinterpret_cast<LRESULT>(w->bigIcon);
    if (wp == ICON_SMALL) return reinterpret_cast<LRESULT>(w->smallIcon);
    if (wp != ICON_SMALL2) return 0;
    return reinterpret_cast<LRESULT>(
        CaptionIcon(w->smallIcon, w->bigIcon, w->cls->iconSm, w->cls->icon));
  }
  HICON* slot = wp == ICON_BIG ? &w->bigIcon : wp == ICON_SMALL ? &w->smallIcon : nullptr;
  // Any type other than ICON_BIG or ICON_SMALL changes nothing, so ICON_SMALL2 can be read but not
  // set.
  if (!slot) return 0;
  HICON previous = *slot;
  *slot = reinterpret_cast<HICON>(lp);
  if ((w->style & WS_CAPTION) == WS_CAPTION && IsVisibleChain(w)) FramePaint(w);
  // The icon replaced goes back to the caller, who can then free it if it was theirs.
  return reinterpret_cast<LRESULT>(previous);
}

LRESULT NcCreate(Window* w, const CREATESTRUCTA* cs) {
  if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) w->text = cs->lpszName;
  return TRUE;
}

LRESULT NcCalcSize(Window* w, WPARAM wp, LPARAM lp) {
  RECT* r = wp ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lp)->rgrc[0] : reinterpret_cast<RECT*>(lp);
  if (r) *r = ClientFromWindowRect(w->style, w->exStyle, *r);
  return 0;
}

LRESULT NcActivate(Window* w, bool active) {
  SetFrameActive(w, active);
  if (IsVisibleChain(w)) FramePaint(w);
  return TRUE;
}

// Validates what is due without drawing anything.
LRESULT PaintNothing(HWND hwnd) {
  PAINTSTRUCT ps;
  if (BeginPaint(hwnd, &ps)) EndPaint(hwnd, &ps);
  return 0;
}

// A child asks its parent first, and takes a parent's answer.
LRESULT MouseActivate(Window* w, WPARAM wp, LPARAM lp) {
  if (IsChildStyle(w)) {
    LRESULT r = Send(w->parent, WM_MOUSEACTIVATE, wp, lp);
    if (r) return r;
  }
  return MA_ACTIVATE;
}

LRESULT Activated(Window* w, WPARAM wp) {
  if (LOWORD(wp) != WA_INACTIVE && !(w->style & WS_MINIMIZE)) SetFocus(w->hwnd);
  return 0;
}

LRESULT SysCommand(Window* w, WPARAM wp) {
  switch (wp & 0xFFF0) {
    case SC_CLOSE: Send(w, WM_CLOSE, 0, 0); break;
    case SC_MINIMIZE: ShowWindow(w->hwnd, SW_MINIMIZE); break;
    case SC_MAXIMIZE: ShowWindow(w->hwnd, SW_MAXIMIZE); break;
    case SC_RESTORE: ShowWindow(w->hwnd, SW_RESTORE); break;
    default: break;
  }
  return 0;
}

// Alt+F4 closes the window.
LRESULT SysKeyDown(Window* w, WPARAM wp, LPARAM lp) {
  if (wp == VK_F4 && (lp & (1L << 29))) Send(w, WM_SYSCOMMAND, SC_CLOSE, 0);
  return 0;
}

// A double click on the caption of a window that can be maximized maximizes or restores it.
LRESULT NcDoubleClick(Window* w, WPARAM wp, LPARAM lp) {
  if (wp == HTCAPTION && (w->style & WS_MAXIMIZEBOX))
    Send(w, WM_SYSCOMMAND, (w->style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE, lp);
  return 0;
}

LRESULT CancelMode(HWND hwnd) {
  if (GetCapture() == hwnd) ReleaseCapture();
  return 0;
}

// The right button's release asks for a context menu at the pointer, in screen coordinates.
LRESULT RightButtonUp(Window* w, LPARAM lp) {
  POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  ClientToScreen(w->hwnd, &pt);
  Send(w, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(w->hwnd), MAKELPARAM(pt.x, pt.y));
  return 0;
}

// What a child does not answer goes up to its parent.
LRESULT ToParent(Window* w, UINT msg, WPARAM wp, LPARAM lp) {
  return IsChildStyle(w) ? Send(w->parent, msg, wp, lp) : 0;
}

LRESULT SetRedraw(Window* w, bool redraw) {
  if (redraw)
    w->style |= WS_VISIBLE;
  else
    w->style &= ~WS_VISIBLE;
  BumpLayout();
  return 0;
}

}  // namespace
}  // namespace standin::user

using namespace standin;
using namespace standin::user;

extern "C" LRESULT WINAPI DefWindowProcA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  CallGuard guard;
  Window* w = Lookup(hwnd);
  if (!w) return 0;
  if ((msg == WM_MOUSEMOVE || msg == WM_LBUTTONUP || msg == WM_CAPTURECHANGED) &&
      NcTrackMessage(w, msg, lp))
    return 0;
  switch (msg) {
    case WM_NCCREATE: return NcCreate(w, reinterpret_cast<const CREATESTRUCTA*>(lp));
    case WM_NCCALCSIZE: return NcCalcSize(w, wp, lp);
    case WM_NCHITTEST: return FrameHitTest(w, POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
    case WM_NCPAINT: FramePaint(w); return 0;
    case WM_NCACTIVATE: return NcActivate(w, wp != FALSE);
    case WM_ERASEBKGND: return Erase(w, reinterpret_cast<HDC>(wp));
    case WM_PAINT: return PaintNothing(hwnd);
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: return Text(w, msg, wp, lp);
    case WM_SETICON:
    case WM_GETICON: return Icon(w, msg, wp, lp);
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    // A window keeps no font of its own: only a control that answers WM_SETFONT has one to
    // give, so the default is null (text in the system font).
    case WM_GETFONT: return 0;
    case WM_SETCURSOR: return SetCursorDefault(w, wp, lp);
    case WM_MOUSEACTIVATE: return MouseActivate(w, wp, lp);
    case WM_ACTIVATE: return Activated(w, wp);
    case WM_WINDOWPOSCHANGING: ClampToTrackSize(w, reinterpret_cast<WINDOWPOS*>(lp)); return 0;
    case WM_WINDOWPOSCHANGED: PositionChanged(w, reinterpret_cast<const WINDOWPOS*>(lp)); return 0;
    case WM_SYSCOMMAND: return SysCommand(w, wp);
    case WM_SYSKEYDOWN: return SysKeyDown(w, wp, lp);
    case WM_NCLBUTTONDOWN:
      NcTrackBegin(w, static_cast<int>(wp), POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
      return 0;
    case WM_NCLBUTTONDBLCLK: return NcDoubleClick(w, wp, lp);
    case WM_CANCELMODE: return CancelMode(hwnd);
    case WM_RBUTTONUP: return RightButtonUp(w, lp);
    case WM_CONTEXTMENU:
    case WM_MOUSEWHEEL: return ToParent(w, msg, wp, lp);
    case WM_SETREDRAW: return SetRedraw(w, wp != FALSE);
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: return CtlColor(msg, reinterpret_cast<HDC>(wp));
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN: return TRUE;
    case WM_SHOWWINDOW:
    case WM_GETMINMAXINFO:
    default: return 0;
  }
}
