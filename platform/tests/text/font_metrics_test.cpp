// Text metrics as Windows computes them for a TrueType face, from the Windows metrics of
// Liberation Sans, the face that stands in for Arial: unitsPerEm 2048, usWinAscent 1854,
// usWinDescent 434 (a font height of 2288), hhea line gap 67, xAvgCharWidth 1208 and a
// bounding box 2567 units wide. Every metric is scaled by the pixels to the em and rounded on
// its own; a negative height is the em, a positive one the cell.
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
      // leading 240*11/2048 = 1.29 -> 1; average 1208*11/2048 = 6.49 -> 6.
      {-11, 12, 10, 2, 1, 6},
      // -13: ascent 11.77 -> 12, descent 2.75 -> 3; leading 1.52 -> 2; average 7.67 -> 8.
      {-13, 15, 12, 3, 2, 8},
      // -16: ascent 14.48 -> 14, descent 3.39 -> 3; leading 1.88 -> 2; average 9.44 -> 9.
      {-16, 17, 14, 3, 2, 9},
      // 12: the largest em whose font height rounds to no more than 12 is 11 (12.29 -> 12;
      // 12 would be 13.41 -> 13), so the metrics are those of -11.
      {12, 12, 10, 2, 1, 6},
      // 13: em 12 (13.41 -> 13), whose ascent 10.86 -> 11 and descent 2.54 -> 3 make a cell
      // a pixel taller than asked; 14 has the same em (13 would be 14.52 -> 15).
      {13, 14, 11, 3, 1, 7},
      {14, 14, 11, 3, 1, 7},
      // 8: em 7 (7.82 -> 8), whose cell is a pixel shorter: ascent 6.34 -> 6, descent 1.48 -> 1.
      {8, 7, 6, 1, 1, 4},
      // 32: em 29 (32.4 -> 32); ascent 26.25 -> 26, descent 6.15 -> 6; average 17.1 -> 17.
      {32, 32, 26, 6, 3, 17},
      // 0: the default cell of 16, em 14; ascent 12.67 -> 13, descent 2.97 -> 3.
      {0, 16, 13, 3, 2, 8},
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
  // The face's first character is 0x21: the range starts two below it, the default
  // character is the one below it and the break character is that first character.
  EXPECT_EQ(tm.tmFirstChar, 0x1F);
  EXPECT_EQ(tm.tmDefaultChar, 0x20);
  EXPECT_EQ(tm.tmBreakChar, 0x21);
  EXPECT_EQ(tm.tmLastChar, 0xFF);
  EXPECT_EQ(tm.tmMaxCharWidth, 20);  // the bounding box: 2567 * 16 / 2048 = 20.05
  EXPECT_EQ(tm.tmItalic | tm.tmUnderlined | tm.tmStruckOut, 0);
  // Variable pitch sets TMPF_FIXED_PITCH; a monospaced face clears it.
  EXPECT_EQ(tm.tmPitchAndFamily, FF_SWISS | TMPF_TRUETYPE | TMPF_VECTOR | TMPF_FIXED_PITCH);
  const TEXTMETRICA& mono = TheFonts().Realize(MakeFont("Courier New", -16))->Metrics();
  EXPECT_EQ(mono.tmPitchAndFamily, FF_MODERN | TMPF_TRUETYPE | TMPF_VECTOR);
  EXPECT_EQ(mono.tmAveCharWidth, 10);  // 1229 * 16 / 2048 = 9.6
  EXPECT_EQ(mono.tmMaxCharWidth, 10);
  EXPECT_EQ(mono.tmHeight, 18);  // ascent 1705 and descent 615 units: 13.3 and 4.8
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

TEST_F(FontMetricsTest, width_stretches_the_face_to_that_average_width) {
  // At -16 the natural average is 9 and the widest character 20. A width stretches every
  // horizontal metric by width / 9; each advance is the natural one stretched and rounded up.
  RealizedFont* natural = TheFonts().Realize(MakeFont("Arial", -16));
  struct Case {
    LONG width;
    LONG maxCharWidth;
  };
  const Case cases[] = {{14, 31}, {4, 9}, {9, 20}, {-6, 13}};  // 20*14/9 = 31.1, 20*4/9 = 8.9
  for (const Case& c : cases) {
    RealizedFont* font = TheFonts().Realize(MakeFont("Arial", -16, c.width));
    const LONG width = c.width < 0 ? -c.width : c.width;
    EXPECT_EQ(font->Metrics().tmAveCharWidth, width) << c.width;
    EXPECT_EQ(font->Metrics().tmMaxCharWidth, c.maxCharWidth) << c.width;
    EXPECT_EQ(font->Metrics().tmHeight, natural->Metrics().tmHeight) << c.width;  // only the width changes
    for (unsigned char ch : {'M', 'i', ' ', '0'}) {
      const int stretched = (natural->Advance(ch) * width + 8) / 9;
      EXPECT_EQ(font->Advance(ch), stretched) << "width " << c.width << ", '" << ch << "'";
    }
  }
  // The stretched glyph is the natural one widened: 'M' at width 14 is half as wide again.
  const standin::text::Glyph& m = natural->GlyphOf('M');
  const standin::text::Glyph& wide = TheFonts().Realize(MakeFont("Arial", -16, 14))->GlyphOf('M');
  EXPECT_EQ(wide.height, m.height);
  EXPECT_NEAR(wide.width, m.width * 14 / 9, 1);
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
  LONG height, width, weight;
  BYTE charSet, pitchAndFamily;
  const char* face;
  LONG cellHeight, aveCharWidth;
};

TEST_F(FontMetricsTest, stock_fonts_have_their_windows_logfonts) {
  // Only the system font carries a width; the others are drawn at their faces' own widths.
  const StockCase cases[] = {
      {OEM_FIXED_FONT, 12, 0, FW_NORMAL, OEM_CHARSET, FIXED_PITCH | FF_MODERN, "", 12, 7},
      {ANSI_FIXED_FONT, 12, 0, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, "Courier", 12, 7},
      {ANSI_VAR_FONT, 12, 0, FW_NORMAL, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif", 12, 6},
      {SYSTEM_FONT, 16, 7, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "System", 16, 7},
      {DEVICE_DEFAULT_FONT, 16, 0, FW_BOLD, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "System", 16, 9},
      {SYSTEM_FIXED_FONT, 16, 0, FW_NORMAL, ANSI_CHARSET, FIXED_PITCH | FF_MODERN, "Courier", 16, 8},
      {DEFAULT_GUI_FONT, -11, 0, FW_NORMAL, ANSI_CHARSET, VARIABLE_PITCH | FF_SWISS, "MS Shell Dlg", 12, 6},
  };
  for (const StockCase& c : cases) {
    LOGFONTA font;
    ASSERT_TRUE(standin::bridge::StockFontLogFont(c.index, &font)) << c.index;
    EXPECT_EQ(font.lfHeight, c.height) << c.index;
    EXPECT_EQ(font.lfWidth, c.width) << c.index;
    EXPECT_EQ(font.lfWeight, c.weight) << c.index;
    EXPECT_EQ(font.lfCharSet, c.charSet) << c.index;
    EXPECT_EQ(font.lfPitchAndFamily, c.pitchAndFamily) << c.index;
    EXPECT_STREQ(font.lfFaceName, c.face);
    RealizedFont* realized = TheFonts().Realize(font);
    ASSERT_NE(realized, nullptr);
    EXPECT_EQ(realized->Metrics().tmHeight, c.cellHeight) << c.index;
    EXPECT_EQ(realized->Metrics().tmAveCharWidth, c.aveCharWidth) << c.index;
  }
  LOGFONTA oem;
  standin::bridge::StockFontLogFont(OEM_FIXED_FONT, &oem);
  EXPECT_EQ(TheFonts().Realize(oem)->Metrics().tmCharSet, OEM_CHARSET);
  EXPECT_EQ(TheFonts().Realize(oem)->InstalledFace(), "Liberation Mono");  // chosen by its pitch
  LOGFONTA none;
  EXPECT_FALSE(standin::bridge::StockFontLogFont(DEFAULT_PALETTE, &none));
  EXPECT_FALSE(standin::bridge::StockFontLogFont(0, &none));
}

}  // namespace
