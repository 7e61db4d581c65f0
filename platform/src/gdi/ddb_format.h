// The device-dependent row layouts of GetBitmapBits and SetBitmapBits for every depth a bitmap
// may report, read from and written to the 1-bpp or 32-bpp storage.
#pragma once

#include "gdi/surface.h"

#include <cstdint>

namespace standin::gdi {

// The colours of 4-bpp and 8-bpp device bitmaps (8 bpp: the 20 static colours at indexes 0-9
// and 246-255, black elsewhere).
COLORREF IndexedColor(int bitsPixel, int index);
int NearestIndex(int bitsPixel, COLORREF color);

// Storage bytes of the whole bitmap in its device-dependent layout.
size_t DdbSize(const Surface& s);
// Copies up to `count` bytes of the DDB image out of / into the surface; returns bytes copied.
size_t ReadDdb(const Surface& s, std::uint8_t* out, size_t count);
size_t WriteDdb(Surface& s, const std::uint8_t* in, size_t count);

}  // namespace standin::gdi
