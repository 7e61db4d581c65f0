// Moving rows between 1-bpp storage (most significant bit first) and expanded 32-bit pixels.
// Internal helpers: callers pass ranges inside the row.
#pragma once

#include <cstdint>

namespace standin::gdi {

// n pixels from bit x of `row`: 0 bits become `zero`, 1 bits `one`.
void UnpackMono(const std::uint8_t* row, int x, int n, std::uint32_t zero, std::uint32_t one,
                std::uint32_t* out);
// Stores bit 0 of each of n expanded pixels at bit x onwards of `row`.
void PackMono(const std::uint32_t* in, int n, std::uint8_t* row, int x);
// Stores 1 for each colour pixel equal to `key` and 0 for every other, at bit x onwards.
void PackColorKey(const std::uint32_t* in, int n, std::uint32_t key, std::uint8_t* row, int x);
// n bits from bit x onwards of `row` become a ^ (b & S) ^ (c & D) ^ (e & S & D), where S is 1
// for a colour pixel equal to `key` and D the bit there: a ternary operation with a fixed
// pattern from a colour source onto a monochrome row. a, b, c and e are 0 or 1.
void RopRowColorKey(const std::uint32_t* in, int n, std::uint32_t key, std::uint8_t* row, int x,
                    int a, int b, int c, int e);
// Sets n bits from bit x to `bit`.
void FillMono(std::uint8_t* row, int x, int n, bool bit);

}  // namespace standin::gdi
