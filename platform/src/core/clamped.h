// Sums and differences of coordinates that stop at the ends of the 32-bit range instead of
// overflowing: a window or a drawing far out at either end stays where the range ends.
#pragma once

#include <windows.h>

#include <climits>

namespace standin {

constexpr LONG Clamped(long long value) {
  return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<LONG>(value);
}
constexpr LONG AddClamped(long long a, long long b) { return Clamped(a + b); }

constexpr RECT OffsetClamped(RECT r, long long dx, long long dy) {
  return RECT{AddClamped(r.left, dx), AddClamped(r.top, dy), AddClamped(r.right, dx), AddClamped(r.bottom, dy)};
}

constexpr POINT OffsetClamped(POINT p, long long dx, long long dy) {
  return POINT{AddClamped(p.x, dx), AddClamped(p.y, dy)};
}

}  // namespace standin
