// A value type around pixman_region32_t: every region the stand-in keeps (HRGN objects, a DC's
// clip region, a window's update and visible regions) is one of these, so copies and frees
// cannot be forgotten.
#pragma once

#include <windows.h>
#include <pixman.h>

#include <span>

namespace standin {

class Region {
 public:
  Region() { pixman_region32_init(&data_); }
  explicit Region(const RECT& r);
  // A copy of `other`; empty for null.
  explicit Region(const pixman_region32_t* other) {
    pixman_region32_init(&data_);
    if (other) pixman_region32_copy(&data_, const_cast<pixman_region32_t*>(other));
  }
  Region(const Region& other) : Region(&other.data_) {}
  // A move hands over the boxes as they are (a pixman region holds no pointer into itself)
  // and leaves the source empty.
  Region(Region&& other) noexcept : data_(other.data_) { pixman_region32_init(&other.data_); }
  Region& operator=(const Region& other) {
    if (this != &other) pixman_region32_copy(&data_, const_cast<pixman_region32_t*>(&other.data_));
    return *this;
  }
  Region& operator=(Region&& other) noexcept {
    if (this != &other) {
      pixman_region32_fini(&data_);
      data_ = other.data_;
      pixman_region32_init(&other.data_);
    }
    return *this;
  }
  ~Region() { pixman_region32_fini(&data_); }

  pixman_region32_t* raw() { return &data_; }
  const pixman_region32_t* raw() const { return &data_; }

  bool empty() const { return !pixman_region32_not_empty(const_cast<pixman_region32_t*>(&data_)); }
  // A region of one rectangle (no box list) answers without a call: most clips are one.
  std::span<const pixman_box32_t> boxes() const {
    if (!data_.data) return {&data_.extents, 1};
    return boxList();
  }
  RECT box() const;
  // NULLREGION, SIMPLEREGION or COMPLEXREGION.
  int complexity() const;

  void setRect(const RECT& r);
  void clear() { pixman_region32_clear(&data_); }
  void intersect(const Region& other);
  void intersect(const RECT& r);
  void unite(const Region& other);
  void unite(const RECT& r) { unite(Region(r)); }
  void subtract(const Region& other);
  void subtract(const RECT& r) { subtract(Region(r)); }
  void exclusiveOr(const Region& other);
  void offset(int dx, int dy) { pixman_region32_translate(&data_, dx, dy); }
  bool contains(int x, int y) const;
  bool overlaps(const RECT& r) const;
  bool equals(const Region& other) const;

 private:
  std::span<const pixman_box32_t> boxList() const;

  pixman_region32_t data_;
};

// GDI rectangles may come in either order; an empty one has no area.
inline RECT NormalizedRect(int left, int top, int right, int bottom) {
  return RECT{left < right ? left : right, top < bottom ? top : bottom, left < right ? right : left,
              top < bottom ? bottom : top};
}
inline bool RectEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
inline RECT IntersectRects(const RECT& a, const RECT& b) {
  RECT r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
         a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
  if (RectEmpty(r)) r = RECT{0, 0, 0, 0};
  return r;
}

}  // namespace standin
