// DrawTextA on a memory DC in Arial at -11 (12-pixel lines, a space 3 wide, an 'l' 2): runs
// of spaces in OPAQUE mode show where each line's cells go.
#include "text_dc_fixture.h"

namespace {

using namespace texttest;

class DrawTextTest : public TextDcTest {
 protected:
  void SetUp() override {
    TextDcTest::SetUp();
    UseArial();
  }
};

struct PlacementCase {
  UINT format;
  RECT box;
  RECT cells;
  int result;  // the text's height, or how far below the top it ends when placed vertically
};

TEST_F(DrawTextTest, single_line_placement_in_the_rectangle) {
  const PlacementCase cases[] = {
      {DT_LEFT | DT_TOP | DT_SINGLELINE, {2, 2, 22, 22}, {2, 2, 8, 14}, 12},
      {DT_CENTER | DT_VCENTER | DT_SINGLELINE, {0, 0, 20, 20}, {7, 4, 13, 16}, 16},
      {DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, {0, 0, 20, 20}, {14, 8, 20, 20}, 20},
      {DT_RIGHT | DT_VCENTER | DT_SINGLELINE, {0, 0, 20, 20}, {14, 4, 20, 16}, 16},
      // Taller than the rectangle: half of 11 - 12 rounds down to -1, one row above the top,
      // and the cells are clipped unless DT_NOCLIP.
      {DT_CENTER | DT_VCENTER | DT_SINGLELINE, {10, 4, 17, 15}, {10, 4, 16, 15}, 11},
      {DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP, {10, 4, 17, 15}, {10, 3, 16, 15}, 11},
      // Wider than the rectangle: half of 3 - 6 rounds down to -2.
      {DT_CENTER | DT_SINGLELINE | DT_NOCLIP, {10, 4, 13, 20}, {8, 4, 14, 16}, 12},
      {DT_VCENTER | DT_BOTTOM, {0, 0, 20, 20}, {0, 0, 6, 12}, 12},  // multi-line: top
  };
  for (const PlacementCase& c : cases) {
    Clear();
    RECT box = c.box;
    EXPECT_EQ(DrawTextA(dc, "  ", -1, &box, c.format), c.result) << "format " << c.format;
    EXPECT_EQ(Describe(BoundsOf(kBack)), Describe(c.cells)) << "format " << c.format;
  }
}

// A line is centred down its rectangle by their middle rows, each half rounded down, so a line
// of an odd height (Arial at -8: 9 rows) leaves the odd pixel of the room above it.
TEST_F(DrawTextTest, a_line_of_an_odd_height_is_centred_by_the_middle_rows) {
  UseFont("Arial", -8);
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  ASSERT_EQ(tm.tmHeight, 9);
  struct Case {
    int height;
    int top;  // where the cells begin below the rectangle's top
  } cases[] = {{16, 4}, {17, 4}, {18, 5}, {9, 0}, {8, 0}, {6, -1}};
  for (const Case& c : cases) {
    Clear();
    RECT box = {0, 2, 20, 2 + c.height};
    EXPECT_EQ(DrawTextA(dc, " ", -1, &box, DT_VCENTER | DT_SINGLELINE | DT_NOCLIP), c.top + 9)
        << "height " << c.height;
    EXPECT_EQ(BoundsOf(kBack).top, 2 + c.top) << "height " << c.height;
  }
}

TEST_F(DrawTextTest, word_break_stacks_lines_and_calcrect_measures_them) {
  // "ll" is 4 wide and "ll ll" 11, so a 10-pixel rectangle takes one word per line, each but
  // the last with the space after it ("ll " is 7).
  RECT box = {0, 0, 10, 48};
  EXPECT_EQ(DrawTextA(dc, "ll ll ll", -1, &box, DT_WORDBREAK | DT_CALCRECT), 36);
  EXPECT_EQ(Describe(box), Describe(RECT{0, 0, 7, 36}));
  EXPECT_EQ(Describe(BoundsOf(kBack)), Describe(RECT{0, 0, 0, 0}));  // nothing drawn

  SetBkMode(dc, TRANSPARENT);
  box = {0, 0, 10, 48};
  EXPECT_EQ(DrawTextA(dc, "ll ll ll", -1, &box, DT_WORDBREAK | DT_CENTER), 36);
  for (int line = 0; line < 2; ++line)  // centred: (10 - 4) / 2
    EXPECT_PICTURE(dc, 0, line * 12 + 2, TextLegend(), "...T.T....");

  box = {0, 0, 40, 0};
  EXPECT_EQ(DrawTextA(dc, "l\nll\r\nl", -1, &box, DT_CALCRECT), 36);
  EXPECT_EQ(Describe(box), Describe(RECT{0, 0, 4, 36}));
  box = {0, 0, 40, 0};
  EXPECT_EQ(DrawTextA(dc, "l\nll", -1, &box, DT_CALCRECT | DT_SINGLELINE), 12);
}

TEST_F(DrawTextTest, prefix_underlines_the_next_character_unless_noprefix) {
  RECT box = {0, 0, 40, 20};
  // " & ": two spaces, the second underlined.
  DrawTextA(dc, " & ", -1, &box, DT_SINGLELINE);
  EXPECT_PICTURE(dc, 0, 10, TextLegend(),
                 "BBBBBB.",
                 "BBBTTT.",
                 ".......");
  // "&&" is one literal '&' and underlines nothing; DT_NOPREFIX keeps every '&'.
  RECT one = {0, 0, 40, 0}, two = {0, 0, 40, 0}, plain = {0, 0, 40, 0};
  DrawTextA(dc, "l&&l", -1, &one, DT_CALCRECT);
  DrawTextA(dc, "l&&l", -1, &two, DT_CALCRECT | DT_NOPREFIX);
  DrawTextA(dc, "ll", -1, &plain, DT_CALCRECT);
  SIZE amp;
  GetTextExtentPoint32A(dc, "&", 1, &amp);
  EXPECT_EQ(one.right, plain.right + amp.cx);
  EXPECT_EQ(two.right, plain.right + 2 * amp.cx);
}

TEST_F(DrawTextTest, count_limits_the_text_and_empty_text_has_no_height) {
  RECT box = {0, 0, 40, 20};
  EXPECT_EQ(DrawTextA(dc, "      ", 2, &box, DT_SINGLELINE), 12);
  EXPECT_EQ(Describe(BoundsOf(kBack)), Describe(RECT{0, 0, 6, 12}));
  RECT empty = {5, 5, 40, 20};
  EXPECT_EQ(DrawTextA(dc, "", -1, &empty, DT_CALCRECT), 0);
  EXPECT_EQ(Describe(empty), Describe(RECT{5, 5, 5, 5}));
  EXPECT_EQ(DrawTextA(dc, "x", -1, nullptr, 0), 0);
}

TEST_F(DrawTextTest, tab_length_in_the_high_byte_is_not_read_as_flags) {
  // With DT_TABSTOP, 4 << 8 is the DT_CALCRECT bit and 1 << 8 the DT_NOCLIP bit; both are
  // tab lengths here. A tab of 4 average widths (6 each) and a space: 27 pixels of cells.
  const PlacementCase cases[] = {
      {DT_SINGLELINE | DT_EXPANDTABS | DT_TABSTOP | (4 << 8), {0, 0, 40, 20}, {0, 0, 27, 12}, 12},
      // Four spaces are 12 wide: clipped to the 10-pixel rectangle.
      {DT_SINGLELINE | DT_TABSTOP | (1 << 8), {0, 0, 10, 20}, {0, 0, 10, 12}, 12},
  };
  const char* texts[] = {"\t ", "    "};
  for (size_t i = 0; i < std::size(cases); ++i) {
    Clear();
    RECT box = cases[i].box;
    EXPECT_EQ(DrawTextA(dc, texts[i], -1, &box, cases[i].format), cases[i].result) << texts[i];
    EXPECT_EQ(Describe(box), Describe(cases[i].box)) << "the rectangle is not measured";
    EXPECT_EQ(Describe(BoundsOf(kBack)), Describe(cases[i].cells)) << "format " << cases[i].format;
  }
}

}  // namespace
