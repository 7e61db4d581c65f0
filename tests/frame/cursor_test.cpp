// The library's one resource: the "MOVING" cursor, found through the library's own module
// handle, with its hot spot and its masks as drawn.
#include <hvctrl32.h>
#include <standin.h>

#include <string>
#include <vector>

#include "desktop_test.h"

namespace {

class MovingCursor : public hvtest::DesktopTest {};

TEST_F(MovingCursor, loads_from_the_library_module_with_its_picture) {
  HINSTANCE library = LoadLibraryA("HVCTRL32.dll");
  ASSERT_NE(library, nullptr);
  HRSRC group = FindResourceA(library, "MOVING", RT_GROUP_CURSOR);
  EXPECT_NE(group, nullptr);
  HCURSOR cursor = LoadCursorA(library, "MOVING");
  ASSERT_NE(cursor, nullptr);
  // Not a module that carries it: the host's own.
  EXPECT_EQ(LoadCursorA(GetModuleHandleA(nullptr), "MOVING"), nullptr);

  ICONINFO info = {};
  ASSERT_TRUE(GetIconInfo(cursor, &info));
  EXPECT_FALSE(info.fIcon);
  EXPECT_EQ(info.xHotspot, 16u);
  EXPECT_EQ(info.yHotspot, 16u);
  EXPECT_EQ(info.hbmColor, nullptr);  // monochrome: the mask holds both halves
  BITMAP bm = {};
  ASSERT_EQ(GetObjectA(info.hbmMask, sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 32);
  EXPECT_EQ(bm.bmHeight, 64);

  // The screen is ANDed with the upper half and XORed with the lower: transparent pixels are
  // 1 and 0, black ones 0 and 0, white ones 0 and 1. Columns 8 to 24 of rows 9 to 22, where
  // everything is drawn, as '.' transparent, 'B' black, 'W' white.
  ASSERT_EQ(bm.bmWidthBytes, 4);
  unsigned char bits[4 * 64];
  ASSERT_EQ(GetBitmapBits(info.hbmMask, sizeof bits, bits), static_cast<LONG>(sizeof bits));
  auto bit = [&](int x, int y) { return (bits[y * 4 + x / 8] >> (7 - x % 8)) & 1; };
  std::vector<std::string> picture;
  int stray = 0;
  for (int y = 0; y < 32; y++) {
    std::string row;
    for (int x = 0; x < 32; x++) {
      int andBit = bit(x, y), xorBit = bit(x, y + 32);
      char c = andBit ? (xorBit ? '?' : '.') : (xorBit ? 'W' : 'B');
      if (y >= 9 && y <= 22 && x >= 8 && x <= 24)
        row += c;
      else if (c != '.')
        stray++;
    }
    if (!row.empty()) picture.push_back(row);
  }
  EXPECT_EQ(stray, 0);
  const std::vector<std::string> expected = {
      "......WWWWWW.....",
      "......WBWWBW.....",
      "......WBWWBW.....",
      "......WBWWBW.....",
      "......WBWWBW.....",
      "..BW..WBWWBW.WB..",
      ".BBWWWWBWWBWWWBB.",
      "BBBBBBBBWWBBBBBBB",
      ".BBWWWWBWWBWWWBB.",
      "..BW..WBWWBW.WB..",
      "......WBWWBW.....",
      "......WBWWBW.....",
      "......WBWWBW.....",
      "......WWWWWW.....",
  };
  EXPECT_EQ(picture, expected);

  DeleteObject(info.hbmMask);
  DestroyCursor(cursor);
  FreeLibrary(library);
}

}  // namespace
