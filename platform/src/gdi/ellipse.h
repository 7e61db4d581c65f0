// The pixels of an ellipse drawn in a box: the traced outline a one-pixel pen draws, the shape
// it encloses that a brush fills, and the outline's pixels in order along the curve, which
// wide pens stroke as a closed figure.
#pragma once

#include "core/region.h"

#include <windows.h>

#include <climits>
#include <vector>

namespace standin::gdi {

// The ellipse of the box [l, r) x [t, b), traced through the centres of the box's outer
// pixels: `outline` is the pixels a one-pixel pen puts on the curve, `area` those and every
// pixel between them, both only in rows [fromY, toY) (what can show). A box one or two
// pixels across is all outline.
struct EllipseFigure {
  Region area;
  Region outline;
};
EllipseFigure TraceEllipse(int l, int t, int r, int b, int fromY = INT_MIN, int toY = INT_MAX);

// Boxes wider or taller than this are not stroked point by point (wide and dashed pens): the
// outline's points alone would take hundreds of megabytes.
constexpr int kLargestStrokedEllipse = 1 << 22;

// The area alone.
Region TracedEllipseRegion(int l, int t, int r, int b, int fromY = INT_MIN, int toY = INT_MAX);

// The traced outline of [l, r) x [t, b), one point a pixel, as a closed path (none for a box
// wider or taller than kLargestStrokedEllipse): counterclockwise
// from the middle of the right side, each quadrant in the order the walk visits its points (a
// box one or two pixels across: its edge pixels, clockwise from the top left).
std::vector<POINT> EllipseOutline(int l, int t, int r, int b);

}  // namespace standin::gdi
