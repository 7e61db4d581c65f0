// Where the time display's texts go, as plain numbers: the split at two thirds, the time
// centred above it, the date centred with its bottom 10 pixels above the window's.
#include <gtest/gtest.h>

#include "controls/timedisplay/timedisplay.h"

namespace {

struct LayoutCase {
  const char* edge;
  int width, height;
  SIZE time, date;
  int split;
  POINT timeAt, dateAt;
};

TEST(TimeDisplayLayout, texts_by_window_and_text_size) {
  const LayoutCase cases[] = {
      {"a 30-pixel window splits at 20", 100, 30, {40, 10}, {60, 8}, 20, {30, 5}, {20, 12}},
      {"the split drops its fraction", 100, 31, {40, 10}, {60, 8}, 20, {30, 5}, {20, 13}},
      {"odd spare columns round towards zero", 101, 60, {40, 11}, {61, 9}, 40, {30, 14}, {20, 41}},
      {"a wide time starts left of the window", 50, 60, {71, 36}, {30, 16}, 40, {-10, 2}, {10, 34}},
      {"a tall time starts above it", 120, 30, {80, 36}, {60, 16}, 20, {20, -8}, {30, 4}},
      {"a tall date rises above the split", 120, 30, {80, 10}, {60, 25}, 20, {20, 5}, {30, -5}},
      {"an empty window", 0, 0, {40, 10}, {60, 8}, 0, {-20, -5}, {-30, -18}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.edge);
    TimeDisplayLayout layout;
    TimeDisplayLayoutFor(c.width, c.height, c.time, c.date, &layout);
    EXPECT_EQ(layout.client.left, 0);
    EXPECT_EQ(layout.client.top, 0);
    EXPECT_EQ(layout.client.right, c.width);
    EXPECT_EQ(layout.client.bottom, c.height);
    EXPECT_EQ(layout.upper.left, 0);
    EXPECT_EQ(layout.upper.top, 0);
    EXPECT_EQ(layout.upper.right, c.width);
    EXPECT_EQ(layout.upper.bottom, c.split);
    EXPECT_EQ(layout.timeText.x, c.timeAt.x);
    EXPECT_EQ(layout.timeText.y, c.timeAt.y);
    EXPECT_EQ(layout.dateText.x, c.dateAt.x);
    EXPECT_EQ(layout.dateText.y, c.dateAt.y);
  }
}

}  // namespace
