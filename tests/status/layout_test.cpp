// The boxes' columns and the clock's text, as plain numbers and strings.
#include <gtest/gtest.h>

#include <string>

#include "controls/status/status.h"
#include "util/clock.h"

namespace {

struct Edges {
  int left, right;
  bool shown;
};

struct LayoutCase {
  int width;
  bool hasCount;
  Edges text, total, count, time, clock;
};

// Only the status box follows the width; at 196 with a count (116 without) its right edge
// reaches its left one, and below that it passes it, unguarded.
TEST(StatusLayout, box_edges_by_width_with_and_without_a_count) {
  const LayoutCase cases[] = {
      {400, true, {4, 208, true}, {210, 246, true}, {248, 288, true}, {290, 330, true}, {332, 395, true}},
      {400, false, {4, 288, true}, {0, 0, false}, {0, 0, false}, {290, 330, true}, {332, 395, true}},
      {196, true, {4, 4, true}, {6, 42, true}, {44, 84, true}, {86, 126, true}, {128, 191, true}},
      {150, true, {4, -42, true}, {-40, -4, true}, {-2, 38, true}, {40, 80, true}, {82, 145, true}},
      {116, false, {4, 4, true}, {0, 0, false}, {0, 0, false}, {6, 46, true}, {48, 111, true}},
      {60, false, {4, -52, true}, {0, 0, false}, {0, 0, false}, {-50, -10, true}, {-8, 55, true}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "width " << c.width << (c.hasCount ? " with" : " without")
                                    << " a count");
    StatusLayout layout;
    StatusLayoutBoxes(c.width, c.hasCount ? TRUE : FALSE, &layout);
    const Edges* expected[STATUS_BOX_KINDS] = {&c.text, &c.total, &c.count, &c.time, &c.clock};
    for (int i = 0; i < STATUS_BOX_KINDS; ++i) {
      SCOPED_TRACE(testing::Message() << "box " << i);
      const StatusBox& box = layout.box[i];
      EXPECT_EQ(box.shown != FALSE, expected[i]->shown);
      if (expected[i]->shown) {
        EXPECT_EQ(box.left, expected[i]->left);
        EXPECT_EQ(box.right, expected[i]->right);
      }
      EXPECT_EQ(box.centred != FALSE, i == STATUS_BOX_CLOCK);  // only the clock is centred
    }
  }
}

std::string Clock(int hour, int minute) {
  char text[CLOCK_TEXT_SIZE];
  FormatClockText(text, hour, minute, "AM", "PM");
  return text;
}

// Every hour of the day at minute 5, and the minutes around midnight and noon.
TEST(StatusLayout, clock_reads_twelve_hours_with_am_and_pm) {
  const char* const byHour[24] = {
      "12:05AM",
      " 1:05AM",
      " 2:05AM",
      " 3:05AM",
      " 4:05AM",
      " 5:05AM",
      " 6:05AM",
      " 7:05AM",
      " 8:05AM",
      " 9:05AM",
      "10:05AM",
      "11:05AM",
      "12:05PM",
      " 1:05PM",
      " 2:05PM",
      " 3:05PM",
      " 4:05PM",
      " 5:05PM",
      " 6:05PM",
      " 7:05PM",
      " 8:05PM",
      " 9:05PM",
      "10:05PM",
      "11:05PM",
  };
  for (int hour = 0; hour < 24; ++hour) EXPECT_EQ(Clock(hour, 5), byHour[hour]) << "hour " << hour;
  EXPECT_EQ(Clock(0, 0), "12:00AM");
  EXPECT_EQ(Clock(11, 59), "11:59AM");
  EXPECT_EQ(Clock(12, 0), "12:00PM");
  EXPECT_EQ(Clock(12, 59), "12:59PM");
  EXPECT_EQ(Clock(13, 0), " 1:00PM");
  EXPECT_EQ(Clock(23, 59), "11:59PM");
}

}  // namespace
