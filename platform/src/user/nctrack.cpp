#include "user/nctrack.h"

#include "user/coords.h"
#include "user/frame.h"
#include "user/messages.h"
#include "user/reset.h"

#include <algorithm>

namespace standin::user {
namespace {

struct Drag {
  HWND hwnd = nullptr;
  int hit = HTNOWHERE;
  POINT start{};
  RECT startRect{};  // in the parent's client coordinates
};

Drag& Current() {
  static Drag drag;
  return drag;
}

bool IsSizing(int hit) { return hit >= HTLEFT && hit <= HTBOTTOMRIGHT; }
bool IsButton(int hit) { return hit == HTCLOSE || hit == HTMINBUTTON || hit == HTMAXBUTTON; }

void Follow(Window* w, POINT screen) {
  Drag& d = Current();
  // A window far out at an end of the range is dragged as far as the range goes.
  const long long dx = static_cast<long long>(screen.x) - d.start.x,
                  dy = static_cast<long long>(screen.y) - d.start.y;
  RECT r = d.startRect;
  if (d.hit == HTCAPTION) {
    r = OffsetClamped(r, dx, dy);
  } else {
    const int min = GetSystemMetrics(SM_CXMINTRACK), minY = GetSystemMetrics(SM_CYMINTRACK);
    if (d.hit == HTLEFT || d.hit == HTTOPLEFT || d.hit == HTBOTTOMLEFT)
      r.left = std::min(AddClamped(r.left, dx), AddClamped(r.right, -min));
    if (d.hit == HTRIGHT || d.hit == HTTOPRIGHT || d.hit == HTBOTTOMRIGHT)
      r.right = std::max(AddClamped(r.right, dx), AddClamped(r.left, min));
    if (d.hit == HTTOP || d.hit == HTTOPLEFT || d.hit == HTTOPRIGHT)
      r.top = std::min(AddClamped(r.top, dy), AddClamped(r.bottom, -minY));
    if (d.hit == HTBOTTOM || d.hit == HTBOTTOMLEFT || d.hit == HTBOTTOMRIGHT)
      r.bottom = std::max(AddClamped(r.bottom, dy), AddClamped(r.top, minY));
  }
  SetWindowPos(w->hwnd, nullptr, r.left, r.top, WidthOf(r), HeightOf(r),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void ResetNcTrack() { Current() = Drag{}; }

bool NcTrackBegin(Window* w, int hit, POINT screen) {
  bool movable = hit == HTCAPTION && !(w->style & WS_MAXIMIZE);
  bool sizable =
      IsSizing(hit) && (w->style & WS_THICKFRAME) && !(w->style & (WS_MAXIMIZE | WS_MINIMIZE));
  if (!movable && !sizable && !IsButton(hit)) return false;
  Current() = Drag{w->hwnd, hit, screen, w->rect};
  SetCapture(w->hwnd);
  if (!IsButton(hit)) Send(w, WM_ENTERSIZEMOVE, 0, 0);
  return true;
}

bool NcTrackMessage(Window* w, UINT msg, LPARAM lp) {
  Drag& d = Current();
  if (d.hwnd != w->hwnd || d.hit == HTNOWHERE) return false;
  if (msg == WM_CAPTURECHANGED) {
    bool wasDrag = !IsButton(d.hit);
    d = Drag{};
    if (wasDrag) Send(w, WM_EXITSIZEMOVE, 0, 0);
    return false;
  }
  POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  ClientToScreen(w->hwnd, &pt);
  if (msg == WM_MOUSEMOVE) {
    if (!IsButton(d.hit)) Follow(w, pt);
    return true;
  }
  if (msg != WM_LBUTTONUP) return false;
  int hit = d.hit;
  HWND hwnd = w->hwnd;
  ReleaseCapture();  // ends the drag through WM_CAPTURECHANGED
  w = Lookup(hwnd);
  if (w && IsButton(hit) && FrameHitTest(w, pt) == hit) {
    WPARAM command = hit == HTCLOSE             ? SC_CLOSE
                     : hit == HTMINBUTTON       ? SC_MINIMIZE
                     : (w->style & WS_MAXIMIZE) ? SC_RESTORE
                                                : SC_MAXIMIZE;
    Send(w, WM_SYSCOMMAND, command, MAKELPARAM(pt.x, pt.y));
  }
  return true;
}

}  // namespace standin::user
