#include "user/sibling_grid.h"

#include "user/window.h"

#include <algorithm>

namespace standin::user {
namespace {

void Erase(std::vector<Window*>& list, Window* w) {
  auto it = std::find(list.begin(), list.end(), w);
  if (it == list.end()) return;
  *it = list.back();
  list.pop_back();
}

// Each query marks what it has handed out, so that a child in several cells comes once.
std::uint32_t NextStamp() {
  static std::uint32_t stamp = 0;
  return ++stamp;
}

}  // namespace

SiblingGrid::CellRange SiblingGrid::CellsOf(const RECT& r) {
  // An empty rectangle still has a cell, so that every child is somewhere.
  const long long right = std::max<long long>(r.left, static_cast<long long>(r.right) - 1);
  const long long bottom = std::max<long long>(r.top, static_cast<long long>(r.bottom) - 1);
  return CellRange{r.left >> kCellShift, r.top >> kCellShift, right >> kCellShift,
                   bottom >> kCellShift};
}

std::uint64_t SiblingGrid::Key(long long x, long long y) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 |
         static_cast<std::uint32_t>(y);
}

void SiblingGrid::Add(Window* child) {
  child->gridRect = child->rect;
  const CellRange cells = CellsOf(child->rect);
  if (cells.Count() > kMaxCells) {
    large_.push_back(child);
    return;
  }
  for (long long y = cells.top; y <= cells.bottom; ++y)
    for (long long x = cells.left; x <= cells.right; ++x) cells_[Key(x, y)].push_back(child);
}

void SiblingGrid::Remove(Window* child) {
  const CellRange cells = CellsOf(child->gridRect);
  if (cells.Count() > kMaxCells) {
    Erase(large_, child);
    return;
  }
  for (long long y = cells.top; y <= cells.bottom; ++y)
    for (long long x = cells.left; x <= cells.right; ++x) {
      auto it = cells_.find(Key(x, y));
      if (it == cells_.end()) continue;
      Erase(it->second, child);
      if (it->second.empty()) cells_.erase(it);
    }
}

void SiblingGrid::Candidates(const RECT& area, std::vector<Window*>& out) const {
  const std::uint32_t stamp = NextStamp();
  auto take = [&](Window* w) {
    if (w->gridStamp == stamp) return;
    w->gridStamp = stamp;
    out.push_back(w);
  };
  for (Window* w : large_) take(w);
  if (area.right <= area.left || area.bottom <= area.top) return;
  const CellRange cells = CellsOf(area);
  if (cells.Count() > static_cast<long long>(cells_.size())) {
    // A wide area: fewer cells are occupied than it covers, so look at those.
    for (const auto& [key, list] : cells_) {
      const long long x = static_cast<std::int32_t>(key >> 32),
                      y = static_cast<std::int32_t>(key & 0xFFFFFFFFu);
      if (x >= cells.left && x <= cells.right && y >= cells.top && y <= cells.bottom)
        for (Window* w : list) take(w);
    }
    return;
  }
  for (long long y = cells.top; y <= cells.bottom; ++y)
    for (long long x = cells.left; x <= cells.right; ++x) {
      auto it = cells_.find(Key(x, y));
      if (it != cells_.end())
        for (Window* w : it->second) take(w);
    }
}

}  // namespace standin::user
