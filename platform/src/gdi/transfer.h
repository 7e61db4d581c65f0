// Block transfers between DCs, shared by BitBlt, PatBlt, StretchBlt and the DIB calls.
#pragma once

#include "gdi/dc.h"
#include "gdi/surface.h"

#include <windows.h>

#include <cstdint>

namespace standin::gdi {

// The ternary operation `rop` over `dstLogical` of `dst`, reading `src` from `srcLogical` when
// the operation needs a source (api_blit.cpp).
bool BlitBetween(Dc& dst, RECT dstLogical, Dc* src, POINT srcLogical, std::uint8_t rop);

// Scales the rectangle (sx, sy, wS, hS) of `src` (surface coordinates of `srcDc`'s surface, or
// of a decoded DIB) onto the logical destination rectangle of `dst`; negative extents mirror
// and include their start pixel (api_stretch.cpp).
bool StretchFrom(Dc& dst, int xD, int yD, int wD, int hD, const Surface& src, Dc& srcDc, int sx,
                 int sy, int wS, int hS, std::uint8_t rop);

}  // namespace standin::gdi
