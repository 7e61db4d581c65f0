// Painting a glyph's 1-bpp mask (most significant bit first) onto a surface: its set bits take
// one value, its clear bits leave the surface as it was.
#pragma once

#include "gdi/surface.h"
#include "gdi/visibility.h"

#include <cstdint>

namespace standin::gdi {

// Mask bits [from, to) of `rows` mask rows from `bits` (`stride` bytes apart) onto the 32-bpp
// surface rows from `y`, mask bit 0 at pixel `left`; [from, to) lies inside the mask and the
// pixels it reaches inside the surface.
STANDIN_GDI_VISIBLE void PaintMaskBox(const unsigned char* bits, int stride, int from, int to,
                                      int rows, std::uint32_t value, Surface& s, int y, int left);

// The same for one row of a 1-bpp surface, `bit` 0 or 1.
void PaintMaskRow(const unsigned char* row, int from, int to, std::uint32_t bit,
                  std::uint8_t* out, int left);

}  // namespace standin::gdi
