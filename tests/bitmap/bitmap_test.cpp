#include "bitmap_test.h"

#include <algorithm>

namespace bmtest {

hvtest::Legend Colours() {
  hvtest::Legend legend = hvtest::SchemeLegend();
  legend['r'] = kRed;
  legend['g'] = kGreen;
  legend['b'] = kBlue;
  legend['p'] = kKey;
  return legend;
}

HBITMAP MakeScreenBitmap(const hvtest::Picture& map, const hvtest::Legend& legend) {
  int height = static_cast<int>(map.size());
  int width = static_cast<int>(map[0].size());
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(dc, bitmap);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) SetPixelV(dc, x, y, legend.at(map[y][x]));
  SelectObject(dc, old);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return bitmap;
}

HBITMAP MakeMonoBitmap(const hvtest::Picture& map) {
  int height = static_cast<int>(map.size());
  int width = static_cast<int>(map[0].size());
  int stride = (width + 15) / 16 * 2;  // device-dependent rows are padded to 16 bits
  std::vector<BYTE> bits(stride * height, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (map[y][x] == 'X') bits[y * stride + x / 8] |= 0x80 >> (x % 8);
  return CreateBitmap(width, height, 1, 1, bits.data());
}

std::vector<BYTE> Bits(HBITMAP bitmap) {
  BITMAP bm{};
  GetObjectA(bitmap, sizeof(bm), &bm);
  std::vector<BYTE> bits(bm.bmWidthBytes * bm.bmHeight);
  GetBitmapBits(bitmap, static_cast<LONG>(bits.size()), bits.data());
  return bits;
}

std::vector<BYTE> MakeDib(const hvtest::Picture& map, int bitsPerPixel,
                          const hvtest::Legend& legend) {
  int height = static_cast<int>(map.size());
  int width = static_cast<int>(map[0].size());
  std::vector<char> table;
  for (const std::string& row : map)
    for (char c : row)
      if (std::find(table.begin(), table.end(), c) == table.end()) table.push_back(c);
  int entries = bitsPerPixel <= 8 ? 1 << bitsPerPixel : 0;
  if (entries != 0) {
    EXPECT_LE(static_cast<int>(table.size()), entries) << "too many colours";
  }

  BITMAPINFOHEADER header{};
  header.biSize = sizeof(header);
  header.biWidth = width;
  header.biHeight = height;  // bottom-up
  header.biPlanes = 1;
  header.biBitCount = static_cast<WORD>(bitsPerPixel);
  header.biCompression = BI_RGB;
  int stride = (width * bitsPerPixel + 31) / 32 * 4;
  header.biSizeImage = stride * height;

  std::vector<BYTE> dib(sizeof(header) + entries * sizeof(RGBQUAD) + stride * height, 0);
  std::copy_n(reinterpret_cast<const BYTE*>(&header), sizeof(header), dib.begin());
  RGBQUAD* colours = reinterpret_cast<RGBQUAD*>(dib.data() + sizeof(header));
  for (size_t i = 0; i < table.size() && static_cast<int>(i) < entries; ++i) {
    COLORREF c = legend.at(table[i]);
    colours[i] = RGBQUAD{GetBValue(c), GetGValue(c), GetRValue(c), 0};
  }
  BYTE* pixels = dib.data() + sizeof(header) + entries * sizeof(RGBQUAD);
  for (int y = 0; y < height; ++y) {
    BYTE* row = pixels + (height - 1 - y) * stride;
    for (int x = 0; x < width; ++x) {
      char c = map[y][x];
      if (bitsPerPixel == 24) {
        COLORREF colour = legend.at(c);
        row[x * 3] = GetBValue(colour);
        row[x * 3 + 1] = GetGValue(colour);
        row[x * 3 + 2] = GetRValue(colour);
      } else {
        int index = static_cast<int>(std::find(table.begin(), table.end(), c) - table.begin());
        int bit = x * bitsPerPixel;
        row[bit / 8] |= static_cast<BYTE>(index << (8 - bitsPerPixel - bit % 8));
      }
    }
  }
  return dib;
}

void DrainFault(UINT kind) {
  switch (kind) {
    case STANDIN_FAULT_GDIOBJECT:
      if (HBRUSH brush = CreateSolidBrush(kRed)) DeleteObject(brush);
      break;
    case STANDIN_FAULT_CREATEDC:
      if (HDC dc = CreateCompatibleDC(nullptr)) DeleteDC(dc);
      break;
    case STANDIN_FAULT_GETDC:
      if (HDC dc = GetDC(nullptr)) ReleaseDC(nullptr, dc);
      break;
  }
  EXPECT_FALSE(StandinFaultPending());
}

void BitmapTest::SetUp() {
  hvtest::DesktopTest::SetUp();
  hvtest::UseDistinctScheme();
  module = StandinCreateModule("BMPTEST.DLL");
  ASSERT_NE(module, nullptr);
}

void BitmapTest::TearDown() {
  StandinDestroyModule(module);
  hvtest::DesktopTest::TearDown();
}

void BitmapTest::AddBitmap(LPCSTR name, const hvtest::Picture& map, int bitsPerPixel) {
  std::vector<BYTE> dib = MakeDib(map, bitsPerPixel);
  ASSERT_TRUE(StandinAddResource(module, RT_BITMAP, name, dib.data(),
                                 static_cast<DWORD>(dib.size())));
}

}  // namespace bmtest
