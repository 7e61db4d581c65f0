// The last few visible regions worked out for window DCs. A window's region stays good until
// the window layout generation moves, so a DC obtained again for the same window, as painting
// code does once per part it draws, takes the region made for the one before.
#pragma once

#include "core/region.h"

#include <windows.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace standin::gdi {

struct VisibleKey {
  HWND hwnd = nullptr;
  bool wholeWindow = false, clipChildren = false, clipSiblings = false, parentClip = false;
  std::uint64_t generation = 0;
  bool operator==(const VisibleKey&) const = default;
};

class VisibleRegionCache {
 public:
  struct Entry {
    VisibleKey key;
    POINT origin{0, 0};
    Region visible;
  };
  // The entry for `key`, or null.
  const Entry* find(const VisibleKey& key) const {
    for (const Entry& e : entries_)
      if (e.key.hwnd && e.key == key) return &e;
    return nullptr;
  }
  // Keeps a region, in place of the oldest.
  void store(const VisibleKey& key, POINT origin, const Region& visible) {
    Entry& e = entries_[next_];
    next_ = (next_ + 1) % entries_.size();
    e.key = key;
    e.origin = origin;
    e.visible = visible;
  }
  void clear() {
    for (Entry& e : entries_) {
      e.key = VisibleKey{};
      e.visible.clear();
    }
    next_ = 0;
  }

 private:
  std::array<Entry, 8> entries_;
  size_t next_ = 0;
};

}  // namespace standin::gdi
