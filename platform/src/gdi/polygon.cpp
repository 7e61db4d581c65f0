#include "gdi/polygon.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace standin::gdi {
namespace {

struct Edge {
  long long x0, y0, x1, y1;
  int dir;  // +1 downwards, -1 upwards
};

struct Crossing {
  long long first;  // first pixel column at or right of the edge
  int dir;
};

long long FloorDiv(long long a, long long b) {
  long long q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// The first column x at or right of the edge on row y. A pixel stands for the point of its
// integer coordinates, as GDI addresses it, so the edge is met at the row's own y and a pixel
// exactly on a left edge is inside, one exactly on a right edge outside.
long long FirstColumn(const Edge& e, long long y) {
  // x_edge = x0 + (y - y0) * (x1 - x0) / (y1 - y0); first = ceil(x_edge)
  long long num = e.x0 * (e.y1 - e.y0) + (y - e.y0) * (e.x1 - e.x0), den = e.y1 - e.y0;
  if (den < 0) {
    num = -num;
    den = -den;
  }
  return -FloorDiv(-num, den);
}

}  // namespace

Region PolygonRegion(std::span<const POINT> points, std::span<const int> counts, int mode) {
  std::vector<Edge> edges;
  long long top = LLONG_MAX, bottom = LLONG_MIN;
  size_t start = 0;
  for (int count : counts) {
    if (count <= 0 || start + static_cast<size_t>(count) > points.size()) break;
    for (int i = 0; i < count; ++i) {
      const POINT& a = points[start + static_cast<size_t>(i)];
      const POINT& b = points[start + static_cast<size_t>((i + 1) % count)];
      if (a.y == b.y) continue;
      edges.push_back(Edge{a.x, a.y, b.x, b.y, b.y > a.y ? 1 : -1});
      top = std::min<long long>(top, std::min(a.y, b.y));
      bottom = std::max<long long>(bottom, std::max(a.y, b.y));
    }
    start += static_cast<size_t>(count);
  }
  Region result;
  if (edges.empty()) return result;
  std::vector<pixman_box32_t> boxes;
  std::vector<Crossing> crossings;
  for (long long y = top; y < bottom; ++y) {
    crossings.clear();
    for (const Edge& e : edges) {
      long long lo = std::min(e.y0, e.y1), hi = std::max(e.y0, e.y1);
      if (y < lo || y >= hi) continue;  // the edge spans the row's y, its lower end excluded
      crossings.push_back(Crossing{FirstColumn(e, y), e.dir});
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing& a, const Crossing& b) { return a.first < b.first; });
    int winding = 0;
    for (size_t i = 0; i < crossings.size(); ++i) {
      winding += mode == WINDING ? crossings[i].dir : 1;
      bool inside = mode == WINDING ? winding != 0 : (winding & 1);
      if (inside && i + 1 < crossings.size() && crossings[i + 1].first > crossings[i].first)
        boxes.push_back(pixman_box32_t{
            static_cast<int32_t>(crossings[i].first), static_cast<int32_t>(y),
            static_cast<int32_t>(crossings[i + 1].first), static_cast<int32_t>(y + 1)});
    }
  }
  if (!boxes.empty()) {
    pixman_region32_fini(result.raw());
    pixman_region32_init_rects(result.raw(), boxes.data(), static_cast<int>(boxes.size()));
  }
  return result;
}

}  // namespace standin::gdi
