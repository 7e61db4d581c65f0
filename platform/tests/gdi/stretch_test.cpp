// StretchBlt: enlarging repeats pixels, shrinking follows the stretch mode, negative extents
// mirror.
#include "canvas.h"

namespace {

using hvtest::Canvas;
using namespace hvtest;

class GdiStretch : public hvtest::DesktopTest {};

constexpr COLORREF kPurple = RGB(128, 0, 128);

hvtest::Legend Legend() {
  hvtest::Legend l = BasicLegend();
  l['M'] = kPurple;
  l['P'] = RGB(255, 0, 255);
  return l;
}

void Paint(HDC dc, const char* row) {
  for (int x = 0; row[x]; ++x) SetPixel(dc, x, 0, Legend().at(row[x]));
}

TEST_F(GdiStretch, enlarging_repeats_each_pixel_in_every_mode) {
  for (int mode : {BLACKONWHITE, WHITEONBLACK, COLORONCOLOR, HALFTONE}) {
    Canvas src(2, 1), dst(4, 2);
    Paint(src.dc(), "RG");
    SetStretchBltMode(dst.dc(), mode);
    EXPECT_TRUE(StretchBlt(dst.dc(), 0, 0, 4, 2, src.dc(), 0, 0, 2, 1, SRCCOPY));
    EXPECT_PICTURE(dst.dc(), 0, 0, Legend(), "RRGG", "RRGG") << "mode " << mode;
  }
}

TEST_F(GdiStretch, shrinking_follows_the_stretch_mode) {
  struct Case {
    int mode;
    const char* expected;
  } cases[] = {
      {BLACKONWHITE, "KKRK"},  // and: a black pixel wins
      {WHITEONBLACK, "XXRP"},  // or: a white pixel wins, red and blue make magenta
      {COLORONCOLOR, "KXRR"},  // the first pixel of each pair
      {HALFTONE, "????"},
  };
  for (const Case& c : cases) {
    Canvas src(8, 1), dst(4, 1);
    Paint(src.dc(), "KXXKRRRB");
    SetStretchBltMode(dst.dc(), c.mode);
    EXPECT_EQ(GetStretchBltMode(dst.dc()), c.mode);
    StretchBlt(dst.dc(), 0, 0, 4, 1, src.dc(), 0, 0, 8, 1, SRCCOPY);
    if (c.mode != HALFTONE) {
      EXPECT_PICTURE(dst.dc(), 0, 0, Legend(), c.expected) << "mode " << c.mode;
    }
    if (c.mode == HALFTONE) {
      EXPECT_EQ(GetPixel(dst.dc(), 0, 0), RGB(128, 128, 128));  // the average of black and white
      EXPECT_EQ(GetPixel(dst.dc(), 3, 0), kPurple);             // of red and blue
    }
  }
}

TEST_F(GdiStretch, default_mode_keeps_black_lines_on_monochrome) {
  Canvas src(6, 1, 1), dst(2, 1, 1);
  Paint(src.dc(), "XXKXXX");
  EXPECT_EQ(GetStretchBltMode(dst.dc()), BLACKONWHITE);
  StretchBlt(dst.dc(), 0, 0, 2, 1, src.dc(), 0, 0, 6, 1, SRCCOPY);
  EXPECT_PICTURE(dst.dc(), 0, 0, Legend(), "KX");
}

// A negative extent counts back from its start pixel, which it includes.
TEST_F(GdiStretch, opposite_signs_mirror) {
  Canvas src(3, 1), dst(6, 2);
  Paint(src.dc(), "RGB");
  StretchBlt(dst.dc(), 0, 0, 3, 1, src.dc(), 2, 0, -3, 1, SRCCOPY);  // mirrored source
  StretchBlt(dst.dc(), 5, 1, -6, 1, src.dc(), 0, 0, 3, 1, SRCCOPY);  // mirrored and doubled
  EXPECT_PICTURE(dst.dc(), 0, 0, Legend(), "BGRKKK", "BBGGRR");
}

TEST_F(GdiStretch, stretched_colour_to_monochrome_still_keys_on_the_background) {
  Canvas src(2, 1), dst(4, 1, 1);
  Paint(src.dc(), "RG");
  SetBkColor(src.dc(), kGreen);
  StretchBlt(dst.dc(), 0, 0, 4, 1, src.dc(), 0, 0, 2, 1, SRCCOPY);
  EXPECT_PICTURE(dst.dc(), 0, 0, Legend(), "KKXX");
}

}  // namespace
