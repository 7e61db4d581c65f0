// Device-independent bitmaps in and out, and bitmaps loaded from RT_BITMAP resources.
#include "canvas.h"

#include <standin.h>

#include <cstring>
#include <vector>

namespace {

using hvtest::Canvas;
using namespace hvtest;

class GdiDib : public hvtest::DesktopTest {};

// A packed DIB: header, colour table, rows bottom-up (each row given top-down here).
std::vector<BYTE> PackedDib(int width, int bits, const std::vector<RGBQUAD>& table,
                            const std::vector<std::vector<BYTE>>& rowsTopDown) {
  BITMAPINFOHEADER h{};
  h.biSize = sizeof h;
  h.biWidth = width;
  // A positive height marks the rows as stored bottom-up, which is why they are appended in
  // reverse below.
  h.biHeight = static_cast<LONG>(rowsTopDown.size());
  h.biPlanes = 1;
  h.biBitCount = static_cast<WORD>(bits);
  // The pixel rows follow the table directly, so the header must give its real length: 4 entries
  // for a 4-bit picture instead of the 16 that zero would imply. An empty table gives zero, as
  // 24-bit pixels need none.
  h.biClrUsed = static_cast<DWORD>(table.size());
  std::vector<BYTE> out(sizeof h);
  std::memcpy(out.data(), &h, sizeof h);
  for (const RGBQUAD& q : table) out.insert(out.end(), {q.rgbBlue, q.rgbGreen, q.rgbRed, 0});
  // Rows are padded to whole 32-bit words. Three pixels at 24 bits give (72 + 31) / 32 * 4 = 12
  // bytes for 9 bytes of colour; at 1, 4 or 8 bits they take 4.
  size_t stride = static_cast<size_t>((width * bits + 31) / 32 * 4);
  for (auto it = rowsTopDown.rbegin(); it != rowsTopDown.rend(); ++it) {
    std::vector<BYTE> row(*it);
    // Pads with zeros up to the stride; a row longer than that would be cut off.
    row.resize(stride);
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

// RGBQUAD lists blue first, so {0, 0, 255, 0} is red and pixel values 1, 2, 3 read as R, G, B.
const std::vector<RGBQUAD> kTable = {{0, 0, 0, 0}, {0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}};  // K R G B

TEST_F(GdiDib, load_bitmap_reads_resources_of_each_depth_right_way_up) {
  HINSTANCE module = StandinCreateModule("GDIDIB.DLL");
  struct Case {
    const char* name;
    std::vector<BYTE> dib;
  } cases[] = {
      {"MONO", PackedDib(3, 1, {{0, 0, 0, 0}, {255, 255, 255, 0}}, {{0xA0}, {0x40}})},
      {"FOUR", PackedDib(3, 4, kTable, {{0x12, 0x30}, {0x00, 0x10}})},
      {"EIGHT", PackedDib(3, 8, kTable, {{1, 2, 3}, {0, 0, 1}})},
      {"TRUE", PackedDib(3, 24, {}, {{0, 0, 255, 0, 255, 0, 255, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 255}})},
  };
  // Pixels are packed from the high bits down: 0xA0 starts with bits 101, giving "XKX", and the
  // nibbles of 0x12, 0x30 give 1, 2, 3, or "RGB".
  const char* expected[][2] = {{"XKX", "KXK"}, {"RGB", "KKR"}, {"RGB", "KKR"}, {"RGB", "KKR"}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    ASSERT_TRUE(StandinAddResource(module, RT_BITMAP, cases[i].name, cases[i].dib.data(),
                                   static_cast<DWORD>(cases[i].dib.size())));
    HBITMAP bitmap = LoadBitmapA(module, cases[i].name);
    ASSERT_NE(bitmap, nullptr) << cases[i].name;
    BITMAP bm{};
    GetObjectA(bitmap, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 32) << "loaded bitmaps take the screen's format";
    EXPECT_BITMAP(bitmap, 0, 0, BasicLegend(), expected[i][0], expected[i][1]) << cases[i].name;
    DeleteObject(bitmap);
  }
  std::vector<BYTE> truncated = cases[3].dib;
  // The 24-bit case has two rows of 12 bytes, so this leaves 20 of the 24 the header calls for,
  // and loading must fail.
  truncated.resize(truncated.size() - 4);
  StandinAddResource(module, RT_BITMAP, "SHORT", truncated.data(), static_cast<DWORD>(truncated.size()));
  EXPECT_EQ(LoadBitmapA(module, "SHORT"), nullptr);
  EXPECT_EQ(LoadBitmapA(module, "MISSING"), nullptr);
  StandinDestroyModule(module);
}

TEST_F(GdiDib, get_dibits_writes_bottom_up_rows_and_a_table) {
  Canvas c(3, 2);
  c.fill(kWhite);
  SetPixel(c.dc(), 0, 0, kRed);
  SetPixel(c.dc(), 2, 1, kBlue);
  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colors[256];
  } info{};
  info.header.biSize = sizeof info.header;
  SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));  // any DC will do for the format
  HDC screen = GetDC(nullptr);
  // With no bits buffer and a zero biBitCount, the call only fills in the header with the bitmap's
  // size and format.
  EXPECT_EQ(GetDIBits(screen, c.bitmap(), 0, 2, nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS), 1);
  EXPECT_EQ(info.header.biWidth, 3);
  EXPECT_EQ(info.header.biHeight, 2);
  EXPECT_EQ(info.header.biBitCount, 32);
  // Reuses the size just filled in but asks for 24-bit rows: 9 bytes of colour padded to 12,
  // matching the second dimension of rows.
  info.header.biBitCount = 24;
  BYTE rows[2][12] = {};
  EXPECT_EQ(GetDIBits(screen, c.bitmap(), 0, 2, rows, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS), 2);
  EXPECT_EQ(rows[0][6], 255);  // bottom row first: blue at x = 2 is B, G, R = 255, 0, 0
  EXPECT_EQ(rows[0][8], 0);
  EXPECT_EQ(rows[1][2], 255);  // top row: red at x = 0
  info.header.biBitCount = 1;
  BYTE mono[2][4] = {};
  GetDIBits(screen, c.bitmap(), 0, 2, mono, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
  EXPECT_EQ(info.colors[1].rgbRed, 255);
  // The top row is red, white, white: bits 011, or 0x60. The bottom row is white, white, blue:
  // bits 110, or 0xC0.
  EXPECT_EQ(mono[1][0], 0x60);  // red and blue are nearer black, white pixels are 1
  EXPECT_EQ(mono[0][0], 0xC0);
  ReleaseDC(nullptr, screen);
}

TEST_F(GdiDib, set_dibits_and_stretch_dibits_draw_the_picture) {
  std::vector<BYTE> dib = PackedDib(3, 8, kTable, {{1, 2, 3}, {3, 0, 1}});
  const auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
  // The pixels start after the 40-byte header and four 4-byte table entries, at byte 56. Both
  // pointers look into dib, which must stay alive and unchanged while they are used.
  const BYTE* bits = dib.data() + sizeof(BITMAPINFOHEADER) + 4 * kTable.size();
  HBITMAP bitmap = CreateDIBitmap(nullptr, &info->bmiHeader, CBM_INIT, bits, info, DIB_RGB_COLORS);
  EXPECT_BITMAP(bitmap, 0, 0, BasicLegend(), "RGB", "BKR");
  DeleteObject(bitmap);
  Canvas c(6, 4);
  c.fill(kWhite);
  // Doubling the width repeats each column, so "RGB" becomes "RRGGBB". The return value counts
  // scan lines, not pixels.
  EXPECT_EQ(StretchDIBits(c.dc(), 0, 0, 6, 2, 0, 0, 3, 2, bits, info, DIB_RGB_COLORS, SRCCOPY), 2);
  // Draws unscaled below the stretched copy; columns 3 to 5 stay white because the picture is only
  // 3 wide.
  EXPECT_EQ(SetDIBitsToDevice(c.dc(), 0, 2, 3, 2, 0, 0, 0, 2, bits, info, DIB_RGB_COLORS), 2);
  EXPECT_PICTURE(c.dc(), 0, 0, BasicLegend(), "RRGGBB", "BBKKRR", "RGBXXX", "BKRXXX");
}

TEST_F(GdiDib, set_dibits_writes_only_the_band_given_and_matches_monochrome_by_nearness) {
  // Rows top-down: white, light grey, black; a bottom-up DIB stores the black row first.
  std::vector<BYTE> dib = PackedDib(2, 24, {}, {{255, 255, 255, 255, 255, 255}, {200, 200, 200, 60, 60, 60}, {0, 0, 0, 0, 0, 0}});
  const auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
  const BYTE* rows = dib.data() + sizeof(BITMAPINFOHEADER);
  // CreateBitmap takes rows padded to 16 bits, so each 2-pixel row needs two bytes. Starting all
  // white makes a wrongly written black bottom row show up.
  const BYTE white[] = {0xFF, 0, 0xFF, 0, 0xFF, 0};
  HBITMAP mono = CreateBitmap(2, 3, 1, 1, white);
  Canvas paint(1, 1);
  // DIB rows 1 and 2 (the middle and top rows), given as their own block of bits.
  EXPECT_EQ(SetDIBits(paint.dc(), mono, 1, 2, rows + 8, info, DIB_RGB_COLORS), 2);
  // Each DIB row is 8 bytes, so rows + 8 skipped the black one. Of the middle row, 200 is nearer
  // white and 60 nearer black, hence "XK".
  EXPECT_BITMAP(mono, 0, 0, BasicLegend(), "XX", "XK", "XX");  // the bottom row was not given
  DeleteObject(mono);
}

}  // namespace
