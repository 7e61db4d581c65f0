#include "user/sibling_grid.h"

#include "user/window.h"

#include <algorithm>
#include <bit>

namespace standin::user {
namespace {

// Each query marks what it has handed out, so that a child in several cells comes once.
std::uint32_t NextStamp() {
  static std::uint32_t stamp = 0;
  return ++stamp;
}

}  // namespace

SiblingGrid::CellRange SiblingGrid::CellsOf(const RECT& r) const {
  // An empty rectangle still has a cell, so that every child is somewhere.
  const long long right = std::max<long long>(r.left, static_cast<long long>(r.right) - 1);
  const long long bottom = std::max<long long>(r.top, static_cast<long long>(r.bottom) - 1);
  return CellRange{r.left >> cellShift_, r.top >> cellShift_, right >> cellShift_,
                   bottom >> cellShift_};
}

std::uint64_t SiblingGrid::Key(long long x, long long y) {
  return static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 |
         static_cast<std::uint32_t>(y);
}

std::size_t SiblingGrid::Hash(std::uint64_t key) {
  key ^= key >> 29;
  key *= 0xBF58476D1CE4E5B9ULL;
  return static_cast<std::size_t>(key ^ (key >> 32));
}

long long SiblingGrid::SideOf(const RECT& r) {
  // A few huge children must not make the cells of many small ones coarse.
  constexpr long long kCap = 2LL << kMaxCellShift;
  const long long width = static_cast<long long>(r.right) - r.left;
  const long long height = static_cast<long long>(r.bottom) - r.top;
  return std::clamp(std::max(width, height), 1LL, kCap);
}

const SiblingGrid::Cell* SiblingGrid::Find(std::uint64_t key) const {
  if (cells_.empty()) return nullptr;
  const std::size_t mask = cells_.size() - 1;
  for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
    const Cell& cell = cells_[i];
    if (!cell.used) return nullptr;
    if (cell.key == key) return &cell;
  }
}

SiblingGrid::Cell& SiblingGrid::Make(std::uint64_t key) {
  // At most half full, so that a probe ends soon.
  if ((usedCells_ + 1) * 2 > cells_.size()) {
    std::size_t live = 0;
    for (const Cell& cell : cells_) live += cell.used && cell.first != kNone;
    Rehash(live + 1);
  }
  const std::size_t mask = cells_.size() - 1;
  for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
    Cell& cell = cells_[i];
    if (cell.used && cell.key == key) return cell;
    if (!cell.used) {
      cell = Cell{key, kNone, true};
      ++usedCells_;
      return cell;
    }
  }
}

void SiblingGrid::Rehash(std::size_t liveCells) {
  // Room for the live cells four times over; the emptied ones are dropped.
  std::vector<Cell> old = std::move(cells_);
  cells_.assign(std::bit_ceil(std::max<std::size_t>(liveCells * 4, 16)), Cell{});
  usedCells_ = 0;
  const std::size_t mask = cells_.size() - 1;
  for (const Cell& cell : old) {
    if (!cell.used || cell.first == kNone) continue;
    std::size_t i = Hash(cell.key) & mask;
    while (cells_[i].used) i = (i + 1) & mask;
    cells_[i] = cell;
    ++usedCells_;
  }
}

template <typename Visit>
void SiblingGrid::ForEachFiled(const Cell& cell, Visit visit) const {
  for (std::int32_t f = cell.first; f != kNone; f = filings_[static_cast<size_t>(f)].next)
    visit(filings_[static_cast<size_t>(f)]);
}

void SiblingGrid::File(Window* child) {
  const CellRange cells = CellsOf(child->gridRect);
  if (cells.Count() > kMaxCells) {
    large_.push_back(child);
    return;
  }
  for (long long y = cells.top; y <= cells.bottom; ++y)
    for (long long x = cells.left; x <= cells.right; ++x) {
      std::int32_t f = freeFiling_;
      if (f != kNone) {
        freeFiling_ = filings_[static_cast<size_t>(f)].next;
      } else {
        f = static_cast<std::int32_t>(filings_.size());
        filings_.emplace_back();
      }
      Cell& cell = Make(Key(x, y));
      filings_[static_cast<size_t>(f)] = Filing{child, child->gridRect, cell.first};
      cell.first = f;
    }
}

void SiblingGrid::Unfile(Window* child) {
  const CellRange cells = CellsOf(child->gridRect);
  if (cells.Count() > kMaxCells) {
    auto it = std::find(large_.begin(), large_.end(), child);
    if (it != large_.end()) {
      *it = large_.back();
      large_.pop_back();
    }
    return;
  }
  for (long long y = cells.top; y <= cells.bottom; ++y)
    for (long long x = cells.left; x <= cells.right; ++x) {
      Cell* cell = const_cast<Cell*>(Find(Key(x, y)));
      if (!cell) continue;
      for (std::int32_t* link = &cell->first; *link != kNone;
           link = &filings_[static_cast<size_t>(*link)].next) {
        Filing& filing = filings_[static_cast<size_t>(*link)];
        if (filing.window != child) continue;
        const std::int32_t gone = *link;
        *link = filing.next;
        filing = Filing{nullptr, RECT{}, freeFiling_};
        freeFiling_ = gone;
        break;
      }
    }
}

bool SiblingGrid::Holds(const Window* child) const {
  const CellRange cells = CellsOf(child->gridRect);
  if (cells.Count() > kMaxCells) return std::find(large_.begin(), large_.end(), child) != large_.end();
  for (long long y = cells.top; y <= cells.bottom; ++y)
    for (long long x = cells.left; x <= cells.right; ++x) {
      const Cell* cell = Find(Key(x, y));
      bool filed = false;
      if (cell) ForEachFiled(*cell, [&](const Filing& f) { filed = filed || f.window == child; });
      if (!filed) return false;
    }
  return true;
}

int SiblingGrid::WantedShift() const {
  if (members_ == 0) return cellShift_;
  // A cell up to twice as wide as a child: tiled children then meet at most four cells each,
  // and a cell holds a few of them.
  const auto mean = static_cast<unsigned long long>(sideSum_ / static_cast<long long>(members_));
  const int shift = static_cast<int>(std::bit_width(std::max(mean, 1ULL)));
  return std::clamp(shift, kMinCellShift, kMaxCellShift);
}

void SiblingGrid::Resize() {
  changesSinceBuild_ = 0;
  const int wanted = WantedShift();
  if (wanted == cellShift_) return;
  std::vector<Window*> members = large_;
  members.reserve(members_);
  const std::uint32_t stamp = NextStamp();
  for (Window* w : members) w->gridStamp = stamp;
  for (const Cell& cell : cells_)
    if (cell.used)
      ForEachFiled(cell, [&](const Filing& f) {
        Window* w = f.window;
        if (w->gridStamp == stamp) return;
        w->gridStamp = stamp;
        members.push_back(w);
      });
  cells_.clear();
  usedCells_ = 0;
  filings_.clear();
  freeFiling_ = kNone;
  large_.clear();
  cellShift_ = wanted;
  for (Window* w : members) File(w);
}

void SiblingGrid::Add(Window* child) {
  child->gridRect = child->rect;
  File(child);
  ++members_;
  sideSum_ += SideOf(child->gridRect);
  if (++changesSinceBuild_ > members_ / 2) Resize();
}

void SiblingGrid::Remove(Window* child) {
  Unfile(child);
  --members_;
  sideSum_ -= SideOf(child->gridRect);
  if (++changesSinceBuild_ > members_ / 2 + 16) Resize();
}

void SiblingGrid::Candidates(const RECT& area, std::vector<Window*>& out) const {
  if (area.right <= area.left || area.bottom <= area.top) return;
  const std::uint32_t stamp = NextStamp();
  // A cell is coarser than the children in it: only those that meet the area itself are
  // handed out.
  auto take = [&](Window* w, const RECT& r) {
    if (r.left >= area.right || area.left >= r.right || r.top >= area.bottom ||
        area.top >= r.bottom || w->gridStamp == stamp)
      return;
    w->gridStamp = stamp;
    out.push_back(w);
  };
  auto takeFiled = [&](const Filing& f) { take(f.window, f.rect); };
  for (Window* w : large_) take(w, w->gridRect);
  const CellRange cells = CellsOf(area);
  if (cells.Count() > static_cast<long long>(usedCells_)) {
    // A wide area: fewer cells are occupied than it covers, so look at those.
    for (const Cell& cell : cells_) {
      if (!cell.used) continue;
      const long long x = static_cast<std::int32_t>(cell.key >> 32),
                      y = static_cast<std::int32_t>(cell.key & 0xFFFFFFFFu);
      if (x >= cells.left && x <= cells.right && y >= cells.top && y <= cells.bottom)
        ForEachFiled(cell, takeFiled);
    }
    return;
  }
  for (long long y = cells.top; y <= cells.bottom; ++y)
    for (long long x = cells.left; x <= cells.right; ++x)
      if (const Cell* cell = Find(Key(x, y))) ForEachFiled(*cell, takeFiled);
}

}  // namespace standin::user
