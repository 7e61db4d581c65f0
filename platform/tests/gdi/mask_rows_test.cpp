// A glyph mask's rows painted a byte at a time against the same mask painted bit by bit: every
// width, start bit, placement at and over the surface's edges and number of rows gives the
// same pixels.
#include "gdi/mask_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using standin::gdi::PaintMaskBox;
using standin::gdi::Surface;

constexpr int kWidth = 24, kHeight = 5;
constexpr std::uint32_t kInk = 0x00123456;

Surface Background() {
  Surface s;
  s.width = kWidth;
  s.height = kHeight;
  s.bitsPixel = s.nominalBits = 32;
  s.stride = kWidth * 4;
  s.words.resize(static_cast<size_t>(kWidth) * kHeight);
  for (size_t i = 0; i < s.words.size(); ++i) s.words[i] = static_cast<std::uint32_t>(i * 0x10101);
  return s;
}

// A mask of uneven bits, 3 bytes a row.
std::vector<unsigned char> Mask() {
  std::vector<unsigned char> bits(3 * kHeight);
  for (size_t i = 0; i < bits.size(); ++i) bits[i] = static_cast<unsigned char>(i * 0x9D + 0x5B);
  return bits;
}

TEST(MaskRows, ByteAtATimeMatchesBitByBit) {
  const std::vector<unsigned char> mask = Mask();
  const int stride = 3;
  for (int left = -16; left < kWidth; ++left)
    for (int from = 0; from < 24; ++from)
      for (int to = from + 1; to <= 24; ++to) {
        // Only bits whose pixels lie on the surface are asked for, as the caller clips.
        if (left + from < 0 || left + to > kWidth) continue;
        for (int rows = 1; rows <= kHeight; ++rows) {
          Surface expected = Background(), actual = Background();
          for (int k = 0; k < rows; ++k)
            for (int b = from; b < to; ++b)
              if ((mask[static_cast<size_t>(k * stride + (b >> 3))] >> (7 - (b & 7))) & 1)
                expected.row32(k)[left + b] = kInk;
          PaintMaskBox(mask.data(), stride, from, to, rows, kInk, actual, 0, left);
          ASSERT_EQ(expected.words, actual.words)
              << "left " << left << " bits " << from << ".." << to << " rows " << rows;
        }
      }
}

}  // namespace
