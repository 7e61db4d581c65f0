#include "core/region.h"

namespace standin {

namespace {

// The length from `low` to `high` (high > low), exact for any two 32-bit coordinates.
unsigned Extent(LONG low, LONG high) {
  return static_cast<unsigned>(high) - static_cast<unsigned>(low);
}

}  // namespace

Region::Region(const RECT& r) {
  pixman_region32_init(&data_);
  setRect(r);
}

std::span<const pixman_box32_t> Region::boxList() const {
  int count = 0;
  const pixman_box32_t* first =
      pixman_region32_rectangles(const_cast<pixman_region32_t*>(&data_), &count);
  return {first, static_cast<size_t>(count)};
}

RECT Region::box() const {
  if (empty()) return RECT{0, 0, 0, 0};
  const pixman_box32_t* b = pixman_region32_extents(const_cast<pixman_region32_t*>(&data_));
  return RECT{b->x1, b->y1, b->x2, b->y2};
}

int Region::complexity() const {
  int n = pixman_region32_n_rects(const_cast<pixman_region32_t*>(&data_));
  return n == 0 ? NULLREGION : n == 1 ? SIMPLEREGION : COMPLEXREGION;
}

void Region::setRect(const RECT& r) {
  pixman_region32_fini(&data_);
  // In unsigned arithmetic the width of {-10, INT_MAX} is exact.
  if (RectEmpty(r))
    pixman_region32_init(&data_);
  else
    pixman_region32_init_rect(&data_, r.left, r.top, Extent(r.left, r.right),
                              Extent(r.top, r.bottom));
}

void Region::intersect(const Region& other) {
  pixman_region32_intersect(&data_, &data_, const_cast<pixman_region32_t*>(&other.data_));
}

void Region::intersect(const RECT& r) {
  if (RectEmpty(r)) {
    pixman_region32_clear(&data_);
    return;
  }
  pixman_region32_intersect_rect(&data_, &data_, r.left, r.top, Extent(r.left, r.right),
                                 Extent(r.top, r.bottom));
}

void Region::unite(const Region& other) {
  pixman_region32_union(&data_, &data_, const_cast<pixman_region32_t*>(&other.data_));
}

void Region::subtract(const Region& other) {
  pixman_region32_subtract(&data_, &data_, const_cast<pixman_region32_t*>(&other.data_));
}

void Region::exclusiveOr(const Region& other) {
  Region both(*this);
  both.intersect(other);
  unite(other);
  subtract(both);
}

bool Region::contains(int x, int y) const {
  return pixman_region32_contains_point(const_cast<pixman_region32_t*>(&data_), x, y, nullptr);
}

bool Region::overlaps(const RECT& r) const {
  if (RectEmpty(r)) return false;
  pixman_box32_t box{r.left, r.top, r.right, r.bottom};
  return pixman_region32_contains_rectangle(const_cast<pixman_region32_t*>(&data_), &box) !=
         PIXMAN_REGION_OUT;
}

bool Region::equals(const Region& other) const {
  return pixman_region32_equal(const_cast<pixman_region32_t*>(&data_),
                               const_cast<pixman_region32_t*>(&other.data_));
}

}  // namespace standin
