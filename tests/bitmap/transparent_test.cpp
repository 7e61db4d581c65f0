// LoadTransparentBitmap as a host uses it: a bitmap resource of its module, loaded with
// LoadBitmapA, whose key colour is exchanged for the background the host asks for.
#include "bitmap_test.h"

namespace bmtest {
namespace {

class TransparentTest : public BitmapTest {};

// The source depth decides only how the resource is stored; once loaded every picture is a
// screen-format bitmap and comes out the same.
TEST_F(TransparentTest, key_and_background_exchange_from_every_source_depth) {
  const hvtest::Picture colourful = {"rgbpF", "Fpbgr", "KXpFH"};
  struct Case {
    int bitsPerPixel;
    hvtest::Picture map;
    hvtest::Picture expected;
  } cases[] = {
      {1, {"pFpp", "FpFF"}, {"FpFF", "pFpp"}},
      {4, colourful, {"rgbFp", "pFbgr", "KXFpH"}},
      {8, colourful, {"rgbFp", "pFbgr", "KXFpH"}},
      {24, colourful, {"rgbFp", "pFbgr", "KXFpH"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bitsPerPixel << " bits per pixel");
    AddBitmap("PICTURE", c.map, c.bitsPerPixel);
    HBITMAP picture = LoadTransparentBitmap(module, "picture", GetSysColor(COLOR_BTNFACE));
    ASSERT_NE(picture, nullptr);
    EXPECT_BITMAP(picture, 0, 0, Colours(), c.expected);
    DeleteObject(picture);
  }
}

TEST_F(TransparentTest, integer_identifier_and_another_background) {
  AddBitmap(MAKEINTRESOURCEA(101), {"pWr", "Wpg"}, 8);
  HBITMAP picture = LoadTransparentBitmap(module, MAKEINTRESOURCEA(101), GetSysColor(COLOR_WINDOW));
  ASSERT_NE(picture, nullptr);
  EXPECT_BITMAP(picture, 0, 0, Colours(), "Wpr", "pWg");
  DeleteObject(picture);
  // The second exported name is the same function.
  picture = LoadTransparentBitmap1(module, MAKEINTRESOURCEA(101), kGreen);
  ASSERT_NE(picture, nullptr);
  EXPECT_BITMAP(picture, 0, 0, Colours(), "gWr", "Wgp");
  DeleteObject(picture);
}

// Black and white pictures have no key colour; they load as they are.
TEST_F(TransparentTest, black_and_white_picture_loads_unchanged) {
  AddBitmap("MONO", {"XKKX", "KXXK"}, 1);
  HBITMAP picture = LoadTransparentBitmap(module, "MONO", GetSysColor(COLOR_BTNFACE));
  ASSERT_NE(picture, nullptr);
  EXPECT_BITMAP(picture, 0, 0, Colours(), "XKKX", "KXXK");
  DeleteObject(picture);
}

TEST_F(TransparentTest, missing_resource_gives_null) {
  AddBitmap("PICTURE", {"pF"}, 24);
  EXPECT_EQ(LoadTransparentBitmap(module, "ABSENT", kRed), nullptr);
  EXPECT_EQ(LoadTransparentBitmap(module, MAKEINTRESOURCEA(7), kRed), nullptr);
}

// A picture whose key could not be exchanged would show the key colour where the background
// belongs; the loaded bitmap is released and null returned instead.
TEST_F(TransparentTest, failures_give_null_and_release_the_loaded_bitmap) {
  AddBitmap("PICTURE", {"pFr", "rpF"}, 24);
  struct Fault {
    UINT kind;
    int skip;
  } faults[] = {{STANDIN_FAULT_GDIOBJECT, 0}, {STANDIN_FAULT_GDIOBJECT, 1},
                {STANDIN_FAULT_GDIOBJECT, 4}, {STANDIN_FAULT_CREATEDC, 0},
                {STANDIN_FAULT_CREATEDC, 2},  {STANDIN_FAULT_GETDC, 0}};
  for (const Fault& fault : faults) {
    SCOPED_TRACE(testing::Message() << fault.kind << " after " << fault.skip);
    StandinFailNext(fault.kind, fault.skip);
    EXPECT_EQ(LoadTransparentBitmap(module, "PICTURE", kGreen), nullptr);
    EXPECT_FALSE(StandinFaultPending());
    StandinCounts counts{};
    StandinGetCounts(&counts);
    EXPECT_EQ(counts.bitmaps, 0);
  }
}

}  // namespace
}  // namespace bmtest
