// Brushes realized for one target: a solid expanded pixel, or a tile (pattern and hatch
// brushes) anchored at the brush origin, with a mask where a hatch's background is
// transparent.
#pragma once

#include "gdi/dc.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace standin::gdi {

struct Pattern {
  bool none = false;  // a null brush: nothing is drawn
  bool solid = true;
  std::uint32_t value = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> tile;
  std::vector<std::uint8_t> mask;  // empty: every pixel drawn; else 1 where the hatch draws
  POINT origin{0, 0};              // surface position of the tile's (0, 0)

  // n pattern pixels of surface row y from column x.
  void fillRow(std::uint32_t* out, int x, int y, int n) const;
  void maskRow(std::uint8_t* out, int x, int y, int n) const;
};

// A COLORREF as the DC draws it (palette indexes resolved), in the target's expanded form.
COLORREF ResolveColor(const Dc& dc, COLORREF color);
std::uint32_t ExpandColor(const Dc& dc, COLORREF color, bool monoTarget);

inline Pattern SolidPattern(std::uint32_t value) {
  Pattern p;
  p.value = value;
  return p;
}

// The pixel of a solid brush as the DC draws it; false for any other brush.
bool SolidBrushPixel(const Dc& dc, HBRUSH brush, bool monoTarget, std::uint32_t* out);

// The DC's selected brush (or `brush`) for drawing on `target`.
Pattern RealizeBrush(Dc& dc, HBRUSH brush, const Surface& target);

}  // namespace standin::gdi
