#include "gdi/ellipse.h"

#include "gdi/lines.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace standin::gdi {

// The curve has radii a = (w - 1) / 2 and b = (h - 1) / 2. Where it is flatter than 45 degrees
// each column takes the row nearest the curve, where it is steeper each row takes the column
// nearest it (ties toward the centre), as an incremental ellipse walks its quadrant; every row
// is filled between its outermost points.
Region TracedEllipseRegion(int l, int t, int r, int b) {
  Region result;
  const int w = r - l, h = b - t;
  if (w <= 0 || h <= 0) return result;
  const double a = (w - 1) / 2.0, c = (h - 1) / 2.0;
  // Offsets from the centre are whole for an odd size and halves for an even one; `nearest`
  // picks the grid value nearest v, a tie going toward the centre.
  const double xOff = (w % 2) ? 0.0 : 0.5, yOff = (h % 2) ? 0.0 : 0.5;
  auto nearest = [](double v, double off) { return std::ceil(v - off - 0.5) + off; };
  auto curveY = [&](double dx) {
    return a > 0 ? c * std::sqrt(std::max(0.0, 1 - (dx / a) * (dx / a))) : c;
  };
  auto curveX = [&](double dy) {
    return c > 0 ? a * std::sqrt(std::max(0.0, 1 - (dy / c) * (dy / c))) : a;
  };
  const int rows = (h + 1) / 2;  // the upper half, centre row included
  std::vector<double> extent(static_cast<size_t>(rows), -1);
  auto rowOf = [&](double dy) { return static_cast<int>(std::lround(c - dy)); };  // 0 = top row
  // The flat part: columns from the centre out while the curve falls by less than a pixel a
  // pixel, judged half a row below the column's height.
  for (double dx = xOff; dx <= a; dx += 1) {
    const double y = curveY(dx);
    if (dx > xOff && c * c * dx >= a * a * (y - 0.5)) break;
    const double dy = std::max(yOff, nearest(y, yOff));
    for (int row = rowOf(dy); row < rows; ++row) {
      double& e = extent[static_cast<size_t>(row)];
      e = std::max(e, dx);
    }
  }
  // The steep part: each row's own nearest column.
  for (int row = 0; row < rows; ++row) {
    double& e = extent[static_cast<size_t>(row)];
    e = std::max(e, std::max(xOff, nearest(curveX(c - row), xOff)));
  }
  std::vector<pixman_box32_t> boxes;
  const double cx = l + a;
  for (int row = 0; row < h; ++row) {
    const int half = row < rows ? row : h - 1 - row;
    const double e = extent[static_cast<size_t>(half)];
    const int x0 = static_cast<int>(std::lround(cx - e)),
              x1 = static_cast<int>(std::lround(cx + e)) + 1;
    boxes.push_back(pixman_box32_t{x0, t + row, x1, t + row + 1});
  }
  return RegionFromBoxes(boxes);
}

Region Rim(const Region& area) {
  Region inner(area);
  for (POINT d : {POINT{1, 0}, POINT{-1, 0}, POINT{0, 1}, POINT{0, -1}}) {
    Region moved(area);
    moved.offset(d.x, d.y);
    inner.intersect(moved);
  }
  Region rim(area);
  rim.subtract(inner);
  return rim;
}

std::vector<POINT> EllipseOutline(int l, int t, int r, int b) {
  // Doubled coordinates keep the centre of an even-sized box whole.
  const long long cx2 = static_cast<long long>(l) + r - 1, cy2 = static_cast<long long>(t) + b - 1;
  std::vector<std::pair<double, POINT>> round;
  const Region rim = Rim(TracedEllipseRegion(l, t, r, b));
  for (const pixman_box32_t& box : rim.boxes()) {
    for (int y = box.y1; y < box.y2; ++y) {
      for (int x = box.x1; x < box.x2; ++x) {
        const double angle =
            std::atan2(static_cast<double>(2LL * y - cy2), static_cast<double>(2LL * x - cx2));
        round.emplace_back(angle, POINT{x, y});
      }
    }
  }
  std::stable_sort(round.begin(), round.end(),
                   [](const auto& p, const auto& q) { return p.first < q.first; });
  std::vector<POINT> points;
  points.reserve(round.size());
  for (const auto& [angle, p] : round) points.push_back(p);
  return points;
}

}  // namespace standin::gdi
