#include "gdi/mono_row.h"

#include <emmintrin.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace standin::gdi {
namespace {

// movemask gives pixel 0 in bit 0; storage wants it in bit 7.
constexpr std::array<std::uint8_t, 256> kReverse = [] {
  std::array<std::uint8_t, 256> t{};
  for (int i = 0; i < 256; ++i) {
    int r = 0;
    for (int b = 0; b < 8; ++b)
      if (i & (1 << b)) r |= 0x80 >> b;
    t[static_cast<size_t>(i)] = static_cast<std::uint8_t>(r);
  }
  return t;
}();

inline void PutBit(std::uint8_t* row, int x, bool bit) {
  std::uint8_t mask = static_cast<std::uint8_t>(0x80 >> (x & 7));
  row[x >> 3] = bit ? static_cast<std::uint8_t>(row[x >> 3] | mask)
                    : static_cast<std::uint8_t>(row[x >> 3] & ~mask);
}

// Eight pixels to one storage byte; `ToBits` turns four pixels into a 4-bit movemask.
template <typename ToBits>
void PackWith(const std::uint32_t* in, int n, std::uint8_t* row, int x, ToBits toBits,
              bool (*one)(std::uint32_t, std::uint32_t), std::uint32_t arg) {
  int i = 0;
  while (i < n && ((x + i) & 7)) {
    PutBit(row, x + i, one(in[i], arg));
    ++i;
  }
  std::uint8_t* out = row + ((x + i) >> 3);
  for (; i + 8 <= n; i += 8) {
    int lo = toBits(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i)));
    int hi = toBits(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i + 4)));
    *out++ = kReverse[static_cast<size_t>(lo | (hi << 4))];
  }
  for (; i < n; ++i) PutBit(row, x + i, one(in[i], arg));
}

}  // namespace

void UnpackMono(const std::uint8_t* row, int x, int n, std::uint32_t zero, std::uint32_t one,
                std::uint32_t* out) {
  int i = 0;
  auto bitAt = [row](int px) { return (row[px >> 3] >> (7 - (px & 7))) & 1; };
  while (i < n && ((x + i) & 7)) {
    out[i] = bitAt(x + i) ? one : zero;
    ++i;
  }
  const __m128i vzero = _mm_set1_epi32(static_cast<int>(zero));
  const __m128i diff = _mm_set1_epi32(static_cast<int>(zero ^ one));
  const __m128i bitsLo = _mm_set_epi32(0x10, 0x20, 0x40, 0x80);
  const __m128i bitsHi = _mm_set_epi32(0x01, 0x02, 0x04, 0x08);
  const std::uint8_t* in = row + ((x + i) >> 3);
  for (; i + 8 <= n; i += 8) {
    __m128i v = _mm_set1_epi32(*in++);
    __m128i lo = _mm_cmpeq_epi32(_mm_and_si128(v, bitsLo), bitsLo);
    __m128i hi = _mm_cmpeq_epi32(_mm_and_si128(v, bitsHi), bitsHi);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                     _mm_xor_si128(vzero, _mm_and_si128(lo, diff)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4),
                     _mm_xor_si128(vzero, _mm_and_si128(hi, diff)));
  }
  for (; i < n; ++i) out[i] = bitAt(x + i) ? one : zero;
}

void PackMono(const std::uint32_t* in, int n, std::uint8_t* row, int x) {
  PackWith(
      in, n, row, x,
      [](__m128i v) { return _mm_movemask_ps(_mm_castsi128_ps(_mm_slli_epi32(v, 31))); },
      [](std::uint32_t v, std::uint32_t) { return (v & 1) != 0; }, 0);
}

void PackColorKey(const std::uint32_t* in, int n, std::uint32_t key, std::uint8_t* row, int x) {
  const __m128i vkey = _mm_set1_epi32(static_cast<int>(key));
  PackWith(
      in, n, row, x,
      [vkey](__m128i v) { return _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(v, vkey))); },
      [](std::uint32_t v, std::uint32_t k) { return v == k; }, key);
}

void RopRowColorKey(const std::uint32_t* in, int n, std::uint32_t key, std::uint8_t* row, int x,
                    int a, int b, int c, int e) {
  if (n <= 0) return;
  // The source's bits, packed in line with the row's bytes, then combined a byte at a time.
  const int first = x & 7, bytes = (first + n + 7) / 8;
  std::array<std::uint8_t, 256> chunk;
  const auto all = [](int bit) { return static_cast<std::uint8_t>(bit ? 0xFF : 0x00); };
  const std::uint8_t ka = all(a), kb = all(b), kc = all(c), ke = all(e);
  std::uint8_t* out = row + (x >> 3);
  for (int done = 0; done < bytes; done += static_cast<int>(chunk.size())) {
    // Chunks start on a byte of the row; only the first has bits before x.
    const int lead = done == 0 ? first : 0;
    const int from = done == 0 ? 0 : done * 8 - first;  // the chunk's first pixel
    const int count = std::min(n - from, static_cast<int>(chunk.size()) * 8 - lead);
    const int used = (lead + count + 7) / 8;
    chunk[0] = 0;
    chunk[static_cast<size_t>(used - 1)] = 0;
    PackColorKey(in + from, count, key, chunk.data(), lead);
    for (int k = 0; k < used; ++k) {
      std::uint8_t keep = 0;  // the bits outside the span stay as they are
      if (k == 0) keep = static_cast<std::uint8_t>(0xFF00 >> lead);
      if (k == used - 1 && (lead + count) % 8)
        keep = static_cast<std::uint8_t>(keep | (0xFF >> ((lead + count) % 8)));
      const std::uint8_t sv = chunk[static_cast<size_t>(k)], d = out[done + k];
      const auto r = static_cast<std::uint8_t>(ka ^ (kb & sv) ^ (kc & d) ^ (ke & sv & d));
      out[done + k] = static_cast<std::uint8_t>((d & keep) | (r & ~keep));
    }
  }
}

void FillMono(std::uint8_t* row, int x, int n, bool bit) {
  int i = 0;
  while (i < n && ((x + i) & 7)) PutBit(row, x + i++, bit);
  int whole = (n - i) / 8;
  if (whole > 0) std::memset(row + ((x + i) >> 3), bit ? 0xFF : 0x00, static_cast<size_t>(whole));
  i += whole * 8;
  for (; i < n; ++i) PutBit(row, x + i, bit);
}

}  // namespace standin::gdi
