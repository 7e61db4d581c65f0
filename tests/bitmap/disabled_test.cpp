// Inactive images: DimBitmap's five brightness bands and CreateDisabledBitmap's emboss. Both
// take the background from pixel (0, 0) and leave the source as it was.
#include "bitmap_test.h"

#include <string>

namespace bmtest {
namespace {

class DisabledTest : public BitmapTest {};

// Sums of red, green and blue on both sides of each band edge.
hvtest::Legend BandColours() {
  hvtest::Legend legend = Colours();
  legend['a'] = RGB(184, 185, 185);  // 554
  legend['c'] = RGB(184, 184, 185);  // 553
  legend['d'] = RGB(77, 77, 78);     // 232
  legend['e'] = RGB(77, 77, 77);     // 231
  legend['f'] = RGB(19, 19, 20);     // 58
  legend['h'] = RGB(19, 19, 19);     // 57
  legend['q'] = RGB(255, 0, 1);      // next to the red background
  return legend;
}

void ExpectScreenFormat(HBITMAP bitmap) {
  BITMAP bm{};
  ASSERT_EQ(GetObjectA(bitmap, sizeof(bm), &bm), static_cast<int>(sizeof(bm)));
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(bm.bmPlanes, GetDeviceCaps(screen, PLANES));
  EXPECT_EQ(bm.bmBitsPixel, GetDeviceCaps(screen, BITSPIXEL));
  ReleaseDC(nullptr, screen);
}

TEST_F(DisabledTest, dim_maps_brightness_bands_at_their_edges) {
  const hvtest::Legend legend = BandColours();
  HBITMAP source = MakeScreenBitmap({"racdefhF", "rXKqgbpF"}, legend);
  HBITMAP dimmed = nullptr;
  DimBitmap(source, &dimmed);
  ASSERT_NE(dimmed, nullptr);
  // Red is the background: button face, while a red one step away is merely bright; the
  // scheme's button face is a colour like any other here.
  EXPECT_BITMAP(dimmed, 0, 0, legend, "FXHHSSKH", "FXKHHHHH");
  ExpectScreenFormat(dimmed);
  EXPECT_BITMAP(source, 0, 0, legend, "racdefhF", "rXKqgbpF");
  DeleteObject(dimmed);
  DeleteObject(source);
}

TEST_F(DisabledTest, dim_background_is_face_whatever_its_brightness) {
  for (const hvtest::Picture& map :
       {hvtest::Picture{"XXX", "XXX"}, hvtest::Picture{"KKr", "rKK"}}) {
    HBITMAP source = MakeScreenBitmap(map);
    HBITMAP dimmed = nullptr;
    DimBitmap(source, &dimmed);
    ASSERT_NE(dimmed, nullptr);
    if (map[0][2] == 'X')
      EXPECT_BITMAP(dimmed, 0, 0, Colours(), "FFF", "FFF");
    else
      EXPECT_BITMAP(dimmed, 0, 0, Colours(), "FFH", "HFF");
    DeleteObject(dimmed);
    DeleteObject(source);
  }
}

TEST_F(DisabledTest, dim_without_source_or_destination_does_nothing) {
  HBITMAP untouched = reinterpret_cast<HBITMAP>(0x1234);
  DimBitmap(nullptr, &untouched);
  EXPECT_EQ(untouched, reinterpret_cast<HBITMAP>(0x1234));
  HBITMAP source = MakeScreenBitmap({"rg"});
  DimBitmap(source, nullptr);
  DeleteObject(source);
}

// A context or the result that cannot be had stores null and keeps nothing.
TEST_F(DisabledTest, dim_failures_store_null_and_release_everything) {
  HBITMAP source = MakeScreenBitmap({"rgb", "bgr"});
  struct Fault {
    UINT kind;
    int skip;
  } faults[] = {{STANDIN_FAULT_CREATEDC, 0}, {STANDIN_FAULT_CREATEDC, 1}, {STANDIN_FAULT_GDIOBJECT, 0}};
  for (const Fault& fault : faults) {
    SCOPED_TRACE(testing::Message() << fault.kind << " after " << fault.skip);
    HBITMAP dimmed = reinterpret_cast<HBITMAP>(0x1234);
    StandinFailNext(fault.kind, fault.skip);
    DimBitmap(source, &dimmed);
    EXPECT_FALSE(StandinFaultPending());
    EXPECT_EQ(dimmed, nullptr);
  }
  EXPECT_BITMAP(source, 0, 0, Colours(), "rgb", "bgr");
  DeleteObject(source);
}

TEST_F(DisabledTest, disabled_image_of_one_colour_is_face) {
  HBITMAP source = MakeScreenBitmap({"rrrr", "rrrr", "rrrr"});
  HBITMAP disabled = CreateDisabledBitmap(source);
  ASSERT_NE(disabled, nullptr);
  EXPECT_BITMAP(disabled, 0, 0, Colours(), "FFFF", "FFFF", "FFFF");
  ExpectScreenFormat(disabled);
  DeleteObject(disabled);
  DeleteObject(source);
}

// One foreground pixel: highlight on it, shadow one pixel up and left of it. Outside the
// picture counts as background, so the last column and row get their highlight too.
TEST_F(DisabledTest, disabled_image_of_single_pixels) {
  struct Case {
    const char* where;
    int x, y;
  } cases[] = {{"middle", 5, 5}, {"last column", 7, 3}, {"last row", 3, 7}, {"last corner", 7, 7}, {"first row", 2, 0}, {"first column", 0, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    hvtest::Picture map(8, std::string(8, 'g'));
    map[c.y][c.x] = 'b';
    hvtest::Picture expected(8, std::string(8, 'F'));
    expected[c.y][c.x] = 'H';
    if (c.x > 0 && c.y > 0) expected[c.y - 1][c.x - 1] = 'S';
    HBITMAP source = MakeScreenBitmap(map);
    HBITMAP disabled = CreateDisabledBitmap(source);
    ASSERT_NE(disabled, nullptr);
    EXPECT_BITMAP(disabled, 0, 0, Colours(), expected);
    EXPECT_BITMAP(source, 0, 0, Colours(), map);
    DeleteObject(disabled);
    DeleteObject(source);
  }
}

TEST_F(DisabledTest, disabled_image_of_a_block_and_of_several_colours) {
  HBITMAP source = MakeScreenBitmap({
      "pppppp",
      "pppppp",
      "pprbpp",
      "ppgFpp",
      "pppppp",
  });
  HBITMAP disabled = CreateDisabledBitmap(source);
  ASSERT_NE(disabled, nullptr);
  EXPECT_BITMAP(disabled, 0, 0, Colours(),
                "FFFFFF",
                "FSSFFF",
                "FSSHFF",
                "FFHHFF",
                "FFFFFF");
  DeleteObject(disabled);
  // The source is as it was and can be selected by the caller again.
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, source);
  EXPECT_NE(old, nullptr);
  EXPECT_PICTURE(dc, 0, 0, Colours(), "pppppp", "pppppp", "pprbpp", "ppgFpp", "pppppp");
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(source);
}

// A one-bit source is copied into the masks bit for bit rather than compared with its
// background colour, so a black ground must give the same emboss as a white one.
TEST_F(DisabledTest, disabled_image_of_monochrome_source_on_either_ground) {
  for (const hvtest::Picture& map : {hvtest::Picture{"XXXX", "XKXX", "XXKX", "XXXX"},
                                     hvtest::Picture{"KKKK", "KXKK", "KKXK", "KKKK"}}) {
    SCOPED_TRACE(map[0]);
    HBITMAP source = MakeMonoBitmap(map);
    HBITMAP disabled = CreateDisabledBitmap(source);
    ASSERT_NE(disabled, nullptr);
    EXPECT_BITMAP(disabled, 0, 0, Colours(), "SFFF", "FSFF", "FFHF", "FFFF");
    ExpectScreenFormat(disabled);
    DeleteObject(disabled);
    DeleteObject(source);
  }
}

TEST_F(DisabledTest, disabled_image_of_null_is_null) {
  EXPECT_EQ(CreateDisabledBitmap(nullptr), nullptr);
}

// Whatever cannot be had (the screen, a context, a mask, the result, a brush), the call gives
// null rather than a partly drawn image, releases all it obtained and leaves the source.
TEST_F(DisabledTest, disabled_failures_give_null_and_release_everything) {
  struct Fault {
    UINT kind;
    int skip;
  };
  std::vector<Fault> faults = {{STANDIN_FAULT_GETDC, 0}, {STANDIN_FAULT_CREATEDC, 0}, {STANDIN_FAULT_CREATEDC, 1}};
  for (int i = 0; i < 6; ++i) faults.push_back({STANDIN_FAULT_GDIOBJECT, i});
  HBITMAP source = MakeScreenBitmap({"ggg", "grg", "ggg"});
  for (const Fault& fault : faults) {
    SCOPED_TRACE(testing::Message() << fault.kind << " after " << fault.skip);
    StandinFailNext(fault.kind, fault.skip);
    EXPECT_EQ(CreateDisabledBitmap(source), nullptr);
    EXPECT_FALSE(StandinFaultPending());
  }
  EXPECT_BITMAP(source, 0, 0, Colours(), "ggg", "grg", "ggg");
  DeleteObject(source);
}

}  // namespace
}  // namespace bmtest
