#include "gdi/mask_rows.h"

#include <array>
#include <cstddef>
#include <emmintrin.h>

namespace standin::gdi {
namespace {

// The four pixels a half of a mask byte lights, most significant bit first: lane k is all ones
// where bit 3 - k is set.
alignas(16) constexpr std::array<std::array<std::uint32_t, 4>, 16> kNibbleLanes = [] {
  std::array<std::array<std::uint32_t, 4>, 16> lanes{};
  for (int n = 0; n < 16; ++n)
    for (int k = 0; k < 4; ++k)
      lanes[static_cast<size_t>(n)][static_cast<size_t>(k)] = (n >> (3 - k)) & 1 ? ~0u : 0u;
  return lanes;
}();

// Four pixels from `at` take `value` where the lanes are set and keep their own elsewhere.
inline void BlendFour(std::uint32_t* at, __m128i value, unsigned nibble) {
  if (!nibble) return;
  const __m128i lanes = _mm_load_si128(reinterpret_cast<const __m128i*>(kNibbleLanes[nibble].data()));
  const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(at),
                   _mm_or_si128(_mm_and_si128(lanes, value), _mm_andnot_si128(lanes, old)));
}

}  // namespace

// Sets the pixels of mask bits [from, to) that are 1 in `rows` mask rows from `bits`, painted
// on the surface rows from `y`, mask bit 0 at pixel `left`: the bytes the range spans and the
// masks of its end bytes are worked out once for all the rows. An empty byte costs one test,
// and a byte whose eight pixels lie inside the surface row is blended in two four-pixel steps;
// its pixels outside [from, to) are written back as they were.
void PaintMaskBox(const unsigned char* bits, int stride, int from, int to, int rows,
                  std::uint32_t value, Surface& s, int y, int left) {
  const __m128i values = _mm_set1_epi32(static_cast<int>(value));
  const int first = from >> 3, last = (to - 1) >> 3;
  const unsigned head = 0xFFu >> (from & 7), tail = 0xFFu << (7 - ((to - 1) & 7));
  const bool inside = left + first * 8 >= 0 && left + (last + 1) * 8 <= s.width;
  if (first == last && inside) {
    // A glyph of a small font: one byte a row, both ends' masks in one.
    const unsigned ends = head & tail;
    const unsigned char* in = bits + first;
    std::uint8_t* at = s.row8(y) + static_cast<ptrdiff_t>(left + first * 8) * 4;
    for (int k = 0; k < rows; ++k, in += stride, at += s.stride) {
      const unsigned byte = *in & ends;
      if (!byte) continue;
      std::uint32_t* out = reinterpret_cast<std::uint32_t*>(at);
      BlendFour(out, values, byte >> 4);
      BlendFour(out + 4, values, byte & 15);
    }
    return;
  }
  for (int k = 0; k < rows; ++k) {
    const unsigned char* row = bits + static_cast<ptrdiff_t>(k) * stride;
    std::uint32_t* out = s.row32(y + k);
    for (int i = first; i <= last; ++i) {
      unsigned byte = row[i];
      if (i == first) byte &= head;
      if (i == last) byte &= tail;
      if (!byte) continue;
      const int px = left + i * 8;
      if (inside || (px >= 0 && px + 8 <= s.width)) {
        BlendFour(out + px, values, byte >> 4);
        BlendFour(out + px + 4, values, byte & 15);
        continue;
      }
      while (byte) {
        const int bit = __builtin_clz(byte) - 24;  // the first set bit, from the left
        out[px + bit] = value;
        byte &= ~(0x80u >> bit);
      }
    }
  }
}

void PaintMaskRow(const unsigned char* row, int from, int to, std::uint32_t bit,
                  std::uint8_t* out, int left) {
  for (int mx = from; mx < to; ++mx)
    if ((row[mx >> 3] >> (7 - (mx & 7))) & 1) {
      const int px = left + mx;
      const auto mask = static_cast<std::uint8_t>(0x80u >> (px & 7));
      out[px >> 3] = static_cast<std::uint8_t>(bit ? out[px >> 3] | mask : out[px >> 3] & ~mask);
    }
}

}  // namespace standin::gdi
