// The one raster engine under PatBlt, BitBlt, FillRect, regions and shapes: a ternary raster
// operation over a rectangle of the target, clipped to the target's clip region.
#pragma once

#include "gdi/dc.h"
#include "gdi/pattern.h"

#include <cstdint>

namespace standin::gdi {

// The source of a transfer, already in the destination's terms.
struct RasterSource {
  const Surface* surface = nullptr;
  POINT offset{0, 0};            // source position = destination position + offset
  std::uint32_t zero = 0;        // a 0 bit of a monochrome source becomes this
  std::uint32_t one = 0xFFFFFF;  // and a 1 bit this
  std::uint32_t key = 0;         // a colour source on a monochrome target: this pixel becomes 1
};

// Applies `rop` to `rect` (surface coordinates) within the target's clip. `src` is needed
// when the operation reads the source, `pattern` when it reads the pattern.
void RasterRect(const Target& t, RECT rect, const RasterSource* src, const Pattern* pattern,
                std::uint8_t rop);

// The same for every rectangle of `area` (surface coordinates once moved by `shift`).
void RasterRegion(const Target& t, const Region& area, const Pattern* pattern, std::uint8_t rop,
                  POINT shift = POINT{0, 0});

// SRCCOPY of w x h (w, h >= 0) from logical (sx, sy) of `src` to logical (x, y) of `dst`,
// when both are memory DCs on colour bitmaps as they were last resolved, the destination's clip
// is one rectangle and the block is small: the common copy without the general set-up. False,
// with nothing drawn, when it does not apply.
bool QuickMemoryCopy(Dc& dst, int x, int y, int w, int h, Dc& src, int sx, int sy);
// The same for an operation that reads neither source nor destination (a solid brush's
// PATCOPY, BLACKNESS, WHITENESS) over w x h at logical (x, y).
bool QuickMemoryFill(Dc& dc, int x, int y, int w, int h, std::uint8_t rop);

// The source description for blitting from `srcDc`'s surface to a target of `dstDc`.
RasterSource MakeRasterSource(Dc& srcDc, const Surface& src, Dc& dstDc, const Surface& dst);

}  // namespace standin::gdi
