// The GDI's one state record: object and DC tables, the screen, display settings.
#pragma once

#include "gdi/dc.h"
#include "gdi/objects.h"
#include "gdi/surface.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>

namespace standin::gdi {

struct GdiState {
  std::unordered_map<std::uintptr_t, std::unique_ptr<GdiObject>> objects;
  std::unordered_map<std::uintptr_t, std::unique_ptr<Dc>> dcs;
  std::unordered_map<HWND, HDC> ownDcs;
  std::set<std::uintptr_t> retiredOwnDcs;
  std::array<HGDIOBJ, STOCK_LAST + 1> stock{};
  HBITMAP defaultBitmap = nullptr;
  std::uintptr_t nextHandle = 0x00A00000;
  Surface screen;
  int logPixels = 96;
};

GdiState& Gdi();

constexpr int kDefaultScreenWidth = 1024;
constexpr int kDefaultScreenHeight = 768;

}  // namespace standin::gdi
