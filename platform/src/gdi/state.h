// The GDI's one state record: object and DC tables, the screen, display settings.
#pragma once

#include "gdi/dc.h"
#include "gdi/objects.h"
#include "gdi/surface.h"
#include "gdi/visible_cache.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>
#include <unordered_map>

namespace standin::gdi {

// A direct-mapped cache in front of a handle table: drawing code looks the same few handles up
// again and again.
template <typename T>
struct HandleCache {
  std::array<std::pair<std::uintptr_t, T*>, 64> slots{};
  T* get(std::uintptr_t h) const {
    const auto& slot = slots[(h >> 2) & 63];
    return slot.first == h ? slot.second : nullptr;
  }
  void put(std::uintptr_t h, T* p) { slots[(h >> 2) & 63] = {h, p}; }
  void drop(std::uintptr_t h) {
    auto& slot = slots[(h >> 2) & 63];
    if (slot.first == h) slot = {};
  }
  void clear() { slots = {}; }
};

struct GdiState {
  // Held in place: the table's nodes do not move, so a found object stays where it is until
  // it is removed. Ordered by handle: handles only grow, so a new object goes in at the end in
  // constant time, where a hash table pays a division for each node of the bucket it walks.
  using ObjectTable = std::map<std::uintptr_t, GdiObject>;
  ObjectTable objects;
  // Nodes of deleted objects, kept for the next ones: a control that makes and deletes its
  // pens on every paint then allocates nothing.
  std::vector<ObjectTable::node_type> spareObjectNodes;
  using DcTable = std::unordered_map<std::uintptr_t, std::unique_ptr<Dc>>;
  DcTable dcs;
  HandleCache<GdiObject> objectCache;
  HandleCache<Dc> dcCache;
  std::unordered_map<HWND, HDC> ownDcs;
  // The window DCs (own and cached) each window has, so that a window's destruction reaches
  // its own without walking every DC there is.
  using WindowDcTable = std::unordered_multimap<HWND, HDC>;
  WindowDcTable windowDcs;
  // Released window DCs, record and table entries together, for the next GetDC: a control
  // that takes a DC for each part it draws then allocates nothing, and a DC of the same window
  // keeps the visible region its last one found.
  struct SpareWindowDc {
    DcTable::node_type record;
    WindowDcTable::node_type window;
  };
  std::vector<SpareWindowDc> spareWindowDcs;
  std::set<std::uintptr_t> retiredOwnDcs;
  VisibleRegionCache visibleRegions;
  std::array<HGDIOBJ, STOCK_LAST + 1> stock{};
  HBITMAP defaultBitmap = nullptr;
  std::uintptr_t nextHandle = 0x00A00000;
  Surface screen;
  // The window manager's layout generation (bridge::WindowLayoutCounter).
  const std::uint64_t* layoutGeneration = nullptr;
  int logPixels = 96;
};

// Made on first use and never destroyed: static destructors may still draw. Inline, since
// every drawing call reaches it several times.
GdiState* MakeGdiState();
inline GdiState& Gdi() {
  static GdiState* const state = MakeGdiState();
  return *state;
}

constexpr int kDefaultScreenWidth = 1024;
constexpr int kDefaultScreenHeight = 768;

}  // namespace standin::gdi
