// The ternary raster operations. A ROP's index (bits 16-23 of the raster-operation code) is its
// truth table: bit (P*4 + S*2 + D) is the result for pattern, source and destination bits P, S,
// D. Every bit of a pixel goes through the table on its own. The kernels evaluate the table's
// algebraic normal form (an exclusive-or of and-terms), which is exact for all 256 tables and
// has no branches.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>

namespace standin::gdi {

constexpr std::uint8_t RopIndex(DWORD rop) { return static_cast<std::uint8_t>((rop >> 16) & 0xFF); }

constexpr bool RopUsesSource(std::uint8_t r) { return ((r >> 2) ^ r) & 0x33; }
constexpr bool RopUsesPattern(std::uint8_t r) { return ((r >> 4) ^ r) & 0x0F; }
constexpr bool RopUsesDest(std::uint8_t r) { return ((r >> 1) ^ r) & 0x55; }

// The binary raster operation of SetROP2 as a ternary one that ignores the source.
constexpr std::uint8_t RopFromRop2(int rop2) {
  unsigned table = static_cast<unsigned>(rop2 - 1) & 0xF;  // bit (P*2 + D)
  std::uint8_t r = 0;
  for (int i = 0; i < 8; ++i)
    if (table >> (((i >> 2) << 1) | (i & 1)) & 1) r = static_cast<std::uint8_t>(r | (1 << i));
  return r;
}

// Coefficient masks (0 or all 24 colour bits) of the monomials 1, D, S, SD, P, PD, PS, PSD,
// indexed like the truth table.
struct RopTerms {
  std::array<std::uint32_t, 8> k{};
};

constexpr RopTerms MakeRopTerms(std::uint8_t r) {
  // Moebius transform: a monomial's coefficient is the parity of the table over its subsets.
  std::array<int, 8> f{};
  for (int i = 0; i < 8; ++i) f[static_cast<size_t>(i)] = (r >> i) & 1;
  for (int bit = 1; bit < 8; bit <<= 1)
    for (int i = 0; i < 8; ++i)
      if (i & bit) f[static_cast<size_t>(i)] ^= f[static_cast<size_t>(i ^ bit)];
  RopTerms t;
  for (int i = 0; i < 8; ++i)
    t.k[static_cast<size_t>(i)] = f[static_cast<size_t>(i)] ? 0xFFFFFFu : 0u;
  return t;
}

// All 256, computed once at compile time.
inline constexpr std::array<RopTerms, 256> kRopTerms = [] {
  std::array<RopTerms, 256> t{};
  for (int r = 0; r < 256; ++r)
    t[static_cast<size_t>(r)] = MakeRopTerms(static_cast<std::uint8_t>(r));
  return t;
}();
inline const RopTerms& TermsOf(std::uint8_t rop) { return kRopTerms[rop]; }

// The operation with the pattern fixed to one value: r = a ^ (b & S) ^ (c & D) ^ (e & S & D).
struct SolidRop {
  std::uint32_t a, b, c, e;
};
constexpr SolidRop FixPattern(const RopTerms& t, std::uint32_t p) {
  return SolidRop{t.k[0] ^ (t.k[4] & p), t.k[2] ^ (t.k[6] & p), t.k[1] ^ (t.k[5] & p),
                  t.k[3] ^ (t.k[7] & p)};
}

// One scalar evaluation, for single pixels and for checking the kernels.
constexpr std::uint32_t ApplyRop(const RopTerms& t, std::uint32_t p, std::uint32_t s,
                                 std::uint32_t d) {
  return t.k[0] ^ (t.k[1] & d) ^ (t.k[2] & s) ^ (t.k[3] & s & d) ^ (t.k[4] & p) ^ (t.k[5] & p & d) ^
         (t.k[6] & p & s) ^ (t.k[7] & p & s & d);
}

// Row kernels over expanded pixels (24 significant bits). `s` may be null when the operation
// ignores the source.
void RopRowSolid(std::uint32_t* d, const std::uint32_t* s, int n, const SolidRop& op);
// A monochrome source read straight from its bits (n pixels from bit `sx` of `bits`), its 0 and
// 1 bits standing for `zero` and `one`, against a fixed pattern: one pass, no row buffer.
void RopRowMonoSource(std::uint32_t* d, const std::uint8_t* bits, int sx, int n, std::uint32_t zero,
                      std::uint32_t one, const SolidRop& op);
void RopRowPattern(std::uint32_t* d, const std::uint32_t* s, const std::uint32_t* p, int n,
                   const RopTerms& t);

}  // namespace standin::gdi
