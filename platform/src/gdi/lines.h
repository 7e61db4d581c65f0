// Which pixels a pen lights. One-pixel lines follow the grid-intersection diamond rule: a
// line lights its first pixel and not its last, one pixel per column (or per row when it is
// steeper than 45 degrees), and where it passes exactly between two pixels it lights the upper
// one (or the left one), whichever way it is drawn. A wide pen's ends and joins are round
// (PS_ENDCAP_ROUND and PS_JOIN_ROUND are the default styles): each point of the figure is a
// disc, the ellipse a brush fills in a box of the pen's width round the point, and each segment
// adds the band between its end points, a polygon whose corners lie half the pen's width to
// either side of them, put on whole pixels.
#pragma once

#include "core/region.h"

#include <windows.h>

#include <vector>

namespace standin::gdi {

// Visits the pixels of a one-pixel line from `a` up to, not including, `b`.
template <typename Visit>
void ForEachLinePixel(POINT a, POINT b, Visit visit);

// The pixels a wide pen (width > 1) lights along connected segments, gathered as runs of
// pixels that may overlap and made into one region at the end, so that a join is painted once.
// Only the part inside `bounds` (the clip's box) is kept, so that a figure far larger than any
// surface costs no more than one that fits.
class WideStroke {
 public:
  WideStroke(int width, const RECT& bounds);
  // The segment from `a` to `b`, both ends' discs included; a = b is a disc alone.
  void addSegment(POINT a, POINT b);
  // Connected segments through `n` points, back to the first when `closed`: each point's disc
  // once and the band of each segment.
  void addPolyline(const POINT* points, size_t n, bool closed);
  Region region();

 private:
  struct Run {
    int y, x0, x1;  // pixels x0 .. x1 - 1 of row y
  };
  void addDisc(POINT p);
  void addSegmentBand(POINT a, POINT b);
  void addBand(POINT a, POINT b);
  void addRuns(const Region& area, POINT offset);
  // A run of row y from x0 up to x1, cut to the bounds.
  void addRun(long long y, long long x0, long long x1);

  int width_;
  RECT bounds_;
  std::vector<Run> disc_;              // the disc round the point (0, 0)
  std::vector<Run> diagonalBands_[4];  // the bands of the steps (1, 1), (1, -1), (-1, 1), (-1, -1)
  std::vector<Run> runs_;
};

// What WideStroke gives for the closed figure through the corners of the box `corners` (its
// four corner points included: left..right by top..bottom), built from its four straight
// bands and four discs as whole regions rather than row by row.
Region WideRectangleOutline(const RECT& corners, int width, const RECT& bounds);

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
