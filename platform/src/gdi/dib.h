// Device-independent bitmaps: the layout a BITMAPINFO describes, and its pixels read into or
// written from the 32-bpp storage format.
#pragma once

#include "gdi/surface.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace standin::gdi {

struct Dc;

struct DibLayout {
  int width = 0;
  int height = 0;  // rows, positive
  bool topDown = false;
  int bitsPixel = 0;
  int stride = 0;                      // bytes per row, a multiple of four
  std::vector<std::uint32_t> colors;   // x8r8g8b8, for 1, 4 and 8 bpp
  std::uint32_t masks[3] = {0, 0, 0};  // red, green, blue for 16 and 32 bpp
  size_t headerBytes = 0;              // header, masks and colour table
};

// Reads a BITMAPINFOHEADER or BITMAPCOREHEADER with its table. DIB_PAL_COLORS tables index the
// DC's palette. False for what the stand-in does not decode (compressed bitmaps).
bool ParseDib(const BITMAPINFO* info, UINT usage, const Dc* dc, DibLayout* out);

size_t DibImageSize(const DibLayout& d);
// Decodes rows [first, first + count) of DIB row order (0 = first row in memory) into `out`
// (32 bpp, top-down, width x height), at their top-down positions.
void DecodeDibRows(const DibLayout& d, const std::uint8_t* bits, int first, int count,
                   Surface* out);
// The whole DIB as a 32-bpp surface.
bool DecodeDib(const DibLayout& d, const void* bits, Surface* out);
// Converts a 32-bpp surface to a monochrome one, each colour to the nearer of black and white.
void NearestMono(const Surface& colour, Surface* mono);

}  // namespace standin::gdi
