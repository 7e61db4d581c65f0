// The public painting calls. BeginPaint takes the update region (sending WM_NCPAINT first when
// the frame is due, then WM_ERASEBKGND when an erase is due) and hands out a DC clipped to it.
#include "user/messages.h"
#include "user/paint.h"
#include "bridge/graphics.h"

namespace standin::user {
namespace {

Window* Target(HWND hwnd) { return hwnd ? Need(hwnd) : Desktop(); }

}  // namespace
}  // namespace standin::user

using namespace standin;
using namespace standin::user;
namespace bridge = standin::bridge;

extern "C" {

HDC WINAPI BeginPaint(HWND hwnd, LPPAINTSTRUCT ps) {
  CallGuard guard;
  Window* w = Need(hwnd);
  if (!w || !ps) return nullptr;
  if (!PaintFrameIfDue(w) || !(w = Lookup(hwnd))) return nullptr;
  Region area = w->update;
  area.intersect(ClientRectLocal(w));
  Region screen = area;
  POINT o = ClientOrigin(w);
  screen.offset(o.x, o.y);
  HRGN rgn = bridge::CreateRegionFromData(screen.raw());
  HDC dc = rgn ? GetDCEx(hwnd, rgn, DCX_INTERSECTRGN | DCX_USESTYLE) : nullptr;
  if (rgn) DeleteObject(rgn);
  *ps = PAINTSTRUCT{};
  ps->hdc = dc;
  ps->rcPaint = area.box();
  // Without a DC nothing can be painted: the window keeps what it has to paint.
  if (!dc) return nullptr;
  bool erase = w->eraseDue;
  w->update.clear();
  w->eraseDue = false;
  w->internalPaint = false;
  ps->fErase = erase ? !Send(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) : FALSE;
  return dc;
}

BOOL WINAPI EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
  if (!ps || !ps->hdc) return FALSE;
  ReleaseDC(hwnd, ps->hdc);
  return TRUE;
}

BOOL WINAPI RedrawWindow(HWND hwnd, const RECT* rect, HRGN rgn, UINT flags) {
  CallGuard guard;
  Window* w = Target(hwnd);
  if (!w) return FALSE;
  if (rgn) {
    const pixman_region32_t* data = bridge::RegionData(rgn);
    if (!data) return FALSE;
    Region r{data};
    Redraw(w, &r, flags);
  } else if (rect) {
    Region r{*rect};
    Redraw(w, &r, flags);
  } else {
    Redraw(w, nullptr, flags);
  }
  return TRUE;
}

BOOL WINAPI InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  UINT flags = RDW_INVALIDATE | (erase ? RDW_ERASE : 0) | (hwnd ? 0 : RDW_ALLCHILDREN | RDW_FRAME);
  return RedrawWindow(hwnd, rect, nullptr, flags);
}

BOOL WINAPI InvalidateRgn(HWND hwnd, HRGN rgn, BOOL erase) {
  return RedrawWindow(hwnd, nullptr, rgn, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL WINAPI ValidateRect(HWND hwnd, const RECT* rect) {
  return RedrawWindow(hwnd, rect, nullptr, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL WINAPI ValidateRgn(HWND hwnd, HRGN rgn) {
  return RedrawWindow(hwnd, nullptr, rgn, RDW_VALIDATE | RDW_NOCHILDREN);
}

BOOL WINAPI UpdateWindow(HWND hwnd) {
  return RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

BOOL WINAPI GetUpdateRect(HWND hwnd, LPRECT rect, BOOL erase) {
  CallGuard guard;
  Window* w = Need(hwnd);
  if (!w) return FALSE;
  Region area = w->update;
  area.intersect(ClientRectLocal(w));
  if (rect) *rect = area.box();
  if (erase && !area.empty()) RedrawWindow(hwnd, nullptr, nullptr, RDW_ERASENOW | RDW_NOCHILDREN);
  return !area.empty();
}

int WINAPI GetUpdateRgn(HWND hwnd, HRGN rgn, BOOL erase) {
  CallGuard guard;
  Window* w = Need(hwnd);
  if (!w || !bridge::RegionData(rgn)) return ERROR;
  Region area = w->update;
  area.intersect(ClientRectLocal(w));
  HRGN copy = bridge::CreateRegionFromData(area.raw());
  int result = CombineRgn(rgn, copy, nullptr, RGN_COPY);
  DeleteObject(copy);
  if (erase && !area.empty()) RedrawWindow(hwnd, nullptr, nullptr, RDW_ERASENOW | RDW_NOCHILDREN);
  return result;
}

}  // extern "C"
