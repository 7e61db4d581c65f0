// Window geometry inside the 32-bit range of the calls. A sum or difference that would pass
// either end stops at it, so that a window placed near INT_MAX keeps its edges in order and
// a point mapped past the end of the range is the end of the range, never an overflow.
#pragma once

#include "core/clamped.h"

#include <windows.h>

namespace standin::user {

// A window at (x, y) of `cx` by `cy`: a negative size is none, and an edge that would pass
// INT_MAX stops there (the size is cut, the position kept).
constexpr RECT PlacedRect(int x, int y, int cx, int cy) {
  return RECT{x, y, AddClamped(x, cx > 0 ? cx : 0), AddClamped(y, cy > 0 ? cy : 0)};
}

// A rectangle's width and height, none when its edges are the wrong way round.
constexpr LONG WidthOf(const RECT& r) {
  return r.right > r.left ? Clamped(static_cast<long long>(r.right) - r.left) : 0;
}
constexpr LONG HeightOf(const RECT& r) {
  return r.bottom > r.top ? Clamped(static_cast<long long>(r.bottom) - r.top) : 0;
}

// `r` with each edge moved `n` pixels inward, stopping at the end of the range.
constexpr RECT Inset(const RECT& r, int n) {
  return RECT{AddClamped(r.left, n), AddClamped(r.top, n), AddClamped(r.right, -n),
              AddClamped(r.bottom, -n)};
}

}  // namespace standin::user
