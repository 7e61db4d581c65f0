// RT_ICON data read into a picture: a BITMAPINFOHEADER whose height counts the XOR image and
// the AND mask together, the colour table of a palette format, then both images bottom-up
// with rows padded to four bytes.
#include "user/icons.h"


namespace standin::user {
namespace {

int Stride(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

int Bit(const BYTE* row, int x) { return (row[x / 8] >> (7 - x % 8)) & 1; }

}  // namespace

std::optional<IconImage> ParseIconImage(const BYTE* data, DWORD size) {
  if (!data || size < 40) return std::nullopt;
  DWORD headerSize = ReadAt<DWORD>(data);
  LONG width = ReadAt<LONG>(data + 4), height = ReadAt<LONG>(data + 8) / 2;
  WORD bits = ReadAt<WORD>(data + 14);
  DWORD compression = ReadAt<DWORD>(data + 16), used = ReadAt<DWORD>(data + 32);
  // PNG-compressed and bit-field images are not read.
  if (headerSize < 40 || headerSize > size || compression != BI_RGB) return std::nullopt;
  if (width <= 0 || height <= 0 || width > 256 || height > 256) return std::nullopt;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return std::nullopt;
  DWORD colors = bits <= 8 ? (used ? used : 1u << bits) : 0;
  if (colors > 256) return std::nullopt;
  const BYTE* table = data + headerSize;
  const BYTE* xorBits = table + colors * 4;
  const BYTE* andBits = xorBits + static_cast<size_t>(Stride(width, bits)) * height;
  const BYTE* end = andBits + static_cast<size_t>(Stride(width, 1)) * height;
  if (end > data + size) return std::nullopt;

  IconImage image;
  image.width = width;
  image.height = height;
  size_t pixels = static_cast<size_t>(width) * height;
  image.andMask.resize(pixels);
  image.color.resize(pixels);
  for (int y = 0; y < height; ++y) {
    const BYTE* xorRow = xorBits + static_cast<size_t>(Stride(width, bits)) * (height - 1 - y);
    const BYTE* andRow = andBits + static_cast<size_t>(Stride(width, 1)) * (height - 1 - y);
    for (int x = 0; x < width; ++x) {
      size_t at = static_cast<size_t>(y) * width + x;
      image.andMask[at] = static_cast<BYTE>(Bit(andRow, x));
      DWORD index = 0;
      switch (bits) {
        case 1: index = static_cast<DWORD>(Bit(xorRow, x)); break;
        case 4: index = (xorRow[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F; break;
        case 8: index = xorRow[x]; break;
        case 24:
          image.color[at] = RGB(xorRow[x * 3 + 2], xorRow[x * 3 + 1], xorRow[x * 3]);
          continue;
        default:
          image.color[at] = RGB(xorRow[x * 4 + 2], xorRow[x * 4 + 1], xorRow[x * 4]);
          continue;
      }
      if (index >= colors) return std::nullopt;
      const BYTE* quad = table + index * 4;
      image.color[at] = RGB(quad[2], quad[1], quad[0]);
    }
  }
  return image;
}

}  // namespace standin::user
