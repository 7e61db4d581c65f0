// COLORREF (0x00BBGGRR) and the storage pixels (x8r8g8b8, or one bit: 1 = white).
#pragma once

#include <windows.h>

#include <cstdint>

namespace standin::gdi {

constexpr std::uint32_t PixelFromColor(COLORREF c) {
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

constexpr COLORREF ColorFromPixel(std::uint32_t p) {
  return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
}

// A colour drawn on a monochrome surface becomes the nearer of black and white.
constexpr bool MonoFromColor(COLORREF c) {
  int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
  int toBlack = r * r + g * g + b * b;
  int toWhite = (255 - r) * (255 - r) + (255 - g) * (255 - g) + (255 - b) * (255 - b);
  return toWhite < toBlack;
}

// The same bits in both storage formats: 0 or 0xFFFFFF for mono, the pixel itself for colour.
// The raster operations work on this expanded form.
constexpr std::uint32_t kWhitePixel = 0xFFFFFF;

}  // namespace standin::gdi
