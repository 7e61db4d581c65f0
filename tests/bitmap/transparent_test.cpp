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
// belongs. Whichever step of loading or exchanging is refused, the call gives null and keeps
// no bitmap, or (where the loader copes without the refused thing) the finished picture;
// never a picture still in the key colour.
TEST_F(TransparentTest, failures_give_null_or_the_finished_picture_and_leak_nothing) {
  AddBitmap("PICTURE", {"pFr", "rpF"}, 24);
  int refusals = 0;
  for (UINT kind : {STANDIN_FAULT_GDIOBJECT, STANDIN_FAULT_CREATEDC, STANDIN_FAULT_GETDC}) {
    for (int skip = 0;; ++skip) {
      SCOPED_TRACE(testing::Message() << "fault kind " << kind << " after " << skip);
      StandinFailNext(kind, skip);
      HBITMAP picture = LoadTransparentBitmap(module, "PICTURE", kGreen);
      if (StandinFaultPending()) {
        // The call needs fewer than `skip` of this kind; use the refusal up elsewhere.
        if (picture != nullptr) DeleteObject(picture);
        DrainFault(kind);
        break;
      }
      ++refusals;
      if (picture != nullptr) {
        EXPECT_BITMAP(picture, 0, 0, Colours(), "gFr", "rgF");
        DeleteObject(picture);
      }
      StandinCounts counts{};
      StandinGetCounts(&counts);
      EXPECT_EQ(counts.bitmaps, 0);
    }
  }
  // The exchange alone needs three contexts, two masks and two brushes.
  EXPECT_GE(refusals, 8);
}

}  // namespace
}  // namespace bmtest
