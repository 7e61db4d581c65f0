#include "gdi/dib.h"

#include "gdi/color.h"
#include "gdi/dc.h"
#include "gdi/objects.h"
#include "gdi/pattern.h"

#include <bit>
#include <cstring>

namespace standin::gdi {
namespace {

std::uint32_t Channel(std::uint32_t v, std::uint32_t mask) {
  if (!mask) return 0;
  int shift = std::countr_zero(mask);
  int bits = std::popcount(mask);
  std::uint32_t c = (v & mask) >> shift;
  // Narrower channels widen to eight bits by repeating their high bits.
  if (bits >= 8) return c >> (bits - 8);
  std::uint32_t out = c << (8 - bits);
  for (int filled = bits; filled < 8; filled += bits) out |= out >> bits;
  return out & 0xFF;
}

std::uint32_t DibPixel(const DibLayout& d, const std::uint8_t* row, int x) {
  auto indexed = [&](unsigned i) { return i < d.colors.size() ? d.colors[i] : 0u; };
  switch (d.bitsPixel) {
    case 1: return indexed((row[x >> 3] >> (7 - (x & 7))) & 1);
    case 4: return indexed((row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF);
    case 8: return indexed(row[x]);
    case 16: {
      std::uint32_t v = row[2 * x] | (row[2 * x + 1] << 8);
      return Channel(v, d.masks[0]) << 16 | Channel(v, d.masks[1]) << 8 | Channel(v, d.masks[2]);
    }
    case 24: return row[3 * x] | (row[3 * x + 1] << 8) | (row[3 * x + 2] << 16);
    default: {
      std::uint32_t v;
      std::memcpy(&v, row + 4 * x, 4);
      return Channel(v, d.masks[0]) << 16 | Channel(v, d.masks[1]) << 8 | Channel(v, d.masks[2]);
    }
  }
}

}  // namespace

bool ParseDib(const BITMAPINFO* info, UINT usage, const Dc* dc, DibLayout* out) {
  if (!info) return false;
  DibLayout d;
  DWORD size = info->bmiHeader.biSize;
  DWORD compression = BI_RGB;
  DWORD used = 0;
  if (size == sizeof(BITMAPCOREHEADER)) {
    const auto* core = reinterpret_cast<const BITMAPCOREHEADER*>(info);
    d.width = core->bcWidth;
    d.height = core->bcHeight;
    d.bitsPixel = core->bcBitCount;
  } else if (size >= sizeof(BITMAPINFOHEADER)) {
    const BITMAPINFOHEADER& h = info->bmiHeader;
    d.width = h.biWidth;
    d.topDown = h.biHeight < 0;
    d.height = d.topDown ? -h.biHeight : h.biHeight;
    d.bitsPixel = h.biBitCount;
    compression = h.biCompression;
    used = h.biClrUsed;
  } else {
    return false;
  }
  bool known = d.bitsPixel == 1 || d.bitsPixel == 4 || d.bitsPixel == 8 || d.bitsPixel == 16 ||
               d.bitsPixel == 24 || d.bitsPixel == 32;
  if (!known || d.width < 0 || d.height < 0 || d.width > 65535 || d.height > 65535) return false;
  if (compression != BI_RGB &&
      !(compression == BI_BITFIELDS && (d.bitsPixel == 16 || d.bitsPixel == 32)))
    return false;
  d.stride = static_cast<int>((static_cast<long long>(d.width) * d.bitsPixel + 31) / 32 * 4);
  const std::uint8_t* table = reinterpret_cast<const std::uint8_t*>(info) + size;
  d.headerBytes = size;
  if (d.bitsPixel == 16) {
    d.masks[0] = 0x7C00, d.masks[1] = 0x03E0, d.masks[2] = 0x001F;
  } else if (d.bitsPixel == 32) {
    d.masks[0] = 0xFF0000, d.masks[1] = 0x00FF00, d.masks[2] = 0x0000FF;
  }
  if (compression == BI_BITFIELDS) {
    if (size == sizeof(BITMAPINFOHEADER)) {
      std::memcpy(d.masks, table, sizeof d.masks);
      d.headerBytes += sizeof d.masks;
    } else {
      std::memcpy(d.masks, reinterpret_cast<const std::uint8_t*>(info) + 40, sizeof d.masks);
    }
  }
  if (d.bitsPixel <= 8) {
    size_t count = used && used < (1u << d.bitsPixel) ? used : (1u << d.bitsPixel);
    bool core = size == sizeof(BITMAPCOREHEADER);
    for (size_t i = 0; i < count; ++i) {
      if (usage == DIB_PAL_COLORS) {
        WORD index;
        std::memcpy(&index, table + 2 * i, 2);
        COLORREF c = dc ? ResolveColor(*dc, PALETTEINDEX(index)) : RGB(0, 0, 0);
        d.colors.push_back(PixelFromColor(c));
      } else {
        const std::uint8_t* e = table + i * (core ? 3 : 4);
        d.colors.push_back(static_cast<std::uint32_t>(e[2]) << 16 | e[1] << 8 | e[0]);
      }
    }
    d.headerBytes += count * (usage == DIB_PAL_COLORS ? 2 : core ? 3 : 4);
  }
  *out = std::move(d);
  return true;
}

size_t DibImageSize(const DibLayout& d) {
  return static_cast<size_t>(d.stride) * static_cast<size_t>(d.height);
}

void DecodeDibRows(const DibLayout& d, const std::uint8_t* bits, int first, int count,
                   Surface* out) {
  for (int i = 0; i < count; ++i) {
    int dibRow = first + i;
    if (dibRow < 0 || dibRow >= d.height) continue;
    const std::uint8_t* row = bits + static_cast<size_t>(i) * static_cast<size_t>(d.stride);
    int y = d.topDown ? dibRow : d.height - 1 - dibRow;
    std::uint32_t* target = out->row32(y);
    for (int x = 0; x < d.width; ++x) target[x] = DibPixel(d, row, x) & 0xFFFFFF;
  }
}

bool DecodeDib(const DibLayout& d, const void* bits, Surface* out) {
  if (!bits || !MakeSurface(d.width, d.height, 32, out)) return false;
  DecodeDibRows(d, static_cast<const std::uint8_t*>(bits), 0, d.height, out);
  return true;
}

void NearestMono(const Surface& colour, Surface* mono) {
  MakeSurface(colour.width, colour.height, 1, mono);
  for (int y = 0; y < colour.height; ++y)
    for (int x = 0; x < colour.width; ++x)
      mono->setPixel(x, y, MonoFromColor(ColorFromPixel(colour.row32(y)[x])) ? 1 : 0);
}

}  // namespace standin::gdi
