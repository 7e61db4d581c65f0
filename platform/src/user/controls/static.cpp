// The "Static" class: a text drawn in the colours of the parent's WM_CTLCOLORSTATIC, left,
// centred or right-aligned. It is transparent to the mouse: clicks go to what lies beneath.
#include "user/controls/standard.h"

#include <vector>

namespace standin::user::controls {
namespace {

constexpr int kFontOffset = 0;

// The handle lives in the window's extra bytes, which start as zeros, so it is null until
// WM_SETFONT stores one.
HFONT Font(HWND hwnd) { return reinterpret_cast<HFONT>(GetWindowLongA(hwnd, kFontOffset)); }

// Only the type bits pick the layout. A type without a case of its own, SS_LEFT among them, is
// left-aligned and wrapped.
UINT Format(DWORD style) {
  UINT format = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
  switch (style & SS_TYPEMASK) {
    case SS_CENTER: return format | DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS;
    case SS_RIGHT: return format | DT_RIGHT | DT_WORDBREAK | DT_EXPANDTABS;
    case SS_SIMPLE: return format | DT_LEFT | DT_SINGLELINE | DT_NOCLIP;
    case SS_LEFTNOWORDWRAP: return format | DT_LEFT | DT_SINGLELINE | DT_EXPANDTABS;
    default: return format | DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS;
  }
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  if (!dc) return;
  // The parent is asked before any drawing because it may set the text colour in this same DC; the
  // brush it returns fills the background.
  auto brush = reinterpret_cast<HBRUSH>(SendMessageA(GetParent(hwnd), WM_CTLCOLORSTATIC,
                                                     reinterpret_cast<WPARAM>(dc),
                                                     reinterpret_cast<LPARAM>(hwnd)));
  RECT client;
  GetClientRect(hwnd, &client);
  if (brush) FillRect(dc, &client, brush);
  int length = GetWindowTextLengthA(hwnd);
  if (length > 0) {
    // One byte more than the length, for the terminating null: DrawTextA is given -1 and finds the
    // end by it.
    std::vector<char> text(static_cast<size_t>(length) + 1);
    GetWindowTextA(hwnd, text.data(), length + 1);
    HGDIOBJ old = Font(hwnd) ? SelectObject(dc, Font(hwnd)) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    // Set after the parent's answer, so that a disabled control is grey whatever colour the parent
    // chose.
    if (!IsWindowEnabled(hwnd)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawTextA(dc, text.data(), -1, &client,
              Format(static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE))));
    if (old) SelectObject(dc, old);
  }
  EndPaint(hwnd, &ps);
}

}  // namespace

LRESULT CALLBACK StaticWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_GETDLGCODE: return DLGC_STATIC;
    // Reports the erasing as done, since Paint fills the client area itself with the parent's
    // brush.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: Paint(hwnd); return 0;
    case WM_SETTEXT: {
      // The default procedure stores the text first, so the repaint asked for next reads the new
      // one.
      LRESULT r = DefWindowProcA(hwnd, msg, wp, lp);
      InvalidateRect(hwnd, nullptr, FALSE);
      return r;
    }
    case WM_ENABLE: InvalidateRect(hwnd, nullptr, FALSE); return 0;
    case WM_SETFONT:
      SetWindowLongA(hwnd, kFontOffset, static_cast<LONG>(wp));
      if (LOWORD(lp)) InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(Font(hwnd));
    default: return DefWindowProcA(hwnd, msg, wp, lp);
  }
}

}  // namespace standin::user::controls
