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

// The same for two 32-bit values, as cheap as an addition when nothing overflows: drawing
// calls offset every coordinate they are given.
constexpr LONG AddClamped32(LONG a, LONG b) {
  LONG sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT_MAX : INT_MIN;
  return sum;
}

constexpr bool Fits32(long long v) { return v >= INT_MIN && v <= INT_MAX; }

constexpr RECT OffsetClamped(RECT r, long long dx, long long dy) {
  if (Fits32(dx) && Fits32(dy)) {
    const LONG x = static_cast<LONG>(dx), y = static_cast<LONG>(dy);
    return RECT{AddClamped32(r.left, x), AddClamped32(r.top, y), AddClamped32(r.right, x),
                AddClamped32(r.bottom, y)};
  }
  return RECT{AddClamped(r.left, dx), AddClamped(r.top, dy), AddClamped(r.right, dx),
              AddClamped(r.bottom, dy)};
}

constexpr POINT OffsetClamped(POINT p, long long dx, long long dy) {
  if (Fits32(dx) && Fits32(dy))
    return POINT{AddClamped32(p.x, static_cast<LONG>(dx)),
                 AddClamped32(p.y, static_cast<LONG>(dy))};
  return POINT{AddClamped(p.x, dx), AddClamped(p.y, dy)};
}

}  // namespace standin
