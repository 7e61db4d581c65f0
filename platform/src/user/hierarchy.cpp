// Parents, owners, siblings and children; enumeration; coordinates between windows.
#include "user/coords.h"
#include "user/hittest.h"
#include "user/lifecycle.h"
#include "user/messages.h"
#include "user/paint.h"

#include <cstring>

namespace standin::user {
namespace {

// Lists a window before its own children, siblings in list order. It collects handles rather than
// pointers, so the caller can detect windows destroyed while it walks the result.
void Descendants(Window* w, std::vector<HWND>* out) {
  for (Window* c : w->children) {
    out->push_back(c->hwnd);
    Descendants(c, out);
  }
}

// A null handle stands for the screen, whose origin is 0, 0.
POINT OriginOf(HWND hwnd) {
  if (!hwnd) return POINT{0, 0};
  Window* w = Lookup(hwnd);
  return w ? ClientOrigin(w) : POINT{0, 0};
}

}  // namespace
}  // namespace standin::user

using namespace standin;
using namespace standin::user;

extern "C" {

HWND WINAPI GetDesktopWindow(void) { return Desktop()->hwnd; }

// The style decides which link is reported: a child gives its parent, a popup its owner. An
// overlapped window gives null even when it has an owner.
HWND WINAPI GetParent(HWND hwnd) {
  Window* w = Need(hwnd);
  if (!w || IsDesktop(w)) return nullptr;
  if (IsChildStyle(w)) return w->parent->hwnd;
  return (w->style & WS_POPUP) && w->owner ? w->owner->hwnd : nullptr;
}

HWND WINAPI SetParent(HWND hwnd, HWND parentHandle) {
  CallGuard guard;
  Window* w = Need(hwnd);
  if (!w || IsDesktop(w)) return nullptr;
  Window* parent = parentHandle ? Need(parentHandle) : Desktop();
  // Linking a window under itself or one of its descendants would close a loop in the tree, and
  // walks along the parent links would not end.
  if (!parent || parent == w || IsAncestor(w, parent)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  HWND old = w->parent->hwnd;
  // A visible window is hidden, moved to the top of its new siblings at the same place in its
  // new parent (which moves it: WM_MOVE, and WM_CHILDACTIVATE for a child) and shown again.
  const bool visible = (w->style & WS_VISIBLE) != 0;
  if (visible) {
    ShowWindow(hwnd, SW_HIDE);
    // Hiding runs window procedures, which may destroy the window, so the pointer is fetched again
    // from the handle.
    if (!(w = Lookup(hwnd))) return nullptr;
  }
  // This must come before the unlinking: it finds the focus through the ancestor chain and may
  // hand it to the old parent, which w->parent still names here.
  FocusLeaves(w);
  UnlinkChild(w);
  LinkChild(parent, w, nullptr);
  // Only top-level windows are owned, and a window that moves keeps no owner it had.
  SetOwner(w, nullptr);
  PlaceWindow(w, HWND_TOP, w->rect.left, w->rect.top, 0, 0, SWP_NOSIZE | kPlaceReparented);
  // The placing sends messages too, so the window is shown again only if it survived them; the old
  // parent is returned either way.
  if (visible && Lookup(hwnd)) ShowWindow(hwnd, SW_SHOWNORMAL);
  return old;
}

HWND WINAPI GetWindow(HWND hwnd, UINT cmd) {
  Window* w = Need(hwnd);
  if (!w) return nullptr;
  // Children and owner are answered first because they need no siblings; the desktop, which has no
  // parent, can still be asked for its children.
  if (cmd == GW_CHILD) return w->children.empty() ? nullptr : w->children.front()->hwnd;
  if (cmd == GW_OWNER) return w->owner ? w->owner->hwnd : nullptr;
  if (!w->parent) return nullptr;
  const ChildList& list = w->parent->children;
  switch (cmd) {
    // The list holds at least the window itself, so front and back exist. The front is the top of
    // the stacking order.
    case GW_HWNDFIRST: return list.front()->hwnd;
    case GW_HWNDLAST: return list.back()->hwnd;
    case GW_HWNDNEXT: return list.Below(w) ? list.Below(w)->hwnd : nullptr;
    case GW_HWNDPREV: return list.Above(w) ? list.Above(w)->hwnd : nullptr;
    case GW_ENABLEDPOPUP: return nullptr;
    default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
  }
}

HWND WINAPI GetTopWindow(HWND hwnd) {
  return GetWindow(hwnd ? hwnd : GetDesktopWindow(), GW_CHILD);
}

BOOL WINAPI IsChild(HWND parent, HWND hwnd) {
  Window* p = Lookup(parent);
  Window* w = Lookup(hwnd);
  if (!p || !w) return FALSE;
  // Only a chain of WS_CHILD windows connects a window to its parent here.
  for (Window* c = w; c && IsChildStyle(c); c = c->parent)
    if (c->parent == p) return TRUE;
  return FALSE;
}

BOOL WINAPI EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lp) {
  if (!proc) return FALSE;
  Window* p = parent ? Need(parent) : Desktop();
  if (!p) return FALSE;
  CallGuard guard;
  std::vector<HWND> all;
  Descendants(p, &all);
  // The callback may destroy windows further along the list, so each handle is looked up just
  // before its turn.
  for (HWND h : all)
    if (Lookup(h) && !proc(h, lp)) break;
  return TRUE;
}

BOOL WINAPI EnumWindows(WNDENUMPROC proc, LPARAM lp) {
  if (!proc) return FALSE;
  CallGuard guard;
  for (HWND h : TopLevelHandles())
    if (Lookup(h) && !proc(h, lp)) break;
  return TRUE;
}

HWND WINAPI FindWindowA(LPCSTR className, LPCSTR title) {
  // Windows are tried from the top of the stacking order down, and a null class name or title
  // matches anything.
  for (Window* w : Desktop()->children) {
    if (className) {
      // The class argument may be an atom carried in the pointer's low word; it is then compared
      // as a number and must not be read as a string.
      bool byAtom = IS_INTRESOURCE(className);
      if (byAtom ? w->cls->atom != reinterpret_cast<uintptr_t>(className)
                 : !NameEquals(w->cls->name, className))
        continue;
    }
    if (title && w->text != title) continue;
    return w->hwnd;
  }
  return nullptr;
}

HWND WINAPI GetDlgItem(HWND dlg, int id) {
  Window* w = Need(dlg);
  if (!w) return nullptr;
  // Only direct children are searched, and the topmost wins when identifiers repeat. Comparing as
  // int lets a stored 0xFFFFFFFF match -1.
  for (Window* c : w->children)
    if (static_cast<int>(c->id) == id) return c->hwnd;
  return nullptr;
}

int WINAPI GetDlgCtrlID(HWND hwnd) {
  Window* w = Need(hwnd);
  return w ? static_cast<int>(w->id) : 0;
}

LRESULT WINAPI SendDlgItemMessageA(HWND dlg, int id, UINT msg, WPARAM wp, LPARAM lp) {
  HWND item = GetDlgItem(dlg, id);
  return item ? SendMessageA(item, msg, wp, lp) : 0;
}

BOOL WINAPI SetDlgItemTextA(HWND dlg, int id, LPCSTR text) {
  HWND item = GetDlgItem(dlg, id);
  return item ? SetWindowTextA(item, text) : FALSE;
}

UINT WINAPI GetDlgItemTextA(HWND dlg, int id, LPSTR buffer, int size) {
  HWND item = GetDlgItem(dlg, id);
  if (!item) {
    // Without the control the buffer still becomes an empty string, so a caller that ignores the
    // result does not read stale text.
    if (buffer && size > 0) buffer[0] = 0;
    return 0;
  }
  return static_cast<UINT>(GetWindowTextA(item, buffer, size));
}

// A child keeps its control identifier where a top-level window keeps its menu; the stand-in
// has no menus, so a top-level window never has one.
HMENU WINAPI GetMenu(HWND hwnd) {
  Window* w = Need(hwnd);
  return w && IsChildStyle(w) ? reinterpret_cast<HMENU>(w->id) : nullptr;
}

HWND WINAPI WindowFromPoint(POINT pt) {
  CallGuard guard;
  LRESULT code;
  Window* w = HitTest(pt, &code);
  return w ? w->hwnd : nullptr;
}

HWND WINAPI ChildWindowFromPointEx(HWND parent, POINT pt, UINT flags) {
  Window* p = Need(parent);
  if (!p) return nullptr;
  RECT whole = ClientRectLocal(p);
  // A point outside the client area gives null, while one inside that hits no accepted child gives
  // the parent itself.
  if (!PtInRect(&whole, pt)) return nullptr;
  POINT o = ClientOrigin(p);
  POINT screen = standin::OffsetClamped(pt, o.x, o.y);
  // Rectangles exclude their right and bottom edges, so the point 10, 20 becomes the one-pixel
  // rectangle 10, 20, 11, 21. The children found are then tested in screen coordinates, and the
  // first that passes the flags and contains the point wins.
  for (Window* c : ChildrenMeeting(p, RECT{pt.x, pt.y, pt.x + 1, pt.y + 1})) {
    if ((flags & CWP_SKIPINVISIBLE) && !(c->style & WS_VISIBLE)) continue;
    if ((flags & CWP_SKIPDISABLED) && (c->style & WS_DISABLED)) continue;
    if ((flags & CWP_SKIPTRANSPARENT) && (c->exStyle & WS_EX_TRANSPARENT)) continue;
    RECT r = ScreenRect(c);
    if (PtInRect(&r, screen)) return c->hwnd;
  }
  return parent;
}

HWND WINAPI ChildWindowFromPoint(HWND parent, POINT pt) {
  return ChildWindowFromPointEx(parent, pt, CWP_ALL);
}

BOOL WINAPI ClientToScreen(HWND hwnd, LPPOINT pt) {
  Window* w = Need(hwnd);
  if (!w || !pt) return FALSE;
  POINT o = ClientOrigin(w);
  *pt = standin::OffsetClamped(*pt, o.x, o.y);
  return TRUE;
}

BOOL WINAPI ScreenToClient(HWND hwnd, LPPOINT pt) {
  Window* w = Need(hwnd);
  if (!w || !pt) return FALSE;
  // The origin is widened before it is negated, because the negative of the lowest LONG does not
  // fit in a LONG.
  POINT o = ClientOrigin(w);
  *pt = standin::OffsetClamped(*pt, -static_cast<long long>(o.x), -static_cast<long long>(o.y));
  return TRUE;
}

int WINAPI MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
  if ((from && !Need(from)) || (to && !Need(to))) return 0;
  POINT a = OriginOf(from), b = OriginOf(to);
  // With origins 100, 50 and 30, 80 the shift is 70, -30, so the point 5, 40 becomes 75, 10.
  const long long dx = static_cast<long long>(a.x) - b.x, dy = static_cast<long long>(a.y) - b.y;
  for (UINT i = 0; points && i < count; ++i) points[i] = standin::OffsetClamped(points[i], dx, dy);
  // Two windows with the same origin also give a result of 0; clearing the error lets the caller
  // tell that from a failure.
  SetLastError(0);
  // Only the low 16 bits of each shift fit: 70, -30 returns 0xFFE20046, with the horizontal part
  // in the low word.
  return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

}  // extern "C"
