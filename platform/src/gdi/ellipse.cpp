#include "gdi/ellipse.h"

#include "gdi/lines.h"

#include <algorithm>
#include <cstdint>

namespace standin::gdi {

namespace {

// The columns the left side of the curve takes in one row of the upper half: [first, last].
struct RowRun {
  int first = -1, last = -1;
};

// Walks the upper left quadrant of the ellipse through the centres of the outer pixels of a
// w x h box (both at least 3), from the middle row of the left side up and in, and returns
// for each row of the upper half (0 = top) the columns its points take; rows the walk never
// reaches are left empty. It keeps the curve's error, scaled by 8, in whole numbers: each step
// goes a row up when twice the error is at most the error change of a row step, and a column
// in when twice the error is at least that of a column step (both at once for a diagonal
// step), until the column passes the middle. The error grows with the cube of the box's size:
// boxes too large for 64-bit arithmetic keep it in floating point, which holds the walk to the
// pixel up to boxes some 2^26 across (past that a row may come out a pixel off).
//
// Only the rows [keepFrom, keepTo] of the upper half are kept (the result's index 0 is row
// keepFrom), so a huge box costs the time of its walk but only the memory of what is drawn.
template <typename Num>
std::vector<RowRun> WalkUpperLeft(int w, int h, int keepFrom, int keepTo) {
  const Num a = w - 1, b = h - 1, oddB = (h - 1) % 2;
  Num dx = 4 * (1 - a) * b * b, dy = 4 * (oddB + 1) * a * a;
  Num err = dx + dy + oddB * a * a;
  const Num rowStep = 8 * a * a, columnStep = 8 * b * b;
  std::vector<RowRun> rows(keepTo >= keepFrom ? static_cast<size_t>(keepTo - keepFrom) + 1 : 0);
  int x = 0, y = (h - 1) / 2;
  while (2 * x <= w - 1) {
    if (y >= keepFrom && y <= keepTo) {
      RowRun& run = rows[static_cast<size_t>(y - keepFrom)];
      if (run.first < 0) run.first = x;
      run.last = x;
    }
    const Num e2 = 2 * err;
    bool stepped = false;
    if (e2 <= dy) {
      if (y == 0) break;  // past the top: the walk is done
      --y;
      dy += rowStep;
      err += dy;
      stepped = true;
    }
    if (e2 >= dx || !stepped) {  // the error always moves one way or the other
      ++x;
      dx += columnStep;
      err += dx;
    }
  }
  return rows;
}

std::vector<RowRun> Walk(int w, int h, int keepFrom, int keepTo) {
  return std::max(w, h) <= (1 << 19) ? WalkUpperLeft<int64_t>(w, h, keepFrom, keepTo)
                                     : WalkUpperLeft<double>(w, h, keepFrom, keepTo);
}

}  // namespace

EllipseFigure TraceEllipse(int l, int t, int r, int b, int fromY, int toY) {
  EllipseFigure figure;
  const long long wide = static_cast<long long>(r) - l, high = static_cast<long long>(b) - t;
  if (wide <= 0 || high <= 0 || wide > INT_MAX || high > INT_MAX) return figure;
  const int w = static_cast<int>(wide), h = static_cast<int>(high);
  if (w <= 2 || h <= 2) {
    figure.area = Region(RECT{l, t, r, b});
    figure.outline = figure.area;
    return figure;
  }
  // The box's rows [first, last] that lie in [fromY, toY), and the rows of the upper half
  // that they mirror.
  const int first = static_cast<int>(std::max<long long>(0, static_cast<long long>(fromY) - t));
  const int last =
      static_cast<int>(std::min<long long>(h - 1, static_cast<long long>(toY) - 1 - t));
  if (first > last) return figure;
  const int middle = (h - 1) / 2;
  auto upper = [h](int row) { return std::min(row, h - 1 - row); };
  const int keepFrom = std::min(upper(first), upper(last));
  const int keepTo =
      first <= middle && last >= h - 1 - middle ? middle : std::max(upper(first), upper(last));
  const std::vector<RowRun> rows = Walk(w, h, keepFrom, keepTo);
  std::vector<pixman_box32_t> area, outline;
  area.reserve(static_cast<size_t>(last - first) + 1);
  outline.reserve(2 * (static_cast<size_t>(last - first) + 1));
  for (int row = first; row <= last; ++row) {
    const RowRun& run = rows[static_cast<size_t>(upper(row) - keepFrom)];
    if (run.first < 0) continue;
    const int y = t + row;
    // The right side mirrors the left: column x there is w - 1 - x.
    area.push_back(pixman_box32_t{l + run.first, y, r - run.first, y + 1});
    if (w - 1 - run.last <= run.last + 1) {
      outline.push_back(pixman_box32_t{l + run.first, y, r - run.first, y + 1});
    } else {
      outline.push_back(pixman_box32_t{l + run.first, y, l + run.last + 1, y + 1});
      outline.push_back(pixman_box32_t{r - 1 - run.last, y, r - run.first, y + 1});
    }
  }
  figure.area = RegionFromBoxes(area);
  figure.outline = RegionFromBoxes(outline);
  return figure;
}

Region TracedEllipseRegion(int l, int t, int r, int b, int fromY, int toY) {
  return TraceEllipse(l, t, r, b, fromY, toY).area;
}

std::vector<POINT> EllipseOutline(int l, int t, int r, int b) {
  std::vector<POINT> points;
  const long long wide = static_cast<long long>(r) - l, high = static_cast<long long>(b) - t;
  if (wide <= 0 || high <= 0 || wide > kLargestStrokedEllipse || high > kLargestStrokedEllipse)
    return points;
  const int w = static_cast<int>(wide), h = static_cast<int>(high);
  if (w <= 2 || h <= 2) {
    // No curve: the box's pixels round its edge, clockwise from the top left.
    for (int x = l; x < r; ++x) points.push_back(POINT{x, t});
    for (int y = t + 1; y < b; ++y) points.push_back(POINT{r - 1, y});
    if (h > 1)
      for (int x = r - 2; x >= l; --x) points.push_back(POINT{x, b - 1});
    if (w > 1)
      for (int y = b - 2; y > t; --y) points.push_back(POINT{l, y});
    return points;
  }
  const std::vector<RowRun> rows = Walk(w, h, 0, (h - 1) / 2);
  // The path's order, counterclockwise from the middle of the right side: up the upper right
  // quadrant as the walk goes (mirrored), on round the upper left to the middle of the left
  // side, down the lower left and round the lower right back to the start. Where quadrants
  // meet, the shared point is taken once.
  const int middle = (h - 1) / 2;
  std::vector<POINT> quadrant;  // the walk's order: from the side's middle up and in
  for (int y = middle; y >= 0; --y) {
    const RowRun& run = rows[static_cast<size_t>(y)];
    if (run.first < 0) continue;
    for (int x = run.first; x <= run.last; ++x) quadrant.push_back(POINT{x, y});
  }
  points.reserve(4 * quadrant.size());
  auto put = [&](int x, int y) {
    if (points.empty() || points.back().x != x || points.back().y != y)
      points.push_back(POINT{x, y});
  };
  for (const POINT& p : quadrant) put(r - 1 - p.x, t + p.y);
  for (auto it = quadrant.rbegin(); it != quadrant.rend(); ++it) put(l + it->x, t + it->y);
  for (const POINT& p : quadrant) put(l + p.x, b - 1 - p.y);
  for (auto it = quadrant.rbegin(); it != quadrant.rend(); ++it) put(r - 1 - it->x, b - 1 - it->y);
  if (points.size() > 1 && points.back().x == points.front().x &&
      points.back().y == points.front().y)
    points.pop_back();
  return points;
}

}  // namespace standin::gdi
