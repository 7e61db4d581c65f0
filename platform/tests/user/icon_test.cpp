// Icons made from bitmaps, read from a module's icon resources and the system's own, drawn
// through their masks at any size, and taken apart again by GetIconInfo.
#include <desktop_test.h>
#include <picture.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

class IconTest : public hvtest::DesktopTest {};

constexpr COLORREF kGround = RGB(0x33, 0x66, 0x99);
const hvtest::Legend kLegend = {{'R', RGB(255, 0, 0)}, {'B', RGB(0, 0, 255)}, {'K', RGB(0, 0, 0)}, {'X', RGB(255, 255, 255)}, {'g', kGround}, {'i', kGround ^ 0xFFFFFF}, {'Y', RGB(255, 255, 0)}};

// An icon from a map: R and B opaque colours, K transparent, X transparent and inverting.
HICON MakeIcon(const std::vector<std::string>& rows) {
  int w = static_cast<int>(rows[0].size()), h = static_cast<int>(rows.size());
  std::vector<DWORD> color(static_cast<size_t>(w) * h);
  std::vector<BYTE> mask(static_cast<size_t>((w + 15) / 16 * 2) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
      color[static_cast<size_t>(y) * w + x] =
          c == 'R' ? 0xFF0000 : c == 'B' ? 0x0000FF
                            : c == 'X'   ? 0xFFFFFF
                                         : 0;
      if (c == 'K' || c == 'X') mask[static_cast<size_t>(y * ((w + 15) / 16 * 2) + x / 8)] |= 0x80 >> (x % 8);
    }
  ICONINFO info{TRUE, 0, 0, CreateBitmap(w, h, 1, 1, mask.data()),
                CreateBitmap(w, h, 1, 32, color.data())};
  HICON icon = CreateIconIndirect(&info);
  DeleteObject(info.hbmMask);  // the icon keeps copies
  DeleteObject(info.hbmColor);
  return icon;
}

// A memory canvas in the ground colour.
struct Canvas {
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap;
  HGDIOBJ old;
  Canvas(int w, int h) : bitmap(CreateBitmap(w, h, 1, 32, nullptr)), old(SelectObject(dc, bitmap)) {
    HBRUSH ground = CreateSolidBrush(kGround);
    RECT r{0, 0, w, h};
    FillRect(dc, &r, ground);
    DeleteObject(ground);
  }
  ~Canvas() {
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
};

TEST_F(IconTest, drawing_uses_the_mask_the_image_or_both) {
  HICON icon = MakeIcon({"RBKX", "BRKK"});
  ASSERT_TRUE(icon);
  struct Case {
    UINT flags;
    hvtest::Picture expected;
  } cases[] = {
      {DI_NORMAL, {"RBgi", "BRgg"}},  // AND then XOR: transparent shows the ground, white inverts it
      {DI_MASK, {"KKXX", "KKXX"}},    // the mask alone, copied
      {DI_IMAGE, {"RBKX", "BRKK"}},   // the image alone, copied
  };
  for (const Case& c : cases) {
    Canvas canvas(4, 2);
    EXPECT_TRUE(DrawIconEx(canvas.dc, 0, 0, icon, 0, 0, 0, nullptr, c.flags));
    EXPECT_TRUE(hvtest::PictureMatches(canvas.dc, 0, 0, kLegend, c.expected)) << c.flags;
  }
  EXPECT_TRUE(DestroyIcon(icon));
}

TEST_F(IconTest, a_monochrome_icon_has_its_and_mask_above_its_xor_mask) {
  // AND 0011 and XOR 0101 per row: black, white, the ground, the ground inverted.
  BYTE bits[2 * 2] = {0x30, 0, 0x50, 0};
  ICONINFO info{TRUE, 0, 0, CreateBitmap(4, 2, 1, 1, bits), nullptr};
  HICON icon = CreateIconIndirect(&info);
  DeleteObject(info.hbmMask);
  ASSERT_TRUE(icon);
  Canvas canvas(4, 1);
  EXPECT_TRUE(DrawIconEx(canvas.dc, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
  EXPECT_PICTURE(canvas.dc, 0, 0, kLegend, "KXgi");
  ICONINFO back{};
  ASSERT_TRUE(GetIconInfo(icon, &back));
  EXPECT_EQ(back.hbmColor, nullptr);
  BITMAP mask{};
  GetObjectA(back.hbmMask, sizeof mask, &mask);
  EXPECT_EQ(mask.bmWidth, 4);
  EXPECT_EQ(mask.bmHeight, 2);
  DeleteObject(back.hbmMask);
  DestroyIcon(icon);
}

TEST_F(IconTest, sizes_stretch_the_icon_and_a_brush_fills_behind_it) {
  HICON icon = MakeIcon({"RK", "KB"});
  Canvas canvas(34, 34);
  HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
  EXPECT_TRUE(DrawIconEx(canvas.dc, 0, 0, icon, 4, 4, 0, yellow, DI_NORMAL));
  DeleteObject(yellow);
  EXPECT_PICTURE(canvas.dc, 0, 0, kLegend, "RRYYg", "RRYYg", "YYBBg", "YYBBg", "ggggg");
  // DrawIcon and DI_DEFAULTSIZE draw at the system's icon size.
  EXPECT_TRUE(DrawIcon(canvas.dc, 1, 1, icon));
  int half = GetSystemMetrics(SM_CXICON) / 2;
  EXPECT_EQ(GetPixel(canvas.dc, half, half), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(canvas.dc, half + 1, half + 1), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(canvas.dc, 2 * half, 2 * half), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(canvas.dc, 2 * half + 1, 2 * half), kGround);
  DestroyIcon(icon);
}

TEST_F(IconTest, icon_info_gives_new_bitmaps_and_the_centre_as_hot_spot) {
  HICON icon = MakeIcon({"RBK", "KKX"});
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(icon, &info));
  EXPECT_TRUE(info.fIcon);
  EXPECT_EQ(info.xHotspot, 1u);
  EXPECT_EQ(info.yHotspot, 1u);
  ASSERT_TRUE(info.hbmColor);
  EXPECT_TRUE(hvtest::BitmapMatches(info.hbmColor, 0, 0, kLegend, {"RBK", "KKX"}));
  EXPECT_TRUE(hvtest::BitmapMatches(info.hbmMask, 0, 0, kLegend, {"KKX", "XXX"}));
  DeleteObject(info.hbmColor);  // the caller's
  DeleteObject(info.hbmMask);
  DestroyIcon(icon);
}

TEST_F(IconTest, created_icons_are_counted_until_destroyed_and_bad_input_is_refused) {
  HICON icon = MakeIcon({"R"});
  StandinCounts counts;
  StandinGetCounts(&counts);
  EXPECT_EQ(counts.icons, 1);
  EXPECT_TRUE(DestroyIcon(icon));
  StandinGetCounts(&counts);
  EXPECT_EQ(counts.icons, 0);
  SetLastError(0);
  EXPECT_FALSE(DestroyIcon(icon));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_CURSOR_HANDLE));
  ICONINFO none{TRUE, 0, 0, nullptr, nullptr};
  EXPECT_EQ(CreateIconIndirect(&none), nullptr);
  EXPECT_EQ(CreateIconIndirect(nullptr), nullptr);
  Canvas canvas(1, 1);
  EXPECT_FALSE(DrawIconEx(canvas.dc, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
}

template <typename T>
void Put(std::vector<BYTE>* out, T v) {
  const BYTE* p = reinterpret_cast<const BYTE*>(&v);
  out->insert(out->end(), p, p + sizeof v);
}

// RT_ICON data of one colour, 4 bits a pixel, every pixel opaque.
std::vector<BYTE> IconData(int size, COLORREF color) {
  std::vector<BYTE> data;
  Put<DWORD>(&data, 40);
  Put<LONG>(&data, size);
  Put<LONG>(&data, 2 * size);
  Put<WORD>(&data, 1);
  Put<WORD>(&data, 4);
  for (int i = 0; i < 6; ++i) Put<DWORD>(&data, 0);
  Put<DWORD>(&data, 0);  // black, then the colour
  Put<DWORD>(&data, (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color));
  for (int i = 2; i < 16; ++i) Put<DWORD>(&data, 0);
  int stride = ((size * 4 + 31) / 32) * 4, maskStride = ((size + 31) / 32) * 4;
  data.insert(data.end(), static_cast<size_t>(stride) * size, 0x11);  // index 1 everywhere
  data.insert(data.end(), static_cast<size_t>(maskStride) * size, 0x00);
  return data;
}

// An icon group "APP" in `module`: a 32 x 32 image of one colour and a 16 x 16 of another.
bool AddIconGroup(HINSTANCE module, COLORREF largeColor, COLORREF smallColor) {
  auto large = IconData(32, largeColor), small = IconData(16, smallColor);
  if (!StandinAddResource(module, RT_ICON, MAKEINTRESOURCEA(1), small.data(), small.size()) ||
      !StandinAddResource(module, RT_ICON, MAKEINTRESOURCEA(2), large.data(), large.size()))
    return false;
  std::vector<BYTE> group;
  Put<WORD>(&group, 0);
  Put<WORD>(&group, 1);
  Put<WORD>(&group, 2);
  for (int i = 0; i < 2; ++i) {
    group.push_back(static_cast<BYTE>(i ? 32 : 16));
    group.push_back(static_cast<BYTE>(i ? 32 : 16));
    group.push_back(16);
    group.push_back(0);
    Put<WORD>(&group, 1);
    Put<WORD>(&group, 4);
    Put<DWORD>(&group, static_cast<DWORD>((i ? large : small).size()));
    Put<WORD>(&group, static_cast<WORD>(i + 1));
  }
  return StandinAddResource(module, RT_GROUP_ICON, "APP", group.data(), group.size());
}

TEST_F(IconTest, a_resource_icon_has_the_system_size_and_keeps_its_small_image) {
  HINSTANCE module = StandinCreateModule("ICONS.DLL");
  ASSERT_TRUE(AddIconGroup(module, RGB(255, 0, 0), RGB(0, 0, 255)));

  HICON icon = LoadIconA(module, "app");
  ASSERT_TRUE(icon);
  EXPECT_EQ(LoadIconA(module, "APP"), icon);  // shared: the same icon every time
  ICONINFO info{};
  ASSERT_TRUE(GetIconInfo(icon, &info));
  BITMAP color{};
  GetObjectA(info.hbmColor, sizeof color, &color);
  EXPECT_EQ(color.bmWidth, 32);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  // At the small size the group's small image is drawn, not the large one shrunk.
  Canvas canvas(32, 32);
  EXPECT_TRUE(DrawIconEx(canvas.dc, 0, 0, icon, 16, 16, 0, nullptr, DI_NORMAL));
  EXPECT_EQ(GetPixel(canvas.dc, 8, 8), RGB(0, 0, 255));
  EXPECT_TRUE(DrawIconEx(canvas.dc, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
  EXPECT_EQ(GetPixel(canvas.dc, 8, 8), RGB(255, 0, 0));
  EXPECT_TRUE(DestroyIcon(icon));  // a shared icon stays
  EXPECT_EQ(LoadIconA(module, "APP"), icon);
  EXPECT_EQ(LoadIconA(module, "MISSING"), nullptr);
  EXPECT_EQ(LoadIconA(module, nullptr), nullptr);
  StandinDestroyModule(module);
}

// A shared icon lasts as long as its module: once the module is gone the handle is no icon,
// and a module made again under the same name gets its own picture, not the old one.
TEST_F(IconTest, a_modules_shared_icons_go_with_the_module) {
  HINSTANCE module = StandinCreateModule("ICONS.DLL");
  ASSERT_TRUE(AddIconGroup(module, RGB(255, 0, 0), RGB(0, 0, 255)));
  HICON icon = LoadIconA(module, "APP");
  ASSERT_TRUE(icon);
  StandinDestroyModule(module);
  ICONINFO info{};
  EXPECT_FALSE(GetIconInfo(icon, &info));
  Canvas canvas(32, 32);
  EXPECT_FALSE(DrawIconEx(canvas.dc, 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL));
  EXPECT_EQ(GetPixel(canvas.dc, 8, 8), kGround);

  HINSTANCE again = StandinCreateModule("ICONS.DLL");
  ASSERT_TRUE(AddIconGroup(again, RGB(255, 255, 0), RGB(0, 0, 255)));
  HICON fresh = LoadIconA(again, "APP");
  ASSERT_TRUE(fresh);
  EXPECT_TRUE(DrawIconEx(canvas.dc, 0, 0, fresh, 0, 0, 0, nullptr, DI_NORMAL));
  EXPECT_EQ(GetPixel(canvas.dc, 8, 8), RGB(255, 255, 0));
  StandinDestroyModule(again);
}

TEST_F(IconTest, the_system_icons_are_shared_at_both_sizes) {
  LPCSTR ids[] = {IDI_APPLICATION, IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK, IDI_WINLOGO};
  for (LPCSTR id : ids) {
    HICON icon = LoadIconA(nullptr, id);
    ASSERT_TRUE(icon);
    EXPECT_EQ(LoadIconA(nullptr, id), icon);
    // Each has a picture of its own at the small size: something opaque in the middle.
    Canvas canvas(16, 16);
    EXPECT_TRUE(DrawIconEx(canvas.dc, 0, 0, icon, 16, 16, 0, nullptr, DI_NORMAL));
    EXPECT_NE(GetPixel(canvas.dc, 8, 8), kGround);
  }
  EXPECT_NE(LoadIconA(nullptr, IDI_HAND), LoadIconA(nullptr, IDI_APPLICATION));
  EXPECT_EQ(LoadIconA(nullptr, MAKEINTRESOURCEA(1)), nullptr);
  EXPECT_EQ(LoadIconA(nullptr, "APP"), nullptr);
}

}  // namespace
