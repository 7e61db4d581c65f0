// Pixel storage of the screen and of every bitmap. Two storage formats exist: 32 bpp
// (x8r8g8b8 words, the top byte always zero) and 1 bpp (most significant bit first). Rows are
// padded to an even number of bytes, which is the device-dependent row layout of
// GetBitmapBits and SetBitmapBits, so those calls copy rows as they are.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace standin::gdi {

struct Surface {
  int width = 0;
  int height = 0;
  int bitsPixel = 1;    // storage format: 1 or 32
  int nominalBits = 1;  // the depth GetObjectA reports; 4, 8, 16 and 24 are kept in 32 bpp
  int stride = 2;       // bytes per row
  std::vector<std::uint32_t> words;

  bool mono() const { return bitsPixel == 1; }
  std::uint8_t* bytes() { return reinterpret_cast<std::uint8_t*>(words.data()); }
  const std::uint8_t* bytes() const { return reinterpret_cast<const std::uint8_t*>(words.data()); }
  std::uint8_t* row8(int y) {
    return bytes() + static_cast<size_t>(y) * static_cast<size_t>(stride);
  }
  const std::uint8_t* row8(int y) const {
    return bytes() + static_cast<size_t>(y) * static_cast<size_t>(stride);
  }
  std::uint32_t* row32(int y) { return reinterpret_cast<std::uint32_t*>(row8(y)); }
  const std::uint32_t* row32(int y) const {
    return reinterpret_cast<const std::uint32_t*>(row8(y));
  }
  RECT bounds() const { return RECT{0, 0, width, height}; }
  size_t byteSize() const { return static_cast<size_t>(stride) * static_cast<size_t>(height); }

  // Storage pixel at (x, y), 0/1 for mono; the caller has clipped.
  std::uint32_t pixel(int x, int y) const;
  void setPixel(int x, int y, std::uint32_t value);
};

// Bytes per row of a device-dependent bitmap of that width and depth.
int DdbStride(int width, int bitsPixel);

// A zero-filled surface; false when the size is impossible or too large.
bool MakeSurface(int width, int height, int nominalBits, Surface* out);

}  // namespace standin::gdi
