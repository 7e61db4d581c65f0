// Polygon scan conversion: a pixel belongs to a polygon when the point of its integer
// coordinates lies inside, with a point exactly on a left or top edge inside and on a right
// or bottom edge outside, so polygons that share an edge never share a pixel.
#pragma once

#include "core/region.h"

#include <windows.h>

#include <span>

namespace standin::gdi {

// `counts` splits `points` into closed polygons; `mode` is ALTERNATE or WINDING.
Region PolygonRegion(std::span<const POINT> points, std::span<const int> counts, int mode);

}  // namespace standin::gdi
