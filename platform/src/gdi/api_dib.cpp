// Device-independent bitmaps: GetDIBits, SetDIBits, CreateDIBitmap, StretchDIBits,
// SetDIBitsToDevice, and LoadBitmapA, which reads RT_BITMAP resources (DIBs without a file
// header) into screen-format bitmaps.
#include "core/diagnostics.h"
#include "gdi/color.h"
#include "gdi/ddb_format.h"
#include "gdi/dib.h"
#include "gdi/rop.h"
#include "gdi/state.h"
#include "gdi/transfer.h"

#include <algorithm>
#include <cstring>

using namespace standin;
using namespace standin::gdi;

namespace {

// Depths 1, 4 and 8 have 2, 16 and 256 entries; deeper pixels hold their colour directly and have
// no table.
int TableSize(int bits) { return bits <= 8 ? 1 << bits : 0; }

// The colour of bitmap entry `index` in the table GetDIBits writes for a depth.
COLORREF TableColor(int bits, int index) {
  // Entry 1 is white because StoreDibPixel sets a bit for a nonzero monochrome pixel.
  if (bits == 1) return index ? RGB(255, 255, 255) : RGB(0, 0, 0);
  return IndexedColor(bits, index);
}

// The 1-bit and 4-bit cases OR into bytes shared by neighbouring pixels, so the caller must clear
// the row first, as GetDIBits does.
void StoreDibPixel(int bits, std::uint8_t* row, int x, std::uint32_t pixel, bool monoSource) {
  COLORREF c = ColorFromPixel(pixel);
  switch (bits) {
    case 1: {
      bool on = monoSource ? pixel != 0 : MonoFromColor(c);
      // The leftmost pixel is the highest bit: x = 10 lands in byte 1 with the mask 0x80 >> 2 =
      // 0x20.
      if (on) row[x >> 3] = static_cast<std::uint8_t>(row[x >> 3] | (0x80 >> (x & 7)));
      break;
    }
    case 4: {
      auto i = static_cast<std::uint8_t>(NearestIndex(4, c));
      // Even pixels take the high half of the byte and odd ones the low half, so x = 5 goes into
      // the low half of byte 2.
      row[x >> 1] = static_cast<std::uint8_t>(row[x >> 1] | ((x & 1) ? i : i << 4));
      break;
    }
    case 8: row[x] = static_cast<std::uint8_t>(NearestIndex(8, c)); break;
    case 16: {
      // Each channel keeps its top five bits, with red highest and bit 15 clear. Pixel 0xFF8040
      // gives 31, 16 and 8, which pack to 0x7E08 and are stored as 08 7E.
      unsigned v = (((pixel >> 19) & 31) << 10) | (((pixel >> 11) & 31) << 5) | ((pixel >> 3) & 31);
      row[2 * x] = static_cast<std::uint8_t>(v);
      row[2 * x + 1] = static_cast<std::uint8_t>(v >> 8);
      break;
    }
    case 24:
      row[3 * x] = static_cast<std::uint8_t>(pixel);
      row[3 * x + 1] = static_cast<std::uint8_t>(pixel >> 8);
      row[3 * x + 2] = static_cast<std::uint8_t>(pixel >> 16);
      break;
    default: std::memcpy(row + 4 * x, &pixel, 4); break;
  }
}

// A DIB as a surface a DC of `target` can blit from: monochrome targets take each colour's
// nearer of black and white.
bool DibSource(const Surface& decoded, const Surface& target, Surface* out) {
  if (target.mono()) {
    NearestMono(decoded, out);
    return true;
  }
  *out = decoded;
  return true;
}

}  // namespace

extern "C" {

int WINAPI GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, LPVOID lpvBits,
                     LPBITMAPINFO lpbmi, UINT usage) {
  Dc* dc = FindDc(hdc, "GetDIBits");
  const BitmapObject* b = Find<BitmapObject>(hbm);
  if (!dc || !b || !lpbmi || lpbmi->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) return 0;
  const Surface& s = b->surface;
  BITMAPINFOHEADER& h = lpbmi->bmiHeader;
  // A zero bit count asks for the bitmap's own format. With no buffer the call ends after filling
  // the header in; with one it carries on at that depth, bottom-up because the height written is
  // positive.
  if (h.biBitCount == 0) {
    h.biWidth = s.width;
    h.biHeight = s.height;
    h.biPlanes = 1;
    h.biBitCount = static_cast<WORD>(s.nominalBits);
    h.biCompression = BI_RGB;
    h.biSizeImage = static_cast<DWORD>((s.width * s.nominalBits + 31) / 32 * 4 * s.height);
    h.biClrUsed = 0;
    if (!lpvBits) return 1;
  }
  int bits = h.biBitCount;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return 0;
  if (h.biCompression != BI_RGB) return 0;
  // Rows are padded to whole 32-bit units: 5 pixels of 24 bits are 120 bits, and 151 / 32 = 4
  // units make 16 bytes.
  int stride = (s.width * bits + 31) / 32 * 4;
  h.biSizeImage = static_cast<DWORD>(stride * s.height);
  // The table is written before the test for a null buffer, so a call that only asks for
  // information gets the colours too. The caller's structure needs room for all entries of the
  // depth, 256 at 8 bits.
  if (bits <= 8 && usage == DIB_RGB_COLORS) {
    int entries = TableSize(bits);
    for (int i = 0; i < entries; ++i) {
      COLORREF c = TableColor(bits, i);
      lpbmi->bmiColors[i] = RGBQUAD{GetBValue(c), GetGValue(c), GetRValue(c), 0};
    }
  }
  if (!lpvBits) return 1;
  bool topDown = h.biHeight < 0;
  UINT copied = 0;
  auto* out = static_cast<std::uint8_t*>(lpvBits);
  for (UINT i = 0; i < cLines; ++i) {
    int dibRow = static_cast<int>(start + i);
    if (dibRow >= s.height) break;
    // A bottom-up DIB counts rows from the bottom: in a bitmap 10 rows high, DIB row 0 is y = 9.
    // Output is indexed by i and not by dibRow, so the first row asked for starts the buffer
    // whatever `start` is.
    int y = topDown ? dibRow : s.height - 1 - dibRow;
    std::uint8_t* row = out + static_cast<size_t>(i) * static_cast<size_t>(stride);
    std::memset(row, 0, static_cast<size_t>(stride));
    for (int x = 0; x < s.width; ++x) {
      std::uint32_t p = s.pixel(x, y);
      // Monochrome surfaces hold 0 or 1, which as a colour would be almost black. For the deeper
      // formats a set pixel is therefore widened to white first.
      StoreDibPixel(bits, row, x, s.mono() && bits != 1 ? (p ? 0xFFFFFF : 0) : p, s.mono());
    }
    ++copied;
  }
  return static_cast<int>(copied);
}

int WINAPI SetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, const VOID* lpBits,
                     const BITMAPINFO* lpbmi, UINT ColorUse) {
  Dc* dc = hdc ? FindDc(hdc, "SetDIBits") : nullptr;
  BitmapObject* b = Find<BitmapObject>(hbm);
  DibLayout d;
  if (!b || !lpBits || FindObject(hbm)->stock || !ParseDib(lpbmi, ColorUse, dc, &d)) return 0;
  Surface& target = b->surface;
  Surface decoded;  // the DIB's rows at their top-down positions
  if (!MakeSurface(d.width, d.height, 32, &decoded)) return 0;
  // The range is cut to the DIB: with 10 rows, a start of 8 and 5 lines leave 2. A start at or
  // past the end leaves none, and the call returns 0.
  int first = static_cast<int>(std::min<UINT>(start, static_cast<UINT>(d.height)));
  int lines = static_cast<int>(std::min<UINT>(cLines, static_cast<UINT>(d.height - first)));
  DecodeDibRows(d, static_cast<const std::uint8_t*>(lpBits), first, lines, &decoded);
  // A bottom-up DIB lines up with the bitmap's bottom edge, a top-down one with its top.
  int top = d.topDown ? first : d.height - first - lines;
  // Bottom edges meet by moving rows by the difference in height. A 10-row DIB in a 6-row bitmap
  // shifts by -4, so rows 4 to 9 land on 0 to 5 and rows 0 to 3 are skipped by the bounds test
  // below.
  int shift = d.topDown ? 0 : target.height - d.height;
  int width = std::min(d.width, target.width);
  for (int y = top; y < top + lines; ++y) {
    int ty = y + shift;
    if (ty < 0 || ty >= target.height) continue;
    for (int x = 0; x < width; ++x) {
      std::uint32_t p = decoded.row32(y)[x];
      target.setPixel(x, ty, target.mono() ? (MonoFromColor(ColorFromPixel(p)) ? 1 : 0) : p);
    }
  }
  // Counts the rows taken from the DIB, including those that fell outside the bitmap.
  return lines;
}

HBITMAP WINAPI CreateDIBitmap(HDC hdc, const BITMAPINFOHEADER* pbmih, DWORD flInit,
                              const VOID* pjBits, const BITMAPINFO* pbmi, UINT iUsage) {
  if (!pbmih) return nullptr;
  int width = pbmih->biWidth, height = pbmih->biHeight < 0 ? -pbmih->biHeight : pbmih->biHeight;
  // The older core header has 16-bit sizes at other offsets, so both values are read again. The
  // first reading stays within the 12 bytes that a core header has.
  if (pbmih->biSize == sizeof(BITMAPCOREHEADER)) {
    const auto* core = reinterpret_cast<const BITMAPCOREHEADER*>(pbmih);
    width = core->bcWidth;
    height = core->bcHeight;
  }
  HBITMAP h = CreateCompatibleBitmap(hdc, width, height);
  if (h && (flInit & CBM_INIT) && pjBits && pbmi &&
      SetDIBits(hdc, h, 0, static_cast<UINT>(height), pjBits, pbmi, iUsage) == 0) {
    // The new bitmap has no other owner yet, so it would leak if its bits could not be set.
    DeleteObject(h);
    return nullptr;
  }
  return h;
}

int WINAPI StretchDIBits(HDC hdc, int xDest, int yDest, int DestWidth, int DestHeight, int xSrc,
                         int ySrc, int SrcWidth, int SrcHeight, const VOID* lpBits,
                         const BITMAPINFO* lpbmi, UINT iUsage, DWORD rop) {
  Dc* dc = FindDc(hdc, "StretchDIBits");
  DibLayout d;
  if (!dc || !ParseDib(lpbmi, iUsage, dc, &d)) return 0;
  Surface decoded, source;
  // The target is needed before drawing because its depth decides whether the decoded DIB is first
  // reduced to black and white.
  Surface* target = DcSurface(*dc);
  if (!target || !DecodeDib(d, lpBits, &decoded) || !DibSource(decoded, *target, &source)) return 0;
  // A bottom-up DIB measures ySrc from its bottom row.
  int sy = d.topDown ? ySrc : d.height - ySrc - SrcHeight;
  if (!StretchFrom(*dc, xDest, yDest, DestWidth, DestHeight, source, *dc, xSrc, sy, SrcWidth,
                   SrcHeight, RopIndex(rop)))
    return 0;
  return SrcHeight < 0 ? -SrcHeight : SrcHeight;
}

int WINAPI SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD w, DWORD h, int xSrc, int ySrc,
                             UINT StartScan, UINT cLines, const VOID* lpvBits,
                             const BITMAPINFO* lpbmi, UINT ColorUse) {
  Dc* dc = FindDc(hdc, "SetDIBitsToDevice");
  DibLayout d;
  if (!dc || !lpvBits || !ParseDib(lpbmi, ColorUse, dc, &d)) return 0;
  Surface decoded, source;
  Surface* target = DcSurface(*dc);
  if (!target || !MakeSurface(d.width, d.height, 32, &decoded)) return 0;
  // With 10 rows, a StartScan of 8 and 5 lines, only 2 are left to decode.
  int lines = static_cast<int>(std::min<UINT>(
      cLines, static_cast<UINT>(std::max(0, d.height - static_cast<int>(StartScan)))));
  DecodeDibRows(d, static_cast<const std::uint8_t*>(lpvBits), static_cast<int>(StartScan), lines,
                &decoded);
  DibSource(decoded, *target, &source);
  // Only the band of rows given is drawn: the source rectangle cut to it.
  int bandTop =
      d.topDown ? static_cast<int>(StartScan) : d.height - static_cast<int>(StartScan) - lines;
  int bandBottom = bandTop + lines;
  int top = d.topDown ? ySrc : d.height - ySrc - static_cast<int>(h);
  // Say a bottom-up DIB has 100 rows, StartScan is 20 with 30 lines, ySrc is 10 and h is 60. The
  // band covers rows 50 to 80 and the source 30 to 90, so 50 to 80 is drawn, 20 rows below yDest.
  int from = std::max(top, bandTop), to = std::min(top + static_cast<int>(h), bandBottom);
  if (to > from)
    StretchFrom(*dc, xDest, yDest + (from - top), static_cast<int>(w), to - from, source, *dc, xSrc,
                from, static_cast<int>(w), to - from, RopIndex(SRCCOPY));
  // The number of scan lines is returned even when the band misses the source rectangle and
  // nothing is drawn.
  return lines;
}

HBITMAP WINAPI LoadBitmapA(HINSTANCE hInstance, LPCSTR lpBitmapName) {
  HRSRC info = FindResourceA(hInstance, lpBitmapName, RT_BITMAP);
  if (!info) return nullptr;
  DWORD size = SizeofResource(hInstance, info);
  const void* data = LockResource(LoadResource(hInstance, info));
  DibLayout d;
  // The size is tested before ParseDib, which reads the header out of the resource. No DC is
  // passed, as none is involved in loading.
  if (!data || size < sizeof(BITMAPCOREHEADER) ||
      !ParseDib(static_cast<const BITMAPINFO*>(data), DIB_RGB_COLORS, nullptr, &d))
    return nullptr;
  // The pixels follow the header and colour table directly, so both parts together must fit in the
  // resource before DecodeDib reads them.
  if (d.headerBytes + DibImageSize(d) > size) return nullptr;  // a truncated resource
  Surface decoded;
  if (!DecodeDib(d, static_cast<const std::uint8_t*>(data) + d.headerBytes, &decoded))
    return nullptr;
  // The result is 32 bits deep whatever depth the resource has. NewBitmap supplies the handle, and
  // the decoded surface then replaces its blank one. A DIB with a zero dimension yields the shared
  // default bitmap, which must keep its own surface.
  HBITMAP h = NewBitmap(d.width, d.height, 32);
  if (BitmapObject* b = Find<BitmapObject>(h); b && !FindObject(h)->stock)
    b->surface = std::move(decoded);
  return h;
}

}  // extern "C"
