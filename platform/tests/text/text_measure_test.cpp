// The measuring calls on a DC: metrics, extents, character widths and the face name, for the
// DC's default font and for a selected one.
#include "text_dc_fixture.h"

#include "text/fonts.h"

#include <cstring>

namespace {

using namespace texttest;

class TextMeasureTest : public TextDcTest {};

TEST_F(TextMeasureTest, a_new_dc_measures_in_the_system_font) {
  TEXTMETRICA tm;
  ASSERT_TRUE(GetTextMetricsA(dc, &tm));
  EXPECT_EQ(tm.tmHeight, 16);
  EXPECT_EQ(tm.tmWeight, FW_BOLD);
  EXPECT_EQ(tm.tmAveCharWidth, 7);
  EXPECT_NE(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);  // variable pitch
}

TEST_F(TextMeasureTest, metrics_and_face_of_the_selected_font) {
  UseFont("Arial", -16);
  TEXTMETRICA tm;
  ASSERT_TRUE(GetTextMetricsA(dc, &tm));
  EXPECT_EQ(tm.tmHeight, 17);
  EXPECT_EQ(tm.tmAscent, 14);
  EXPECT_EQ(tm.tmInternalLeading, 2);
  // The font answers to the name it was asked by, although Liberation Sans stands in for it:
  // the count of characters copied, without the terminator; without a buffer, the size needed.
  char face[LF_FACESIZE];
  EXPECT_EQ(GetTextFaceA(dc, sizeof face, face), 5);
  EXPECT_STREQ(face, "Arial");
  EXPECT_EQ(GetTextFaceA(dc, 0, nullptr), 6);
  char small[4];
  std::memset(small, 'x', sizeof small);
  EXPECT_EQ(GetTextFaceA(dc, sizeof small, small), 3);
  EXPECT_STREQ(small, "Ari");
  std::memset(small, 'x', sizeof small);
  EXPECT_EQ(GetTextFaceA(dc, 1, small), 0);
  EXPECT_EQ(small[0], 0);
  EXPECT_EQ(GetTextFaceA(dc, 0, small), 0);
  EXPECT_EQ(small[1], 'x');
  EXPECT_FALSE(GetTextMetricsA(dc, nullptr));
  EXPECT_FALSE(GetTextMetricsA(nullptr, &tm));
}

TEST_F(TextMeasureTest, extents_add_up_the_advances) {
  UseFont("Arial", -16);  // 'W' 15, 'i' 4, 'M' 13
  SIZE size;
  ASSERT_TRUE(GetTextExtentPoint32A(dc, "WiM", 3, &size));
  EXPECT_EQ(size.cx, 32);
  EXPECT_EQ(size.cy, 17);
  ASSERT_TRUE(GetTextExtentPointA(dc, "WiMxx", 2, &size));
  EXPECT_EQ(size.cx, 19);
  ASSERT_TRUE(GetTextExtentPoint32A(dc, "", 0, &size));
  EXPECT_EQ(size.cx, 0);
  EXPECT_EQ(size.cy, 17);
  EXPECT_FALSE(GetTextExtentPoint32A(dc, "W", -1, &size));
  EXPECT_FALSE(GetTextExtentPoint32A(dc, "W", 1, nullptr));

  INT widths[3];
  ASSERT_TRUE(GetCharWidthA(dc, 'W', 'W', widths));
  EXPECT_EQ(widths[0], 15);
  ASSERT_TRUE(GetCharWidth32A(dc, 'h', 'j', widths));
  EXPECT_EQ(widths[1], 4);  // 'i'
  EXPECT_FALSE(GetCharWidthA(dc, 'j', 'h', widths));

  int fit = -1;
  INT partial[3];
  ASSERT_TRUE(GetTextExtentExPointA(dc, "WiM", 3, 19, &fit, partial, &size));
  EXPECT_EQ(fit, 2);  // 15 + 4 fits in 19, + 13 does not
  EXPECT_EQ(partial[0], 15);
  EXPECT_EQ(partial[1], 19);
  EXPECT_EQ(partial[2], 32);
  EXPECT_EQ(size.cx, 32);
  ASSERT_TRUE(GetTextExtentExPointA(dc, "WiM", 3, 14, &fit, nullptr, &size));
  EXPECT_EQ(fit, 0);
}

// "January 2000" in the fonts the library draws captions with, as Windows lays them out with
// the faces' own widths: the stock fonts unstretched, and GetSmallFont's LOGFONT (cell 15,
// width 6, "MyFont") stretched from its natural average of 8 to 6, each advance rounded up.
TEST_F(TextMeasureTest, captions_measure_at_their_faces_own_widths) {
  struct Case {
    const char* name;
    HFONT font;
    SIZE extent;
  };
  LOGFONTA small = {};
  small.lfHeight = 15;
  small.lfWidth = 6;
  small.lfWeight = 70;
  small.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
  lstrcpyA(small.lfFaceName, "MyFont");
  HFONT smallFont = CreateFontIndirectA(&small);
  const Case cases[] = {
      {"ANSI_VAR_FONT", static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT)), {67, 12}},
      {"DEFAULT_GUI_FONT", static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)), {67, 12}},
      {"SYSTEM_FONT", static_cast<HFONT>(GetStockObject(SYSTEM_FONT)), {78, 16}},
      {"ANSI_FIXED_FONT", static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT)), {84, 12}},
      {"small font", smallFont, {66, 15}},
  };
  for (const Case& c : cases) {
    HGDIOBJ old = SelectObject(dc, c.font);
    SIZE size = {};
    ASSERT_TRUE(GetTextExtentPoint32A(dc, "January 2000", 12, &size));
    EXPECT_EQ(size.cx, c.extent.cx) << c.name;
    EXPECT_EQ(size.cy, c.extent.cy) << c.name;
    SelectObject(dc, old);
  }
  DeleteObject(smallFont);
}

TEST_F(TextMeasureTest, measuring_a_font_seen_before_asks_fontconfig_nothing) {
  UseFont("Times New Roman", -20);
  SIZE size;
  GetTextExtentPoint32A(dc, "abc", 3, &size);
  const int queries = standin::text::TheFonts().FontconfigQueries();
  UseFont("Times New Roman", -20);  // a new font object with the same LOGFONT
  SIZE again;
  GetTextExtentPoint32A(dc, "abc", 3, &again);
  EXPECT_EQ(again.cx, size.cx);
  EXPECT_EQ(standin::text::TheFonts().FontconfigQueries(), queries);
}

}  // namespace
