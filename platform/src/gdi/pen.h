// A pen realized for one target: what LineTo and the shape outlines draw with.
#pragma once

#include "gdi/dc.h"
#include "gdi/rop.h"

#include <windows.h>

#include <cstdint>

namespace standin::gdi {

struct PenDraw {
  bool none = true;
  int style = PS_SOLID;  // PS_SOLID, PS_DASH ... PS_DASHDOTDOT, PS_INSIDEFRAME
  int width = 1;
  std::uint32_t color = 0;
  std::uint32_t gapColor = 0;
  bool opaqueGaps = false;  // dashed pens fill their gaps in the background colour when OPAQUE
  std::uint8_t rop = 0xF0;  // the DC's ROP2 as a ternary operation, pattern = pen colour
  RopTerms terms;
  int styleStep = 0;  // position in the dash pattern, carried from segment to segment
};

PenDraw RealizePen(Dc& dc, const Surface& target);

// Applies the pen's operation to one surface pixel if the clip allows it.
void PlotPenPixel(const Target& t, int x, int y, std::uint32_t color, const RopTerms& terms);

// A one-pixel or wide segment from a to b (surface coordinates), its end point left out
// for one-pixel pens.
void DrawSegment(const Target& t, PenDraw& pen, POINT a, POINT b);

// A one-pixel pen's points (surface coordinates), one step of its dash pattern each, in order:
// a curve's outline.
void DrawStyledPoints(const Target& t, PenDraw& pen, const POINT* points, size_t count);

// Fills an area (surface coordinates) with the pen's colour and operation: wide outlines.
void FillWithPen(const Target& t, const PenDraw& pen, const Region& area);

}  // namespace standin::gdi
