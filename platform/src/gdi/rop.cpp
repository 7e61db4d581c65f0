#include "gdi/rop.h"

#include <emmintrin.h>

namespace standin::gdi {

void RopRowSolid(std::uint32_t* d, const std::uint32_t* s, int n, const SolidRop& op) {
  int i = 0;
  const __m128i a = _mm_set1_epi32(static_cast<int>(op.a));
  const __m128i c = _mm_set1_epi32(static_cast<int>(op.c));
  if (!s) {
    for (; i + 4 <= n; i += 4) {
      __m128i vd = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_xor_si128(a, _mm_and_si128(c, vd)));
    }
    for (; i < n; ++i) d[i] = op.a ^ (op.c & d[i]);
    return;
  }
  const __m128i b = _mm_set1_epi32(static_cast<int>(op.b));
  const __m128i e = _mm_set1_epi32(static_cast<int>(op.e));
  for (; i + 4 <= n; i += 4) {
    __m128i vd = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    __m128i vs = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    // a ^ (b & S) ^ (D & (c ^ (e & S)))
    __m128i r = _mm_xor_si128(a, _mm_and_si128(b, vs));
    r = _mm_xor_si128(r, _mm_and_si128(vd, _mm_xor_si128(c, _mm_and_si128(e, vs))));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), r);
  }
  for (; i < n; ++i) d[i] = op.a ^ (op.b & s[i]) ^ (d[i] & (op.c ^ (op.e & s[i])));
}

void RopRowMonoSource(std::uint32_t* d, const std::uint8_t* bits, int sx, int n, std::uint32_t zero,
                      std::uint32_t one, const SolidRop& op) {
  // With S fixed to one of two values the operation is r = A ^ (C & D) for a pair (A, C) per
  // source bit.
  const std::uint32_t a0 = op.a ^ (op.b & zero), c0 = op.c ^ (op.e & zero);
  const std::uint32_t a1 = op.a ^ (op.b & one), c1 = op.c ^ (op.e & one);
  auto bitAt = [bits](int x) { return (bits[x >> 3] >> (7 - (x & 7))) & 1; };
  int i = 0;
  for (; i < n && ((sx + i) & 7); ++i) d[i] = bitAt(sx + i) ? a1 ^ (c1 & d[i]) : a0 ^ (c0 & d[i]);
  const __m128i va0 = _mm_set1_epi32(static_cast<int>(a0)),
                vc0 = _mm_set1_epi32(static_cast<int>(c0));
  const __m128i da = _mm_set1_epi32(static_cast<int>(a0 ^ a1)),
                dc = _mm_set1_epi32(static_cast<int>(c0 ^ c1));
  const __m128i bitsLo = _mm_set_epi32(0x10, 0x20, 0x40, 0x80),
                bitsHi = _mm_set_epi32(0x01, 0x02, 0x04, 0x08);
  const std::uint8_t* in = bits + ((sx + i) >> 3);
  for (; i + 8 <= n; i += 8) {
    __m128i v = _mm_set1_epi32(*in++);
    for (int half = 0; half < 2; ++half) {
      __m128i sel = half ? bitsHi : bitsLo;
      __m128i m = _mm_cmpeq_epi32(_mm_and_si128(v, sel), sel);
      __m128i va = _mm_xor_si128(va0, _mm_and_si128(m, da));
      __m128i vc = _mm_xor_si128(vc0, _mm_and_si128(m, dc));
      __m128i* p = reinterpret_cast<__m128i*>(d + i + 4 * half);
      _mm_storeu_si128(p, _mm_xor_si128(va, _mm_and_si128(vc, _mm_loadu_si128(p))));
    }
  }
  for (; i < n; ++i) d[i] = bitAt(sx + i) ? a1 ^ (c1 & d[i]) : a0 ^ (c0 & d[i]);
}

void RopRowPattern(std::uint32_t* d, const std::uint32_t* s, const std::uint32_t* p, int n,
                   const RopTerms& t) {
  int i = 0;
  auto splat = [](std::uint32_t v) { return _mm_set1_epi32(static_cast<int>(v)); };
  const __m128i k0 = splat(t.k[0]), k1 = splat(t.k[1]), k2 = splat(t.k[2]), k3 = splat(t.k[3]);
  const __m128i k4 = splat(t.k[4]), k5 = splat(t.k[5]), k6 = splat(t.k[6]), k7 = splat(t.k[7]);
  for (; i + 4 <= n; i += 4) {
    __m128i vd = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    __m128i vp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    __m128i vs = s ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)) : _mm_setzero_si128();
    // Group by the pattern: (k0 ^ k2 S ^ D (k1 ^ k3 S)) ^ P (k4 ^ k6 S ^ D (k5 ^ k7 S))
    __m128i lo = _mm_xor_si128(_mm_xor_si128(k0, _mm_and_si128(k2, vs)),
                               _mm_and_si128(vd, _mm_xor_si128(k1, _mm_and_si128(k3, vs))));
    __m128i hi = _mm_xor_si128(_mm_xor_si128(k4, _mm_and_si128(k6, vs)),
                               _mm_and_si128(vd, _mm_xor_si128(k5, _mm_and_si128(k7, vs))));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_xor_si128(lo, _mm_and_si128(vp, hi)));
  }
  for (; i < n; ++i) d[i] = ApplyRop(t, p[i], s ? s[i] : 0, d[i]);
}

}  // namespace standin::gdi
