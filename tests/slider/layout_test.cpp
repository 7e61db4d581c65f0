// The column slider's layout as plain numbers: percent against pixels with their 16-bit
// reductions, the divider zones and column spans the pointer hits, the drag step, and where a
// column and its text go.
#include <gtest/gtest.h>

#include <hvctrl32.h>

#include <vector>

#include "controls/slider/slider.h"
#include "desktop_test.h"

namespace {

class SliderLayout : public hvtest::DesktopTest {};

std::vector<HeaderColumn> Columns(std::vector<LONG> positions) {
  std::vector<HeaderColumn> columns;
  for (LONG p : positions) columns.push_back(HeaderColumn{p, 0, nullptr});
  return columns;
}

std::vector<LONG> PositionsOf(const std::vector<HeaderColumn>& columns) {
  std::vector<LONG> out;
  for (const HeaderColumn& c : columns) out.push_back(c.position);
  return out;
}

TEST_F(SliderLayout, pixel_places_truncate_toward_zero_and_keep_16_bits) {
  struct Case {
    int width;
    LONG position;
    int pixel;
  } cases[] = {
      {300, 0, 0},
      {300, 33, 99},
      {300, 66, 198},
      {300, 100, 300},
      {1000, 9029, 24754},   // 90290 reduced to 16 bits
      {300, -10, 65506},     // -30: a negative place lands high
      {50000, 50000, 7192},  // the product wraps negative; the quotient truncates
      {7, 50, 3},
      {0, 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.position);
    EXPECT_EQ(SliderPixel(c.width, c.position), c.pixel);
  }
}

TEST_F(SliderLayout, pointer_positions_count_x_plus_one_and_keep_16_bits) {
  struct Case {
    int width, pointerX, position;
  } cases[] = {
      {300, 150, 50}, {300, 1, 0}, {300, 300, 100}, {7, 4, 57}, {3, 65536, 21845},  // 2184533 reduced to 16 bits
      {0, 10, 0},                                                                   // no width: nothing to point at
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " at " << c.pointerX);
    EXPECT_EQ(SliderPositionAt(c.width, c.pointerX), c.position);
  }
}

// Three columns over 300 pixels: dividers at 99 and 198, each hit two pixels either side; the
// pointer's x is compared plus one. Column 0's left edge is no divider.
TEST_F(SliderLayout, divider_zones_are_five_pixels_wide) {
  std::vector<HeaderColumn> columns = Columns({0, 33, 66});
  struct Case {
    int x, divider;
  } cases[] = {{0, 0}, {1, 0}, {95, 0}, {96, 1}, {98, 1}, {100, 1}, {101, 0}, {194, 0}, {195, 2}, {199, 2}, {200, 0}, {299, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x " << c.x);
    EXPECT_EQ(SliderDividerAt(columns.data(), 3, 300, c.x + 1, SLIDER_FROM_LEFT), c.divider);
    EXPECT_EQ(SliderDividerAt(columns.data(), 3, 300, c.x + 1, SLIDER_FROM_RIGHT), c.divider);
  }
  EXPECT_EQ(SliderDividerAt(columns.data(), 3, 0, 1, SLIDER_FROM_LEFT), 0);
  // Zones that overlap: the pointer shape asks from the left, a press from the right.
  std::vector<HeaderColumn> close = Columns({0, 33, 34});  // 99 and 102
  EXPECT_EQ(SliderDividerAt(close.data(), 3, 300, 101, SLIDER_FROM_LEFT), 1);
  EXPECT_EQ(SliderDividerAt(close.data(), 3, 300, 101, SLIDER_FROM_RIGHT), 2);
}

TEST_F(SliderLayout, column_spans_widen_by_two_and_the_right_one_wins) {
  std::vector<HeaderColumn> columns = Columns({0, 33, 66});
  struct Case {
    int pointerX, column;
  } cases[] = {{-2, 1}, {-3, 0}, {1, 1}, {96, 1}, {97, 2}, {101, 2}, {150, 2}, {196, 3}, {200, 3}, {302, 3}, {303, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "X " << c.pointerX);
    EXPECT_EQ(SliderColumnAt(columns.data(), 3, 300, c.pointerX), c.column);
  }
  EXPECT_EQ(SliderColumnAt(columns.data(), 3, 0, 1), 0);  // no width: nothing to hit
}

TEST_F(SliderLayout, drag_steps_stop_on_neighbours_and_push_the_rest) {
  struct Case {
    const char* name;
    int divider, target;
    BOOL single;
    std::vector<LONG> after;
    BOOL moved;
  } cases[] = {
      {"right, the rest follow", 1, 50, FALSE, {0, 50, 83}, TRUE},
      {"right, alone", 1, 50, TRUE, {0, 50, 66}, TRUE},
      {"to the left end, the rest follow", 1, 0, FALSE, {0, 0, 33}, TRUE},
      {"to the left end, alone", 1, 0, TRUE, {0, 0, 66}, TRUE},
      {"alone past the next divider stops on it", 1, 90, TRUE, {0, 66, 66}, TRUE},
      {"the rest pushed past 100", 1, 90, FALSE, {0, 90, 123}, TRUE},
      {"last divider to the right end", 2, 100, FALSE, {0, 33, 100}, TRUE},
      {"last divider alone has no next one", 2, 100, TRUE, {0, 33, 100}, TRUE},
      {"left past the previous divider stops on it", 2, 20, FALSE, {0, 33, 33}, TRUE},
      {"no change", 1, 33, FALSE, {0, 33, 66}, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<HeaderColumn> columns = Columns({0, 33, 66});
    EXPECT_EQ(SliderDragStep(columns.data(), 3, c.divider, c.target, c.single), c.moved);
    EXPECT_EQ(PositionsOf(columns), c.after);
  }
}

TEST_F(SliderLayout, column_rectangles_end_three_pixels_before_the_next_column) {
  std::vector<HeaderColumn> columns = Columns({0, 33, 120});
  RECT rc;
  SliderColumnRect(columns.data(), 3, 0, 300, 20, &rc);
  EXPECT_EQ(rc.left, 0);
  EXPECT_EQ(rc.right, 96);
  EXPECT_EQ(rc.top, 2);
  EXPECT_EQ(rc.bottom, 18);
  SliderColumnRect(columns.data(), 3, 1, 300, 20, &rc);
  EXPECT_EQ(rc.right, 357);  // the next column at 120 lies beyond the window
  SliderColumnRect(columns.data(), 3, 2, 300, 20, &rc);
  EXPECT_EQ(rc.left, 360);
  EXPECT_EQ(rc.right, 297);  // the last column runs to the width
}

TEST_F(SliderLayout, text_offsets_by_alignment_never_go_negative) {
  struct Case {
    int columnWidth;
    WORD textWidth, alignment;
    int offset;
  } cases[] = {
      {50, 20, SLA_LEFT, 4},
      {50, 20, SLA_RIGHT, 26},
      {50, 20, SLA_CENTER, 14},
      {51, 20, SLA_CENTER, 14},
      {50, 20, 7, 4},  // an unknown alignment is left
      {30, 40, SLA_RIGHT, 0},
      {30, 40, SLA_CENTER, 0},
      {30, 40, SLA_LEFT, 4},
      {0, 0, SLA_CENTER, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.columnWidth << " " << c.textWidth << " " << c.alignment);
    EXPECT_EQ(SliderTextOffset(c.columnWidth, c.textWidth, c.alignment), c.offset);
  }
}

}  // namespace
