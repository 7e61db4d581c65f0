#include "gdi/lines.h"

#include "gdi/ellipse.h"
#include "gdi/polygon.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>

namespace standin::gdi {
namespace {

// The band's corners: the side facing right (or down, for a horizontal segment) goes out to
// the next whole pixel, the other side to the nearest one, halves rounded up; so a band of odd
// width has its extra pixel on that side, as in Windows. The direction across the segment is
// a unit vector of single precision, as the system keeps it: where half the width times it is
// whole or a half in exact terms (a 3-4-5 slope), that rounding decides the pixel.
// |v| is at most half a pen's width, so an int holds it; truncating beats the library's
// ceil and floor by far on i386.
int CeilOf(double v) {
  const int i = static_cast<int>(v);
  return i < v ? i + 1 : i;
}
int FloorOf(double v) {
  const int i = static_cast<int>(v);
  return i > v ? i - 1 : i;
}
int AwayFromZero(double v) { return v >= 0 ? CeilOf(v) : -CeilOf(-v); }
int NearestHalfUp(double v) { return FloorOf(v + 0.5); }

// The disc a wide pen puts at a point (0, 0): the pen-less ellipse of the pen's box.
Region PenDisc(int width) {
  const int half = width / 2;
  return TracedEllipseRegion(-half, -half, width - half, width - half);
}

}  // namespace

WideStroke::WideStroke(int width, const RECT& bounds) : width_(width), bounds_(bounds) {
  const Region disc = PenDisc(width);  // boxes() views the region: keep it alive for the loop
  for (const pixman_box32_t& b : disc.boxes())
    for (int y = b.y1; y < b.y2; ++y) disc_.push_back(Run{y, b.x1, b.x2});
}

void WideStroke::addRun(long long y, long long x0, long long x1) {
  if (y < bounds_.top || y >= bounds_.bottom) return;
  x0 = std::max<long long>(x0, bounds_.left);
  x1 = std::min<long long>(x1, bounds_.right);
  if (x1 > x0)
    runs_.push_back(Run{static_cast<int>(y), static_cast<int>(x0), static_cast<int>(x1)});
}

void WideStroke::addRuns(const Region& area, POINT offset) {
  for (const pixman_box32_t& b : area.boxes())
    for (int y = b.y1; y < b.y2; ++y)
      addRun(static_cast<long long>(y) + offset.y, static_cast<long long>(b.x1) + offset.x,
             static_cast<long long>(b.x2) + offset.x);
}

void WideStroke::addDisc(POINT p) {
  for (const Run& r : disc_)
    addRun(static_cast<long long>(r.y) + p.y, static_cast<long long>(r.x0) + p.x,
           static_cast<long long>(r.x1) + p.x);
}

void WideStroke::addBand(POINT a, POINT b) {
  const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
  const float length = static_cast<float>(std::sqrt(dx * dx + dy * dy));
  const float ux = static_cast<float>(-dy) / length, uy = static_cast<float>(dx) / length;
  double nx = ux * (width_ / 2.0), ny = uy * (width_ / 2.0);  // half the width, across
  if (nx < 0 || (nx == 0 && ny < 0)) {
    nx = -nx;
    ny = -ny;
  }
  const int ox = AwayFromZero(nx), oy = AwayFromZero(ny);
  const int ix = NearestHalfUp(-nx), iy = NearestHalfUp(-ny);
  auto at = [](POINT p, long long x, long long y) {
    return POINT{static_cast<LONG>(p.x + x), static_cast<LONG>(p.y + y)};
  };
  const POINT band[] = {at(a, ox, oy), at(b, ox, oy), at(b, ix, iy), at(a, ix, iy)};
  if (a.x == b.x || a.y == b.y) {
    // Along a row or a column the band is a rectangle, filled as a polygon: its right and
    // bottom edges left out.
    const RECT r = NormalizedRect(band[0].x, band[0].y, band[2].x, band[2].y);
    const long long top = std::max<long long>(r.top, bounds_.top),
                    bottom = std::min<long long>(r.bottom, bounds_.bottom);
    for (long long y = top; y < bottom; ++y) addRun(y, r.left, r.right);
    return;
  }
  const int counts[] = {4};
  addRuns(PolygonRegion(band, counts, ALTERNATE), POINT{0, 0});
}

void WideStroke::addSegment(POINT a, POINT b) {
  addDisc(a);
  if (a.x == b.x && a.y == b.y) return;
  addDisc(b);
  addSegmentBand(a, b);
}

void WideStroke::addPolyline(const POINT* points, size_t n, bool closed) {
  for (size_t i = 0; i < n; ++i) addDisc(points[i]);
  const size_t segments = n < 2 ? 0 : closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) addSegmentBand(points[i], points[(i + 1) % n]);
}

void WideStroke::addSegmentBand(POINT a, POINT b) {
  if (a.x == b.x && a.y == b.y) return;
  const long long dx = static_cast<long long>(b.x) - a.x, dy = static_cast<long long>(b.y) - a.y;
  // Between neighbours in a row or a column the band is no wider than the discs' middle
  // column or row, which reach the whole width: it adds nothing.
  if ((dx == 0 && (dy == 1 || dy == -1)) || (dy == 0 && (dx == 1 || dx == -1))) return;
  if ((dx == 1 || dx == -1) && (dy == 1 || dy == -1)) {
    // A diagonal step, as round an ellipse's outline: the band is the same at every point.
    std::vector<Run>& cached = diagonalBands_[(dx < 0 ? 2 : 0) + (dy < 0 ? 1 : 0)];
    if (cached.empty()) {
      std::vector<Run> saved;
      saved.swap(runs_);
      const RECT bounds = bounds_;
      bounds_ = RECT{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
      addBand(POINT{0, 0}, POINT{static_cast<LONG>(dx), static_cast<LONG>(dy)});
      bounds_ = bounds;
      cached.swap(runs_);
      runs_.swap(saved);
    }
    for (const Run& r : cached)
      addRun(static_cast<long long>(r.y) + a.y, static_cast<long long>(r.x0) + a.x,
             static_cast<long long>(r.x1) + a.x);
    return;
  }
  addBand(a, b);
}

Region WideStroke::region() {
  if (runs_.empty()) return Region();
  // Runs gathered row by row (a counting sort), each row's merged in order of their left
  // ends, make boxes in the order a region keeps them.
  int top = runs_.front().y, bottom = top;
  for (const Run& r : runs_) {
    top = std::min(top, r.y);
    bottom = std::max(bottom, r.y);
  }
  std::vector<size_t> start(static_cast<size_t>(bottom - top) + 2, 0);
  for (const Run& r : runs_) ++start[static_cast<size_t>(r.y - top) + 1];
  for (size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];
  std::vector<Run> byRow(runs_.size());
  std::vector<size_t> next(start.begin(), start.end() - 1);
  for (const Run& r : runs_) byRow[next[static_cast<size_t>(r.y - top)]++] = r;
  std::vector<pixman_box32_t> boxes;
  for (size_t row = 0; row + 1 < start.size(); ++row) {
    auto first = byRow.begin() + static_cast<std::ptrdiff_t>(start[row]);
    auto last = byRow.begin() + static_cast<std::ptrdiff_t>(start[row + 1]);
    std::sort(first, last, [](const Run& p, const Run& q) { return p.x0 < q.x0; });
    const size_t rowStart = boxes.size();
    for (auto r = first; r != last; ++r) {
      if (r->x1 <= r->x0) continue;
      if (boxes.size() > rowStart && r->x0 <= boxes.back().x2) {
        boxes.back().x2 = std::max(boxes.back().x2, r->x1);
      } else {
        boxes.push_back(pixman_box32_t{r->x0, r->y, r->x1, r->y + 1});
      }
    }
  }
  return RegionFromBoxes(boxes);
}

Region WideRectangleOutline(const RECT& corners, int width, const RECT& bounds) {
  const long long x0 = std::min(corners.left, corners.right),
                  x1 = std::max(corners.left, corners.right),
                  y0 = std::min(corners.top, corners.bottom),
                  y1 = std::max(corners.top, corners.bottom);
  // A band reaches from `inner` to `outer` across its segment, as WideStroke puts it on pixels.
  const long long outer = AwayFromZero(width / 2.0), inner = NearestHalfUp(-width / 2.0);
  std::vector<pixman_box32_t> boxes;
  auto add = [&](long long l, long long t, long long r, long long b) {
    l = std::max<long long>(l, bounds.left);
    t = std::max<long long>(t, bounds.top);
    r = std::min<long long>(r, bounds.right);
    b = std::min<long long>(b, bounds.bottom);
    if (l < r && t < b)
      boxes.push_back(pixman_box32_t{static_cast<int32_t>(l), static_cast<int32_t>(t),
                                     static_cast<int32_t>(r), static_cast<int32_t>(b)});
  };
  add(x0, y0 + inner, x1, y0 + outer);  // top
  add(x0, y1 + inner, x1, y1 + outer);  // bottom
  add(x0 + inner, y0, x0 + outer, y1);  // left
  add(x1 + inner, y0, x1 + outer, y1);  // right
  const Region disc = PenDisc(width);
  for (long long cy : {y0, y1})
    for (long long cx : {x0, x1})
      for (const pixman_box32_t& b : disc.boxes()) add(cx + b.x1, cy + b.y1, cx + b.x2, cy + b.y2);
  return RegionFromBoxes(boxes);
}

Region RegionFromBoxes(const std::vector<pixman_box32_t>& boxes) {
  Region r;
  if (boxes.empty()) return r;
  // pixman validates an arbitrary list of boxes, overlapping ones included.
  pixman_region32_fini(r.raw());
  pixman_region32_init_rects(r.raw(), boxes.data(), static_cast<int>(boxes.size()));
  return r;
}

}  // namespace standin::gdi
