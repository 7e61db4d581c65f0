// Text metrics as Windows computes them for a TrueType face. The expectations are derived from
// the Windows metrics of Liberation Sans, the face that stands in for Arial with Arial's own
// values: unitsPerEm 2048, usWinAscent 1854, usWinDescent 434, hhea line gap 67, and an
// average width (lower case and space weighted by frequency) of 904 units. Ascent and descent
// are each scaled and rounded; a negative height is the em, a positive one the cell.
#include "text/fonts.h"

#include "bridge/fonts.h"

#include "../../../tests/support/desktop_test.h"

#include <cstring>

namespace {

using standin::text::RealizedFont;
using standin::text::TheFonts;

LOGFONTA MakeFont(const char* face, LONG height, LONG width = 0) {
  LOGFONTA font;
  std::memset(&font, 0, sizeof font);
  font.lfHeight = height;
  font.lfWidth = width;
  std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
  return font;
}

class FontMetricsTest : public hvtest::DesktopTest {};

struct HeightCase {
  LONG lfHeight;
  LONG height, ascent, descent, internalLeading, aveCharWidth;
};

TEST_F(FontMetricsTest, arial_heights_match_the_windows_metrics) {
  const HeightCase cases[] = {
      // -11: em 11; ascent 1854*11/2048 = 9.96 -> 10, descent 434*11/2048 = 2.33 -> 2;
      // average 904*11/2048 = 4.86 -> 5.
      {-11, 12, 10, 2, 1, 5},
      // -13: ascent 11.77 -> 12, descent 2.75 -> 3; leading 15 - 13; average 5.74 -> 6.
      {-13, 15, 12, 3, 2, 6},
      // -16: ascent 14.48 -> 14, descent 3.39 -> 3; average 7.06 -> 7.
      {-16, 17, 14, 3, 1, 7},
      // 12: the cell is 12; em 2048*12/2288 = 10.74 -> 11; ascent 1854*12/2288 = 9.72 -> 10;
      // average 904*12/2288 = 4.74 -> 5.
      {12, 12, 10, 2, 1, 5},
      // 32: em 28.64 -> 29; ascent 25.93 -> 26; average 12.64 -> 13.
      {32, 32, 26, 6, 3, 13},
      // 0: the default cell of 16; em 14.32 -> 14; ascent 12.97 -> 13; average 6.32 -> 6.
      {0, 16, 13, 3, 2, 6},
  };
  for (const HeightCase& c : cases) {
    RealizedFont* font = TheFonts().Realize(MakeFont("Arial", c.lfHeight));
    ASSERT_NE(font, nullptr);
    const TEXTMETRICA& tm = font->Metrics();
    EXPECT_EQ(tm.tmHeight, c.height) << "lfHeight " << c.lfHeight;
    EXPECT_EQ(tm.tmAscent, c.ascent) << "lfHeight " << c.lfHeight;
    EXPECT_EQ(tm.tmDescent, c.descent) << "lfHeight " << c.lfHeight;
    EXPECT_EQ(tm.tmInternalLeading, c.internalLeading) << "lfHeight " << c.lfHeight;
    EXPECT_EQ(tm.tmAveCharWidth, c.aveCharWidth) << "lfHeight " << c.lfHeight;
  }
}

TEST_F(FontMetricsTest, arial_fields_follow_the_windows_conventions) {
  const TEXTMETRICA& tm = TheFonts().Realize(MakeFont("Arial", -16))->Metrics();
  EXPECT_EQ(tm.tmExternalLeading, 1);  // 67 * 16 / 2048 = 0.52
  EXPECT_EQ(tm.tmWeight, FW_NORMAL);
  EXPECT_EQ(tm.tmOverhang, 0);
  EXPECT_EQ(tm.tmDigitizedAspectX, 96);
  EXPECT_EQ(tm.tmDigitizedAspectY, 96);
  EXPECT_EQ(tm.tmCharSet, ANSI_CHARSET);
  EXPECT_EQ(tm.tmBreakChar, ' ');
  EXPECT_LT(tm.tmFirstChar, ' ');
  EXPECT_EQ(tm.tmLastChar, 0xFF);
  EXPECT_GE(tm.tmDefaultChar, tm.tmFirstChar);
  EXPECT_GT(tm.tmMaxCharWidth, tm.tmAveCharWidth);
  EXPECT_EQ(tm.tmItalic | tm.tmUnderlined | tm.tmStruckOut, 0);
  // Variable pitch sets TMPF_FIXED_PITCH; a monospaced face clears it.
  EXPECT_EQ(tm.tmPitchAndFamily, FF_SWISS | TMPF_TRUETYPE | TMPF_VECTOR | TMPF_FIXED_PITCH);
  const TEXTMETRICA& mono = TheFonts().Realize(MakeFont("Courier New", -16))->Metrics();
  EXPECT_EQ(mono.tmPitchAndFamily, FF_MODERN | TMPF_TRUETYPE | TMPF_VECTOR);
  EXPECT_EQ(mono.tmAveCharWidth, mono.tmMaxCharWidth);
  const TEXTMETRICA& serif = TheFonts().Realize(MakeFont("Times New Roman", -16))->Metrics();
  EXPECT_EQ(serif.tmPitchAndFamily, FF_ROMAN | TMPF_TRUETYPE | TMPF_VECTOR | TMPF_FIXED_PITCH);
}

TEST_F(FontMetricsTest, arial_advances_are_arials) {
  // Liberation Sans shares Arial's advance widths: 'W' 1933 units, 'i' 455, 'M' 1706;
  // hinted at 16 pixels to the em they round to whole pixels.
  RealizedFont* font = TheFonts().Realize(MakeFont("Arial", -16));
  EXPECT_EQ(font->Advance('W'), 15);
  EXPECT_EQ(font->Advance('i'), 4);
  EXPECT_EQ(font->Advance('M'), 13);
  // Every digit has the same advance in Arial, 1139 units.
  for (char digit = '0'; digit <= '9'; ++digit) EXPECT_EQ(font->Advance(digit), font->Advance('0'));
  // 8-bit text is Windows-1252: 0x80 is the euro sign, as wide as a digit, and 0x97 the em
  // dash, 2048 units; neither is the missing-glyph box of the C1 control codes.
  EXPECT_EQ(font->Advance(0x80), font->Advance('0'));
  EXPECT_EQ(font->Advance(0x97), 16);
  EXPECT_EQ(font->Advance(0xE9), font->Advance('e'));  // Latin-1 above 0x9F: 'é'
}

TEST_F(FontMetricsTest, width_scales_the_average_character_width) {
  RealizedFont* natural = TheFonts().Realize(MakeFont("Arial", -16));
  RealizedFont* wide = TheFonts().Realize(MakeFont("Arial", -16, 14));
  RealizedFont* narrow = TheFonts().Realize(MakeFont("Arial", -16, 4));
  EXPECT_EQ(wide->Metrics().tmAveCharWidth, 14);
  EXPECT_EQ(narrow->Metrics().tmAveCharWidth, 4);
  EXPECT_EQ(wide->Metrics().tmHeight, natural->Metrics().tmHeight);  // only the width changes
  EXPECT_GE(wide->Advance('M'), 2 * natural->Advance('M') - 1);
  EXPECT_LT(narrow->Advance('M'), natural->Advance('M'));
}

TEST_F(FontMetricsTest, sizes_beyond_truetype_range_are_held_to_the_largest) {
  const LONG largest = TheFonts().Realize(MakeFont("Arial", -16384))->Metrics().tmHeight;
  EXPECT_EQ(TheFonts().Realize(MakeFont("Arial", LONG(0x80000000)))->Metrics().tmHeight, largest);
  EXPECT_EQ(TheFonts().Realize(MakeFont("Arial", -16384, LONG(0x80000000)))->Metrics().tmAveCharWidth,
            16384);
}

TEST_F(FontMetricsTest, glyphs_are_monochrome_images_on_the_baseline) {
  RealizedFont* font = TheFonts().Realize(MakeFont("Arial", -16));
  const standin::text::Glyph& l = font->GlyphOf('l');
  // 'l' is a one- or two-pixel stem from the ascender to the baseline.
  EXPECT_GE(l.width, 1);
  EXPECT_LE(l.width, 2);
  EXPECT_EQ(l.top, l.height);  // it ends on the baseline
  EXPECT_GE(l.height, 11);
  for (int row = 0; row < l.height; ++row)
    EXPECT_NE(l.bits[static_cast<size_t>(row * l.stride)] & 0x80, 0) << "row " << row;
  const standin::text::Glyph& space = font->GlyphOf(' ');
  for (unsigned char bits : space.bits) EXPECT_EQ(bits, 0);
  EXPECT_GT(space.advance, 0);
  // The same glyph is rendered once and kept.
  EXPECT_EQ(&font->GlyphOf('l'), &l);
}

struct StockCase {
  int index;
  LONG height;
  const char* face;
};

TEST_F(FontMetricsTest, stock_fonts_have_their_windows_sizes) {
  const StockCase cases[] = {
      {SYSTEM_FONT, 16, "System"},        {DEVICE_DEFAULT_FONT, 16, "System"},
      {ANSI_VAR_FONT, 12, "MS Sans Serif"}, {ANSI_FIXED_FONT, 12, "Courier"},
      {OEM_FIXED_FONT, 12, "Terminal"},   {SYSTEM_FIXED_FONT, 15, "Fixedsys"},
      {DEFAULT_GUI_FONT, -11, "MS Shell Dlg"},
  };
  for (const StockCase& c : cases) {
    LOGFONTA font;
    ASSERT_TRUE(standin::bridge::StockFontLogFont(c.index, &font)) << c.index;
    EXPECT_EQ(font.lfHeight, c.height) << c.index;
    EXPECT_STREQ(font.lfFaceName, c.face);
    RealizedFont* realized = TheFonts().Realize(font);
    ASSERT_NE(realized, nullptr);
    if (c.height > 0) {
      EXPECT_EQ(realized->Metrics().tmHeight, c.height) << c.face;
    }
  }
  LOGFONTA system;
  standin::bridge::StockFontLogFont(SYSTEM_FONT, &system);
  EXPECT_EQ(system.lfWeight, FW_BOLD);
  EXPECT_EQ(TheFonts().Realize(system)->Metrics().tmAveCharWidth, 7);
  LOGFONTA oem;
  standin::bridge::StockFontLogFont(OEM_FIXED_FONT, &oem);
  EXPECT_EQ(TheFonts().Realize(oem)->Metrics().tmCharSet, OEM_CHARSET);
  EXPECT_FALSE(standin::bridge::StockFontLogFont(DEFAULT_PALETTE, &system));
  EXPECT_FALSE(standin::bridge::StockFontLogFont(0, &system));
}

}  // namespace
