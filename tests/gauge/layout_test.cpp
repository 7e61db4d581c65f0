// The gauge's figures as plain numbers: the outline, bar, text and cleared rectangles, and the
// blocks, counted and filled from the bar's width and the percentage.
#include <gtest/gtest.h>

#include "controls/gauge/gauge.h"

namespace {

struct Box {
  int left, top, right, bottom;
};

::testing::AssertionResult SameBox(const RECT& actual, const Box& expected) {
  if (actual.left == expected.left && actual.top == expected.top && actual.right == expected.right &&
      actual.bottom == expected.bottom)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.left << ", " << actual.top << ", " << actual.right << ", "
                                       << actual.bottom << ") instead of (" << expected.left << ", "
                                       << expected.top << ", " << expected.right << ", " << expected.bottom << ")";
}

struct LayoutCase {
  const char* edge;
  int width, height, outline;
  bool percentShown;
  int textWidth, percent;
  Box frame, bar, text;
  bool textCut;
  int blockWidth, blockCount, filledCount;
};

// Without the text a 104-pixel gauge has a bar of 100 columns, so the fill is the percentage:
// blocks of 10 start at offsets 2, 14, 26, 38, 50 and so on, and a fill that ends exactly on a
// block's start fills that block.
TEST(GaugeLayout, rectangles_and_blocks) {
  const LayoutCase cases[] = {
      {"the fill ends on a block's start", 104, 20, 20, false, 0, 50, {0, 0, 104, 20}, {2, 2, 102, 18},
       {82, 2, 102, 18}, false, 10, 9, 5},
      {"the fill ends one before it", 104, 20, 20, false, 0, 49, {0, 0, 104, 20}, {2, 2, 102, 18},
       {82, 2, 102, 18}, false, 10, 9, 4},
      {"the fill ends short of the first block", 104, 20, 20, false, 0, 1, {0, 0, 104, 20}, {2, 2, 102, 18},
       {82, 2, 102, 18}, false, 10, 9, 0},
      {"empty", 104, 20, 20, false, 0, 0, {0, 0, 104, 20}, {2, 2, 102, 18}, {82, 2, 102, 18}, false, 10, 9, 0},
      {"full", 104, 20, 20, false, 0, 100, {0, 0, 104, 20}, {2, 2, 102, 18}, {82, 2, 102, 18}, false, 10, 9, 9},
      {"the percentage takes 30 columns", 200, 20, 20, true, 15, 50, {0, 0, 170, 20}, {2, 2, 168, 18},
       {178, 2, 198, 18}, false, 10, 14, 7},
      {"the outline follows the height word", 200, 20, 12, true, 15, 50, {0, 0, 170, 12}, {2, 2, 168, 18},
       {178, 2, 198, 18}, false, 10, 14, 7},
      {"a wide text grows left over the outline", 60, 40, 40, true, 35, 100, {0, 0, 23, 40}, {2, 2, 21, 38},
       {23, 2, 58, 38}, false, 24, 1, 1},
      {"a text wider than the gauge starts at its margin", 40, 20, 20, true, 50, 100, {0, 0, 2, 20},
       {2, 2, 0, 18}, {2, 2, 38, 18}, true, 10, 0, 0},
      {"a bar one row high has no blocks", 104, 5, 5, false, 0, 100, {0, 0, 104, 5}, {2, 2, 102, 3},
       {82, 2, 102, 3}, false, 0, 0, 0},
      {"two rows make one-column blocks", 104, 6, 6, false, 0, 100, {0, 0, 104, 6}, {2, 2, 102, 4},
       {82, 2, 102, 4}, false, 1, 33, 33},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.edge);
    GaugeLayout layout;
    GaugeLayoutFor(c.width, c.height, c.outline, c.percentShown ? TRUE : FALSE, c.textWidth, c.percent,
                   &layout);
    EXPECT_TRUE(SameBox(layout.frame, c.frame)) << "frame";
    EXPECT_TRUE(SameBox(layout.bar, c.bar)) << "bar";
    EXPECT_TRUE(SameBox(layout.text, c.text)) << "text";
    EXPECT_EQ(layout.showPercent != FALSE, c.percentShown);
    EXPECT_EQ(layout.textCut != FALSE, c.textCut);
    EXPECT_EQ(layout.blockWidth, c.blockWidth);
    EXPECT_EQ(layout.blockCount, c.blockCount);
    EXPECT_EQ(layout.filledCount, c.filledCount);
  }
}

// The blocks of the 104-pixel gauge: 12 apart from 2 into the bar, the last cut at its end.
TEST(GaugeLayout, blocks_step_from_the_bar_and_the_last_is_cut) {
  GaugeLayout layout;
  GaugeLayoutFor(104, 20, 20, FALSE, 0, 50, &layout);
  ASSERT_EQ(layout.blockCount, 9);
  const Box expected[] = {{4, 2, 14, 18},  {16, 2, 26, 18}, {28, 2, 38, 18}, {40, 2, 50, 18},  {52, 2, 62, 18},
                          {64, 2, 74, 18}, {76, 2, 86, 18}, {88, 2, 98, 18}, {100, 2, 102, 18}};
  for (int i = 0; i < layout.blockCount; ++i) {
    RECT block;
    GaugeBlockRect(&layout, i, &block);
    EXPECT_TRUE(SameBox(block, expected[i])) << "block " << i;
  }
}

// What the percentage clears first: from the bar's end to the text, or the whole grown text.
TEST(GaugeLayout, cleared_between_the_bar_and_the_text) {
  GaugeLayout layout;
  GaugeLayoutFor(200, 20, 20, TRUE, 15, 50, &layout);
  EXPECT_TRUE(SameBox(layout.clear, {168, 0, 178, 20})) << "a text that fits";
  GaugeLayoutFor(60, 40, 40, TRUE, 35, 100, &layout);
  EXPECT_TRUE(SameBox(layout.clear, {21, 0, 60, 40})) << "a grown text";
}

}  // namespace
