// Which pixels a pen lights. One-pixel lines follow the grid-intersection diamond rule: a
// line lights its first pixel and not its last, one pixel per column (or per row when it is
// steeper than 45 degrees), and where it passes exactly between two pixels it lights the upper
// one (or the left one), whichever way it is drawn. Wide pens light every pixel whose centre
// lies within half the width of the segment, which gives round ends and joins.
#pragma once

#include "core/region.h"

#include <windows.h>

#include <vector>

namespace standin::gdi {

// Visits the pixels of a one-pixel line from `a` up to, not including, `b`.
template <typename Visit>
void ForEachLinePixel(POINT a, POINT b, Visit visit);

// The pixels of a wide segment (width > 1).
void AddWideSegment(POINT a, POINT b, int width, std::vector<pixman_box32_t>* boxes);

// A region made of boxes, which may overlap.
Region RegionFromBoxes(const std::vector<pixman_box32_t>& boxes);

// ---- implementation ----

inline long long CeilDiv(long long a, long long b) {
  long long q = a / b;
  return (a % b != 0 && ((a < 0) == (b < 0))) ? q + 1 : q;
}

template <typename Visit>
void ForEachLinePixel(POINT a, POINT b, Visit visit) {
  long long dx = b.x - a.x, dy = b.y - a.y;
  long long adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  if (adx >= ady) {
    for (long long k = 0; k < adx; ++k) {
      // The exact y is a.y + k*dy/adx; rounding half down keeps the upper pixel on a tie.
      long long y = a.y + CeilDiv(2 * k * dy - adx, 2 * adx);
      visit(static_cast<int>(a.x + (dx < 0 ? -k : k)), static_cast<int>(y));
    }
  } else {
    for (long long k = 0; k < ady; ++k) {
      long long x = a.x + CeilDiv(2 * k * dx - ady, 2 * ady);
      visit(static_cast<int>(x), static_cast<int>(a.y + (dy < 0 ? -k : k)));
    }
  }
}

}  // namespace standin::gdi
