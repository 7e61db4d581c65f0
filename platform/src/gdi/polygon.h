// Polygon scan conversion: a pixel belongs to a polygon when its centre lies inside, with a
// centre exactly on a left edge inside and on a right edge outside, so polygons that share an
// edge never share a pixel.
#pragma once

#include "gdi/region.h"

#include <windows.h>

#include <span>

namespace standin::gdi {

// `counts` splits `points` into closed polygons; `mode` is ALTERNATE or WINDING.
Region PolygonRegion(std::span<const POINT> points, std::span<const int> counts, int mode);

}  // namespace standin::gdi
