// StretchBlt: enlarging repeats pixels, shrinking follows the stretch mode, negative extents
// mirror.
#include "canvas.h"

#include <cstring>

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
      {COLORONCOLOR, "XKRB"},  // the last pixel of each pair along a row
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

// Ratios that do not divide: source and destination are matched along a line from the first
// pixel to the last of the longer side. Enlarging, destination i shows source (2is + s - 1) / 2d;
// shrinking, source j lands on (2jd + d - 1) / 2s and a row keeps the last pixel of each
// group that lands together, a column the first.
TEST_F(GdiStretch, uneven_ratios_choose_their_pixels_along_a_line) {
  struct Case {
    const char* source;
    int width;
    const char* row;
  } cases[] = {
      {"RGB", 7, "RRGGGBB"},  // 3 to 7: 0 0 1 1 1 2 2
      {"RGB", 5, "RRGBB"},    // 3 to 5: 0 0 1 2 2
      {"KRGBXKR", 3, "RXR"},  // 7 to 3: groups 0-1, 2-4, 5-6
      {"KRGBX", 2, "GX"},     // 5 to 2: groups 0-2, 3-4
      {"RGBK", 3, "RBK"},     // 4 to 3: groups 0, 1-2, 3
      {"RGBK", 1, "B"},       // 4 to 1: one group, which keeps its last pixel but one
      {"RG", 1, "R"},         // 2 to 1: the first of two
  };
  for (const Case& c : cases) {
    const int sw = static_cast<int>(std::strlen(c.source));
    Canvas src(sw, 1), dst(c.width, 1);
    Paint(src.dc(), c.source);
    SetStretchBltMode(dst.dc(), COLORONCOLOR);
    StretchBlt(dst.dc(), 0, 0, c.width, 1, src.dc(), 0, 0, sw, 1, SRCCOPY);
    EXPECT_PICTURE(dst.dc(), 0, 0, Legend(), c.row) << c.source << " to " << c.width;
  }
  // A column of 3 to 2: groups 0-1 and 2, each keeping its first row.
  Canvas src(1, 3), dst(1, 2);
  SetPixel(src.dc(), 0, 0, kRed);
  SetPixel(src.dc(), 0, 1, kGreen);
  SetPixel(src.dc(), 0, 2, kBlue);
  SetStretchBltMode(dst.dc(), COLORONCOLOR);
  StretchBlt(dst.dc(), 0, 0, 1, 2, src.dc(), 0, 0, 1, 3, SRCCOPY);
  EXPECT_PICTURE(dst.dc(), 0, 0, Legend(), "R", "B");
  // A column shrunk to one pixel keeps its first row, as every column group does.
  Canvas one(1, 1);
  SetStretchBltMode(one.dc(), COLORONCOLOR);
  StretchBlt(one.dc(), 0, 0, 1, 1, src.dc(), 0, 0, 1, 3, SRCCOPY);
  EXPECT_PICTURE(one.dc(), 0, 0, Legend(), "R");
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
