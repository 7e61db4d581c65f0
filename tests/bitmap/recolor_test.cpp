// Replacing and exchanging colours in place through one-bit masks.
#include "bitmap_test.h"

namespace bmtest {
namespace {

class RecolorTest : public BitmapTest {};

TEST_F(RecolorTest, change_replaces_only_the_old_colour) {
  HBITMAP image = MakeScreenBitmap({"rgbpF", "Fpbgr"});
  EXPECT_TRUE(ChangeBitmapColor(image, kRed, kBlue, nullptr));
  EXPECT_BITMAP(image, 0, 0, Colours(), "bgbpF", "Fpbgb");
  // The key colour and button face are colours like any other.
  EXPECT_TRUE(ChangeBitmapColor(image, kKey, GetSysColor(COLOR_BTNFACE),
                                static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE))));
  EXPECT_BITMAP(image, 0, 0, Colours(), "bgbFF", "FFbgb");
  DeleteObject(image);
}

TEST_F(RecolorTest, change_in_dc_recolours_the_selected_bitmap_and_leaves_white_on_black) {
  HBITMAP image = MakeScreenBitmap({"rgbpF", "Fpbgr"});
  BITMAP bm{};
  GetObjectA(image, sizeof(bm), &bm);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, image);
  SetBkColor(dc, kGreen);
  SetTextColor(dc, kKey);
  ChangeBitmapColorDC(dc, &bm, kGreen, kRed);
  EXPECT_PICTURE(dc, 0, 0, Colours(), "rrbpF", "Fpbrr");
  EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
  EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));

  // Without a description there is nothing to do, and the context is not touched.
  SetBkColor(dc, kGreen);
  ChangeBitmapColorDC(dc, nullptr, kRed, kBlue);
  EXPECT_PICTURE(dc, 0, 0, Colours(), "rrbpF", "Fpbrr");
  EXPECT_EQ(GetBkColor(dc), kGreen);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(image);
}

TEST_F(RecolorTest, swap_exchanges_both_colours_at_once) {
  HBITMAP image = MakeScreenBitmap({"rgbpF", "Fpbgr"});
  EXPECT_TRUE(SwapBitmapColors(image, kRed, kBlue, nullptr));
  EXPECT_BITMAP(image, 0, 0, Colours(), "bgrpF", "Fprgb");
  EXPECT_TRUE(SwapBitmapColors(image, kGreen, kGreen, nullptr));
  EXPECT_BITMAP(image, 0, 0, Colours(), "bgrpF", "Fprgb");
  // With white, which the image lacks: the key becomes white and nothing becomes the key.
  EXPECT_TRUE(SwapBitmapColors(image, kKey, RGB(255, 255, 255),
                               static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE))));
  EXPECT_BITMAP(image, 0, 0, Colours(), "bgrXF", "FXrgb");
  DeleteObject(image);
}

// A transfer from a one-bit image copies bits without comparing colours; recolouring one
// would turn its white into whatever the brush maps to, so they are left exactly as they are.
TEST_F(RecolorTest, monochrome_bitmaps_are_left_alone) {
  HBITMAP image = MakeMonoBitmap({"XKXKKX", "KKXXXK"});
  const std::vector<BYTE> before = Bits(image);
  const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);

  EXPECT_TRUE(ChangeBitmapColor(image, white, black, nullptr));
  EXPECT_EQ(Bits(image), before);
  EXPECT_TRUE(ChangeBitmapColor(image, black, kKey, nullptr));
  EXPECT_EQ(Bits(image), before);
  EXPECT_TRUE(SwapBitmapColors(image, white, black, nullptr));
  EXPECT_EQ(Bits(image), before);
  EXPECT_TRUE(SwapBitmapColors(image, kKey, GetSysColor(COLOR_BTNFACE), nullptr));
  EXPECT_EQ(Bits(image), before);

  BITMAP bm{};
  GetObjectA(image, sizeof(bm), &bm);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, image);
  ChangeBitmapColorDC(dc, &bm, white, black);
  SelectObject(dc, old);
  DeleteDC(dc);
  EXPECT_EQ(Bits(image), before);
  DeleteObject(image);
}

TEST_F(RecolorTest, null_bitmap_changes_nothing) {
  EXPECT_TRUE(ChangeBitmapColor(nullptr, kRed, kBlue, nullptr));
  EXPECT_FALSE(SwapBitmapColors(nullptr, kRed, kBlue, nullptr));
  ChangeBitmapColorDC(nullptr, nullptr, kRed, kBlue);
}

struct Fault {
  UINT kind;
  int skip;
  const char* what;
};

// ChangeBitmapColor asks for the screen, its image context, a mask, the mask's context and a
// brush. Only a missing screen shows in the result; any other refusal leaves the image
// exactly as it was, never half done, and whatever was obtained is released.
TEST_F(RecolorTest, change_failures_leave_the_image_and_release_everything) {
  const Fault faults[] = {
      {STANDIN_FAULT_GETDC, 0, "screen"},
      {STANDIN_FAULT_CREATEDC, 0, "image context"},
      {STANDIN_FAULT_CREATEDC, 1, "mask context"},
      {STANDIN_FAULT_GDIOBJECT, 0, "mask"},
      {STANDIN_FAULT_GDIOBJECT, 1, "brush"},
  };
  HBITMAP image = MakeScreenBitmap({"rgbpF", "Fpbgr"});
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.what);
    StandinFailNext(fault.kind, fault.skip);
    EXPECT_EQ(ChangeBitmapColor(image, kRed, kBlue, nullptr), fault.kind != STANDIN_FAULT_GETDC);
    EXPECT_FALSE(StandinFaultPending());
    EXPECT_BITMAP(image, 0, 0, Colours(), "rgbpF", "Fpbgr");
  }
  DeleteObject(image);
}

// The exchange needs the screen, three contexts, two masks and two brushes before it paints
// anything; without any one of them it reports failure and the image keeps both colours.
TEST_F(RecolorTest, swap_failures_change_nothing_and_release_everything) {
  std::vector<Fault> faults = {{STANDIN_FAULT_GETDC, 0, "screen"}};
  for (int i = 0; i < 3; ++i) faults.push_back({STANDIN_FAULT_CREATEDC, i, "context"});
  for (int i = 0; i < 4; ++i) faults.push_back({STANDIN_FAULT_GDIOBJECT, i, "mask or brush"});
  HBITMAP image = MakeScreenBitmap({"rgbpF", "Fpbgr"});
  for (const Fault& fault : faults) {
    SCOPED_TRACE(testing::Message() << fault.what << " " << fault.skip);
    StandinFailNext(fault.kind, fault.skip);
    EXPECT_FALSE(SwapBitmapColors(image, kRed, kBlue, nullptr));
    EXPECT_FALSE(StandinFaultPending());
    EXPECT_BITMAP(image, 0, 0, Colours(), "rgbpF", "Fpbgr");
  }
  DeleteObject(image);
}

}  // namespace
}  // namespace bmtest
