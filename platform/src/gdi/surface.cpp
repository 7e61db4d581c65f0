#include "gdi/surface.h"

namespace standin::gdi {

int DdbStride(int width, int bitsPixel) {
  long long bits = static_cast<long long>(width) * bitsPixel;
  return static_cast<int>((bits + 15) / 16 * 2);
}

bool MakeSurface(int width, int height, int nominalBits, Surface* out) {
  // Large enough for any screen or picture, small enough that size arithmetic stays in range.
  constexpr long long kMaxBytes = 256LL << 20;
  if (width < 0 || height < 0) return false;
  Surface s;
  s.width = width;
  s.height = height;
  s.nominalBits = nominalBits;
  s.bitsPixel = nominalBits == 1 ? 1 : 32;
  s.stride = DdbStride(width, s.bitsPixel);
  if (static_cast<long long>(s.stride) * height > kMaxBytes) return false;
  s.words.assign((s.byteSize() + 3) / 4, 0);
  *out = std::move(s);
  return true;
}

std::uint32_t Surface::pixel(int x, int y) const {
  if (mono()) return (row8(y)[x >> 3] >> (7 - (x & 7))) & 1;
  return row32(y)[x];
}

void Surface::setPixel(int x, int y, std::uint32_t value) {
  if (mono()) {
    std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (x & 7));
    std::uint8_t& b = row8(y)[x >> 3];
    b = value & 1 ? static_cast<std::uint8_t>(b | bit) : static_cast<std::uint8_t>(b & ~bit);
    return;
  }
  row32(y)[x] = value & 0xFFFFFF;
}

}  // namespace standin::gdi
