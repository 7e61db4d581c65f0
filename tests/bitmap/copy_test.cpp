// CopyBitmap: a second bitmap of the same description and bits, independent of the first.
#include "bitmap_test.h"

namespace bmtest {
namespace {

class CopyBitmapTest : public BitmapTest {};

TEST_F(CopyBitmapTest, null_handle_gives_null) { EXPECT_EQ(CopyBitmap(nullptr), nullptr); }

TEST_F(CopyBitmapTest, copy_has_same_description_and_bits_and_outlives_source) {
  const hvtest::Picture map = {"rgbpF", "FpbgX", "KXrrS"};
  for (bool mono : {false, true}) {
    SCOPED_TRACE(mono ? "monochrome" : "screen format");
    HBITMAP source = mono ? MakeMonoBitmap({"XKXKX", "KKXXK", "XXXKK"}) : MakeScreenBitmap(map);
    HBITMAP copy = CopyBitmap(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);

    BITMAP a{}, b{};
    ASSERT_EQ(GetObjectA(source, sizeof(a), &a), static_cast<int>(sizeof(a)));
    ASSERT_EQ(GetObjectA(copy, sizeof(b), &b), static_cast<int>(sizeof(b)));
    EXPECT_EQ(b.bmWidth, a.bmWidth);
    EXPECT_EQ(b.bmHeight, a.bmHeight);
    EXPECT_EQ(b.bmWidthBytes, a.bmWidthBytes);
    EXPECT_EQ(b.bmPlanes, a.bmPlanes);
    EXPECT_EQ(b.bmBitsPixel, a.bmBitsPixel);
    std::vector<BYTE> before = Bits(source);
    EXPECT_EQ(Bits(copy), before);

    DeleteObject(source);
    EXPECT_EQ(Bits(copy), before);
    if (!mono) {
      EXPECT_BITMAP(copy, 0, 0, Colours(), "rgbpF", "FpbgX", "KXrrS");
    }
    DeleteObject(copy);
  }
}

// Each thing CopyBitmap obtains can be refused: the block, then the new bitmap. It gives null
// and keeps nothing (the closing check sees every block and object).
TEST_F(CopyBitmapTest, failures_give_null_and_release_everything) {
  HBITMAP source = MakeScreenBitmap({"rgb", "bgr"});
  for (UINT fault : {STANDIN_FAULT_GLOBALALLOC, STANDIN_FAULT_GDIOBJECT}) {
    SCOPED_TRACE(fault);
    StandinFailNext(fault, 0);
    EXPECT_EQ(CopyBitmap(source), nullptr);
    EXPECT_FALSE(StandinFaultPending());
  }
  EXPECT_BITMAP(source, 0, 0, Colours(), "rgb", "bgr");
  DeleteObject(source);
}

TEST_F(CopyBitmapTest, handle_of_another_kind_gives_null) {
  HBRUSH brush = CreateSolidBrush(kRed);
  EXPECT_EQ(CopyBitmap(reinterpret_cast<HBITMAP>(brush)), nullptr);
  DeleteObject(brush);
}

}  // namespace
}  // namespace bmtest
