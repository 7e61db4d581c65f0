// Rectangle arithmetic. Right and bottom are exclusive; a rectangle with no area is empty.
#include <windows.h>

#include <algorithm>

namespace {
bool Empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
// The system's rectangle arithmetic is two's complement: a coordinate moved past an end of the
// range comes back from the other.
LONG Wrapped(LONG value, long long delta) {
  return static_cast<LONG>(static_cast<unsigned long>(value) + static_cast<unsigned long>(delta));
}
}  // namespace

extern "C" {

BOOL WINAPI SetRect(LPRECT r, int left, int top, int right, int bottom) {
  if (!r) return FALSE;
  *r = RECT{left, top, right, bottom};
  return TRUE;
}

BOOL WINAPI SetRectEmpty(LPRECT r) {
  if (!r) return FALSE;
  *r = RECT{0, 0, 0, 0};
  return TRUE;
}

BOOL WINAPI CopyRect(LPRECT dst, const RECT* src) {
  if (!dst || !src) return FALSE;
  *dst = *src;
  return TRUE;
}

BOOL WINAPI InflateRect(LPRECT r, int dx, int dy) {
  if (!r) return FALSE;
  r->left = Wrapped(r->left, -static_cast<long long>(dx));
  r->right = Wrapped(r->right, dx);
  r->top = Wrapped(r->top, -static_cast<long long>(dy));
  r->bottom = Wrapped(r->bottom, dy);
  return TRUE;
}

BOOL WINAPI OffsetRect(LPRECT r, int dx, int dy) {
  if (!r) return FALSE;
  r->left = Wrapped(r->left, dx);
  r->right = Wrapped(r->right, dx);
  r->top = Wrapped(r->top, dy);
  r->bottom = Wrapped(r->bottom, dy);
  return TRUE;
}

BOOL WINAPI IntersectRect(LPRECT dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
         std::min(a->bottom, b->bottom)};
  if (Empty(r)) {
    *dst = RECT{0, 0, 0, 0};
    return FALSE;
  }
  *dst = r;
  return TRUE;
}

BOOL WINAPI UnionRect(LPRECT dst, const RECT* a, const RECT* b) {
  if (!dst || !a || !b) return FALSE;
  if (Empty(*a) && Empty(*b)) {
    *dst = RECT{0, 0, 0, 0};
    return FALSE;
  }
  if (Empty(*a)) {
    *dst = *b;
  } else if (Empty(*b)) {
    *dst = *a;
  } else {
    *dst = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                std::max(a->bottom, b->bottom)};
  }
  return TRUE;
}

BOOL WINAPI SubtractRect(LPRECT dst, const RECT* a, const RECT* b) {
  // The difference is kept only when it is a rectangle: b must cover a whole side of a.
  if (!dst || !a || !b) return FALSE;
  RECT r = *a;
  RECT cut;
  if (IntersectRect(&cut, a, b)) {
    bool fullWidth = cut.left == a->left && cut.right == a->right;
    bool fullHeight = cut.top == a->top && cut.bottom == a->bottom;
    if (fullWidth && fullHeight) {
      *dst = RECT{0, 0, 0, 0};
      return FALSE;
    }
    if (fullWidth && cut.top == a->top)
      r.top = cut.bottom;
    else if (fullWidth && cut.bottom == a->bottom)
      r.bottom = cut.top;
    else if (fullHeight && cut.left == a->left)
      r.left = cut.right;
    else if (fullHeight && cut.right == a->right)
      r.right = cut.left;
  }
  *dst = r;
  return !Empty(r);
}

BOOL WINAPI PtInRect(const RECT* r, POINT pt) {
  return r && pt.x >= r->left && pt.x < r->right && pt.y >= r->top && pt.y < r->bottom;
}

BOOL WINAPI IsRectEmpty(const RECT* r) { return !r || Empty(*r); }

BOOL WINAPI EqualRect(const RECT* a, const RECT* b) {
  return a && b && a->left == b->left && a->top == b->top && a->right == b->right &&
         a->bottom == b->bottom;
}

}  // extern "C"
