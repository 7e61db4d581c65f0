// Where a parent's children lie, in square cells of its client area, so that the children a
// point or a rectangle meets are found without looking at every sibling. A parent keeps one
// once it has many children; a child too large for a few cells is kept aside and is always a
// candidate.
#pragma once

#include <windows.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace standin::user {

struct Window;

class SiblingGrid {
 public:
  // Registers a child at its rectangle (its `gridRect` from then on), or takes it out.
  void Add(Window* child);
  void Remove(Window* child);

  // The children whose registered rectangles may meet `area` (parent client coordinates), each
  // once, in no particular order.
  void Candidates(const RECT& area, std::vector<Window*>& out) const;

 private:
  static constexpr int kCellShift = 6;        // 64-pixel cells
  static constexpr long long kMaxCells = 64;  // more than this and a child is kept aside

  struct CellRange {
    long long left, top, right, bottom;  // inclusive
    long long Count() const { return (right - left + 1) * (bottom - top + 1); }
  };
  static CellRange CellsOf(const RECT& r);
  static std::uint64_t Key(long long x, long long y);

  std::unordered_map<std::uint64_t, std::vector<Window*>> cells_;
  std::vector<Window*> large_;
};

}  // namespace standin::user
