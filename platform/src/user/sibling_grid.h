// Where a parent's children lie, in square cells of its client area, so that the children a
// point or a rectangle meets are found without looking at every sibling. A parent keeps one
// once it has many children; a child too large for a few cells is kept aside and is always a
// candidate. The cells follow the children's size: packed small windows get small cells, so
// that a cell holds a few children however densely they lie. The cells and their lists live
// in two flat tables, not in an allocation per cell, so that a grid of many small cells
// does not scatter the window records across the heap.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace standin::user {

struct Window;

class SiblingGrid {
 public:
  // Registers a child at its rectangle (its `gridRect` from then on), or takes it out.
  void Add(Window* child);
  void Remove(Window* child);

  // The children whose registered rectangles meet `area` (parent client coordinates), each
  // once, in no particular order.
  void Candidates(const RECT& area, std::vector<Window*>& out) const;

  // The side of a cell, in pixels, and how many children are filed.
  int CellSide() const { return 1 << cellShift_; }
  std::size_t Members() const { return members_; }
  // Whether `child` is filed in every cell its registered rectangle covers (for the checks).
  bool Holds(const Window* child) const;

 private:
  static constexpr int kMinCellShift = 2, kMaxCellShift = 6;  // cells of 4 to 64 pixels
  static constexpr long long kMaxCells = 64;  // more than this and a child is kept aside
  static constexpr std::int32_t kNone = -1;

  struct CellRange {
    long long left, top, right, bottom;  // inclusive
    long long Count() const { return (right - left + 1) * (bottom - top + 1); }
  };
  // One cell of the open-addressed table: its key and the first of its filings. A cell whose
  // list ran empty keeps its place until the table is next rebuilt.
  struct Cell {
    std::uint64_t key = 0;
    std::int32_t first = kNone;
    bool used = false;
  };
  // One child filed in one cell, linked to the next filing of the same cell. It carries the
  // child's rectangle so that a query passes over the children it does not meet without
  // reaching into their records.
  struct Filing {
    Window* window = nullptr;
    RECT rect{};
    std::int32_t next = kNone;
  };

  CellRange CellsOf(const RECT& r) const;
  static std::uint64_t Key(long long x, long long y);
  static std::size_t Hash(std::uint64_t key);
  static long long SideOf(const RECT& r);

  // The cell of `key`, or null (Find); made if missing (Make).
  const Cell* Find(std::uint64_t key) const;
  Cell& Make(std::uint64_t key);
  void Rehash(std::size_t liveCells);
  void File(Window* child);
  void Unfile(Window* child);
  // The cell size the children's mean size asks for; the cells are rebuilt for it once enough
  // children came or went since the last build that a rebuild costs little for each.
  int WantedShift() const;
  void Resize();
  template <typename Visit>
  void ForEachFiled(const Cell& cell, Visit visit) const;

  int cellShift_ = kMaxCellShift;
  std::size_t members_ = 0;
  long long sideSum_ = 0;  // of the members' (capped) larger sides
  std::size_t changesSinceBuild_ = 0;
  std::vector<Cell> cells_;  // a power of two long, or empty
  std::size_t usedCells_ = 0;
  std::vector<Filing> filings_;
  std::int32_t freeFiling_ = kNone;
  std::vector<Window*> large_;
};

}  // namespace standin::user
