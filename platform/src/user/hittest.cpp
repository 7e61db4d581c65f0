#include "user/hittest.h"

#include "user/coords.h"
#include "user/messages.h"

namespace standin::user {
namespace {

// The one-pixel area at `pt` (screen coordinates) in the client coordinates of `w`.
RECT PixelIn(const Window* w, POINT pt) {
  const POINT o = ClientOrigin(w);
  const POINT local = OffsetClamped(pt, -static_cast<long long>(o.x), -static_cast<long long>(o.y));
  return RECT{local.x, local.y, AddClamped(local.x, 1), AddClamped(local.y, 1)};
}

void Collect(Window* w, POINT pt, std::vector<HWND>* out) {
  RECT client = ClientScreenRect(w);
  // The children of a disabled window are disabled with it: the window stands for them.
  if (!(w->style & WS_DISABLED) && PtInRect(&client, pt)) {
    for (Window* child : ChildrenMeeting(w, PixelIn(w, pt))) {
      if (!(child->style & WS_VISIBLE) || (child->style & WS_DISABLED)) continue;
      RECT r = ScreenRect(child);
      if (PtInRect(&r, pt)) Collect(child, pt, out);
    }
  }
  out->push_back(w->hwnd);
}

}  // namespace

std::vector<HWND> WindowsAt(POINT pt) {
  std::vector<HWND> out;
  for (Window* top : ChildrenMeeting(Desktop(), PixelIn(Desktop(), pt))) {
    if (!(top->style & WS_VISIBLE)) continue;
    RECT r = ScreenRect(top);
    if (PtInRect(&r, pt)) Collect(top, pt, &out);
  }
  return out;
}

Window* HitTest(POINT pt, LRESULT* code) {
  *code = HTNOWHERE;
  for (HWND h : WindowsAt(pt)) {
    Window* w = Lookup(h);
    if (!w) continue;
    LRESULT ht = Send(w, WM_NCHITTEST, 0, MAKELPARAM(pt.x, pt.y));
    if (ht == HTTRANSPARENT) continue;
    if (!(w = Lookup(h))) continue;
    *code = ht;
    return w;
  }
  return nullptr;
}

}  // namespace standin::user
