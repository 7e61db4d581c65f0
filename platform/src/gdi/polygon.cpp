#include "gdi/polygon.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory_resource>
#include <climits>
#include <limits>
#include <cstdint>
#include <vector>

namespace standin::gdi {
namespace {

// Coordinates in T: int for the small polygons controls draw, where every product below stays
// inside 32 bits and a division is one instruction; long long for the rest.
template <typename T>
struct Edge {
  T x0, y0, x1, y1;
  T lo, hi;  // the rows it spans: lo up to, not including, hi
  int dir;   // +1 downwards, -1 upwards
};

template <typename T>
struct Crossing {
  T first;  // first pixel column at or right of the edge
  int dir;
};

long long FloorDiv(long long a, long long b) {
  long long q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// The first column x at or right of the edge on row y. A pixel stands for the point of its
// integer coordinates, as GDI addresses it, so the edge is met at the row's own y and a pixel
// exactly on a left edge is inside, one exactly on a right edge outside.
long long FirstColumn(const Edge<long long>& e, long long y) {
  // x_edge = x0 + (y - y0) * (x1 - x0) / (y1 - y0); first = ceil(x_edge)
  long long num = e.x0 * (e.y1 - e.y0) + (y - e.y0) * (e.x1 - e.x0), den = e.y1 - e.y0;
  if (den < 0) {
    num = -num;
    den = -den;
  }
  return -FloorDiv(-num, den);
}

// Coordinates within this bound keep FirstColumn's products inside 32 bits.
constexpr long long kSmallCoordinate = 1 << 14;

int FirstColumn(const Edge<int>& e, int y) {
  int num = e.x0 * (e.y1 - e.y0) + (y - e.y0) * (e.x1 - e.x0);
  int den = e.y1 - e.y0;
  if (den < 0) {
    num = -num;
    den = -den;
  }
  int q = num / den;  // rounds toward zero, which is the ceiling below zero
  if (num > 0 && q * den != num) ++q;
  return q;
}

template <typename T>
Region ScanPolygon(std::span<const POINT> points, std::span<const int> counts, int mode) {
  // A small polygon's edges, crossings and boxes fit in this buffer on the stack; a larger one
  // goes on to the heap.
  std::array<std::byte, 4096> arena;
  std::pmr::monotonic_buffer_resource scratch(arena.data(), arena.size());
  std::pmr::vector<Edge<T>> edges(&scratch);
  edges.reserve(points.size());
  T top = std::numeric_limits<T>::max(), bottom = std::numeric_limits<T>::min();
  size_t start = 0;
  for (int count : counts) {
    if (count <= 0 || start + static_cast<size_t>(count) > points.size()) break;
    for (int i = 0; i < count; ++i) {
      const POINT& a = points[start + static_cast<size_t>(i)];
      const POINT& b = points[start + static_cast<size_t>((i + 1) % count)];
      if (a.y == b.y) continue;
      const T lo = std::min<T>(a.y, b.y), hi = std::max<T>(a.y, b.y);
      edges.push_back(Edge<T>{a.x, a.y, b.x, b.y, lo, hi, b.y > a.y ? 1 : -1});
      top = std::min(top, lo);
      bottom = std::max(bottom, hi);
    }
    start += static_cast<size_t>(count);
  }
  Region result;
  if (edges.empty()) return result;
  std::pmr::vector<pixman_box32_t> boxes(&scratch);
  boxes.reserve(static_cast<size_t>(std::min<long long>(static_cast<long long>(bottom) - top, 4096)));
  std::pmr::vector<Crossing<T>> crossings(&scratch);
  crossings.reserve(edges.size());
  for (T y = top; y < bottom; ++y) {
    crossings.clear();
    for (const Edge<T>& e : edges) {
      if (y < e.lo || y >= e.hi) continue;  // the edge spans the row's y, its lower end excluded
      crossings.push_back(Crossing<T>{FirstColumn(e, y), e.dir});
    }
    // A convex polygon's rows cross it twice, which needs no sort.
    if (crossings.size() == 2) {
      if (crossings[1].first < crossings[0].first) std::swap(crossings[0], crossings[1]);
    } else {
      std::sort(crossings.begin(), crossings.end(),
                [](const Crossing<T>& a, const Crossing<T>& b) { return a.first < b.first; });
    }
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

}  // namespace

Region PolygonRegion(std::span<const POINT> points, std::span<const int> counts, int mode) {
  bool small = true;
  size_t start = 0;
  for (int count : counts) {
    if (count <= 0 || start + static_cast<size_t>(count) > points.size()) break;
    for (size_t i = start; i < start + static_cast<size_t>(count); ++i)
      for (long long v : {points[i].x, points[i].y})
        small = small && v >= -kSmallCoordinate && v <= kSmallCoordinate;
    start += static_cast<size_t>(count);
  }
  return small ? ScanPolygon<int>(points, counts, mode) : ScanPolygon<long long>(points, counts, mode);
}

}  // namespace standin::gdi
