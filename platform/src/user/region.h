// A pixman region with value semantics, for update regions and visible regions.
#pragma once

#include <windows.h>
#include <pixman.h>

#include <climits>

namespace standin::user {

class Region {
 public:
  Region() { pixman_region32_init(&data_); }
  explicit Region(const RECT& r) {
    if (r.right > r.left && r.bottom > r.top)
      // In unsigned arithmetic the width of {-10, INT_MAX} is exact.
      pixman_region32_init_rect(&data_, r.left, r.top, static_cast<unsigned>(r.right) - static_cast<unsigned>(r.left),
                                static_cast<unsigned>(r.bottom) - static_cast<unsigned>(r.top));
    else
      pixman_region32_init(&data_);
  }
  explicit Region(const pixman_region32_t* src) {
    pixman_region32_init(&data_);
    if (src) pixman_region32_copy(&data_, const_cast<pixman_region32_t*>(src));
  }
  Region(const Region& other) : Region(&other.data_) {}
  Region& operator=(const Region& other) {
    if (this != &other) pixman_region32_copy(&data_, const_cast<pixman_region32_t*>(&other.data_));
    return *this;
  }
  ~Region() { pixman_region32_fini(&data_); }

  pixman_region32_t* get() { return &data_; }
  const pixman_region32_t* get() const { return &data_; }

  bool Empty() const { return !pixman_region32_not_empty(const_cast<pixman_region32_t*>(&data_)); }
  void Clear() { pixman_region32_clear(&data_); }
  void Add(const Region& other) { pixman_region32_union(&data_, &data_, const_cast<pixman_region32_t*>(&other.data_)); }
  void Add(const RECT& r) { Add(Region(r)); }
  void Subtract(const Region& other) {
    pixman_region32_subtract(&data_, &data_, const_cast<pixman_region32_t*>(&other.data_));
  }
  void Subtract(const RECT& r) { Subtract(Region(r)); }
  void Intersect(const Region& other) {
    pixman_region32_intersect(&data_, &data_, const_cast<pixman_region32_t*>(&other.data_));
  }
  void Intersect(const RECT& r) { Intersect(Region(r)); }
  // Any offset between two coordinates of the range; what is moved past either end is cut off.
  void Offset(long long dx, long long dy) {
    const auto fits = [](long long v) { return v >= INT_MIN && v <= INT_MAX; };
    if (fits(dx) && fits(dy)) {
      pixman_region32_translate(&data_, static_cast<int>(dx), static_cast<int>(dy));
    } else {
      pixman_region32_translate(&data_, static_cast<int>(dx / 2), static_cast<int>(dy / 2));
      pixman_region32_translate(&data_, static_cast<int>(dx - dx / 2), static_cast<int>(dy - dy / 2));
    }
  }
  bool Intersects(const RECT& r) const {
    Region copy(*this);
    copy.Intersect(r);
    return !copy.Empty();
  }
  RECT Bounds() const {
    if (Empty()) return RECT{0, 0, 0, 0};
    const pixman_box32_t* b = pixman_region32_extents(const_cast<pixman_region32_t*>(&data_));
    return RECT{b->x1, b->y1, b->x2, b->y2};
  }
  int Complexity() const {  // NULLREGION, SIMPLEREGION or COMPLEXREGION
    int n = pixman_region32_n_rects(const_cast<pixman_region32_t*>(&data_));
    return n == 0 ? 1 : n == 1 ? 2 : 3;
  }

 private:
  pixman_region32_t data_;
};

}  // namespace standin::user
