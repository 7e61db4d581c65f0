#include "gdi/ddb_format.h"

#include "gdi/color.h"
#include "gdi/objects.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace standin::gdi {
namespace {

constexpr COLORREF kVga[16] = {
    RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
};

int Distance(COLORREF a, COLORREF b) {
  int dr = GetRValue(a) - GetRValue(b), dg = GetGValue(a) - GetGValue(b),
      db = GetBValue(a) - GetBValue(b);
  return dr * dr + dg * dg + db * db;
}

std::uint32_t PixelOf(int bits, const std::uint8_t* row, int x) {
  switch (bits) {
    case 4: return PixelFromColor(IndexedColor(4, (row[x / 2] >> (x & 1 ? 0 : 4)) & 0xF));
    case 8: return PixelFromColor(IndexedColor(8, row[x]));
    case 16: {
      unsigned v = row[2 * x] | (row[2 * x + 1] << 8);
      unsigned r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
      return ((r << 3 | r >> 2) << 16) | ((g << 3 | g >> 2) << 8) | (b << 3 | b >> 2);
    }
    case 24: return row[3 * x] | (row[3 * x + 1] << 8) | (row[3 * x + 2] << 16);
    default: return (row[4 * x] | (row[4 * x + 1] << 8) | (row[4 * x + 2] << 16));
  }
}

void StorePixel(int bits, std::uint8_t* row, int x, std::uint32_t p) {
  switch (bits) {
    case 4: {
      auto i = static_cast<std::uint8_t>(NearestIndex(4, ColorFromPixel(p)));
      std::uint8_t& b = row[x / 2];
      b = x & 1 ? static_cast<std::uint8_t>((b & 0xF0) | i)
                : static_cast<std::uint8_t>((b & 0x0F) | (i << 4));
      break;
    }
    case 8: row[x] = static_cast<std::uint8_t>(NearestIndex(8, ColorFromPixel(p))); break;
    case 16: {
      unsigned v = (((p >> 19) & 31) << 10) | (((p >> 11) & 31) << 5) | ((p >> 3) & 31);
      row[2 * x] = static_cast<std::uint8_t>(v);
      row[2 * x + 1] = static_cast<std::uint8_t>(v >> 8);
      break;
    }
    case 24:
      row[3 * x] = static_cast<std::uint8_t>(p);
      row[3 * x + 1] = static_cast<std::uint8_t>(p >> 8);
      row[3 * x + 2] = static_cast<std::uint8_t>(p >> 16);
      break;
    default:
      row[4 * x] = static_cast<std::uint8_t>(p);
      row[4 * x + 1] = static_cast<std::uint8_t>(p >> 8);
      row[4 * x + 2] = static_cast<std::uint8_t>(p >> 16);
      row[4 * x + 3] = 0;
      break;
  }
}

}  // namespace

COLORREF IndexedColor(int bitsPixel, int index) {
  if (bitsPixel == 4) return kVga[index & 15];
  const auto& statics = DefaultPaletteEntries();
  int slot = index < 10 ? index : index >= 246 ? index - 236 : -1;
  if (slot < 0) return RGB(0, 0, 0);
  const PALETTEENTRY& e = statics[static_cast<size_t>(slot)];
  return RGB(e.peRed, e.peGreen, e.peBlue);
}

int NearestIndex(int bitsPixel, COLORREF color) {
  int best = 0, bestDistance = 1 << 30;
  int count = bitsPixel == 4 ? 16 : 20;
  for (int i = 0; i < count; ++i) {
    int index = bitsPixel == 4 ? i : i < 10 ? i : i + 236;
    int d = Distance(color, IndexedColor(bitsPixel, index));
    if (d < bestDistance) {
      bestDistance = d;
      best = index;
    }
  }
  return best;
}

size_t DdbSize(const Surface& s) {
  return static_cast<size_t>(DdbStride(s.width, s.nominalBits)) * static_cast<size_t>(s.height);
}

size_t ReadDdb(const Surface& s, std::uint8_t* out, size_t count) {
  count = std::min(count, DdbSize(s));
  if (s.mono() || s.nominalBits == 32) {
    std::memcpy(out, s.bytes(), count);
    return count;
  }
  size_t stride = static_cast<size_t>(DdbStride(s.width, s.nominalBits));
  std::vector<std::uint8_t> row(stride);
  for (size_t done = 0, y = 0; done < count; ++y) {
    std::fill(row.begin(), row.end(), 0);
    for (int x = 0; x < s.width; ++x)
      StorePixel(s.nominalBits, row.data(), x, s.row32(static_cast<int>(y))[x]);
    size_t n = std::min(stride, count - done);
    std::memcpy(out + done, row.data(), n);
    done += n;
  }
  return count;
}

size_t WriteDdb(Surface& s, const std::uint8_t* in, size_t count) {
  count = std::min(count, DdbSize(s));
  if (s.mono()) {
    std::memcpy(s.bytes(), in, count);
    return count;
  }
  size_t stride = static_cast<size_t>(DdbStride(s.width, s.nominalBits));
  std::vector<std::uint8_t> row(stride);
  for (size_t done = 0, y = 0; done < count; ++y) {
    size_t n = std::min(stride, count - done);
    // A partial last row keeps the pixels it does not reach.
    for (int x = 0; x < s.width; ++x)
      StorePixel(s.nominalBits, row.data(), x, s.row32(static_cast<int>(y))[x]);
    std::memcpy(row.data(), in + done, n);
    for (int x = 0; x < s.width; ++x)
      s.row32(static_cast<int>(y))[x] = PixelOf(s.nominalBits, row.data(), x) & 0xFFFFFF;
    done += n;
  }
  return count;
}

}  // namespace standin::gdi
