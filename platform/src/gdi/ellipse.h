// The pixels of an ellipse drawn in a box: the traced shape a one-pixel pen outlines and a
// brush fills, its one-pixel rim, and the rim's pixels in order round the curve, which wide
// pens stroke as a closed figure.
#pragma once

#include "core/region.h"

#include <windows.h>

#include <vector>

namespace standin::gdi {

// The ellipse of the box [l, r) x [t, b) traced through the centres of the box's outer pixels.
Region TracedEllipseRegion(int l, int t, int r, int b);

// The pixels of `area` with a 4-neighbour outside it: a one-pixel outline.
Region Rim(const Region& area);

// The rim of the traced ellipse of [l, r) x [t, b), one point a pixel, in order of their angle
// round the box's centre.
std::vector<POINT> EllipseOutline(int l, int t, int r, int b);

}  // namespace standin::gdi
