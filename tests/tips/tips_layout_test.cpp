// A tip's size, frame and place on the screen as plain numbers: placement steps back by 8 from
// each screen edge it would cross and never leaves the screen's corner behind.
#include <gtest/gtest.h>

#include "controls/tips/tips.h"

namespace {

struct PlacementCase {
  const char* edge;
  int x, y, width, height, screenWidth, screenHeight;
  POINT at;
};

TEST(TipLayout, placement_by_cursor_tip_and_screen_size) {
  const PlacementCase cases[] = {
      {"room everywhere: 12 right, 20 below", 100, 100, 50, 20, 640, 480, {112, 120}},
      {"exactly touching the right edge", 578, 100, 50, 20, 640, 480, {590, 120}},
      {"one past the right edge steps back by 8", 579, 100, 50, 20, 640, 480, {583, 120}},
      {"exactly touching the bottom", 100, 440, 50, 20, 640, 480, {112, 460}},
      {"one past the bottom steps up by 8", 100, 441, 50, 20, 640, 480, {112, 453}},
      {"the cursor in the bottom right corner", 639, 479, 50, 20, 640, 480, {587, 459}},
      {"a smaller screen moves the same cursor", 100, 100, 50, 20, 120, 130, {64, 104}},
      {"wider than the screen: within 8 of its left", 10, 10, 700, 20, 640, 480, {6, 30}},
      {"taller than the screen: within 8 of its top", 10, 10, 50, 500, 640, 480, {22, 22}},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.edge);
    POINT at = TipPlacementFor(c.x, c.y, c.width, c.height, c.screenWidth, c.screenHeight);
    EXPECT_EQ(at.x, c.at.x);
    EXPECT_EQ(at.y, c.at.y);
  }
}

TEST(TipLayout, size_and_frame_around_the_text) {
  SIZE size = TipSizeFor(SIZE{40, 13});
  EXPECT_EQ(size.cx, 54) << "14 wider than the text";
  EXPECT_EQ(size.cy, 21) << "8 taller";
  TipFrame frame;
  TipFrameFor(size.cx, size.cy, &frame);
  EXPECT_EQ(frame.outline.left, 0);
  EXPECT_EQ(frame.outline.top, 0);
  EXPECT_EQ(frame.outline.right, 53) << "the shadow takes the last column";
  EXPECT_EQ(frame.outline.bottom, 20) << "and the last row";
  EXPECT_EQ(frame.text.x, 6);
  EXPECT_EQ(frame.text.y, 3);
}

}  // namespace
