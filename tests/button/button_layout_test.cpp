// What each state of the button draws where, as plain numbers: the edge under the picture, the
// image, the picture's rectangle (shifted by one when pressed or latched), the edge over it and
// the focus rectangle two pixels inside the picture.
#include <gtest/gtest.h>

#include "controls/button/button.h"
#include "frame/frame.h"

namespace {

struct Box {
  int left, top, right, bottom;
};

struct LayoutCase {
  const char* name;
  LONG state;
  bool focus;
  int underEdge, image;
  Box picture;
  int overEdge;
};

constexpr int kNone = BUTTON_NO_EDGE;

TEST(ButtonLayout, each_state_with_and_without_the_focus) {
  const LayoutCase cases[] = {
      {"idle", BBS_IDLE, false, BEVEL_FLAT, BUTTON_IMAGE_FACE, {0, 0, 30, 20}, kNone},
      {"idle, focused", BBS_IDLE, true, kNone, BUTTON_IMAGE_FACE, {0, 0, 30, 20}, BEVEL_RAISED},
      {"hot", BBS_HOT, false, kNone, BUTTON_IMAGE_FACE, {0, 0, 30, 20}, BEVEL_RAISED},
      {"hot, focused", BBS_HOT, true, kNone, BUTTON_IMAGE_FACE, {0, 0, 30, 20}, BEVEL_RAISED},
      {"pressed", BBS_PRESSED, false, BEVEL_FLAT, BUTTON_IMAGE_FACE, {1, 1, 30, 20}, BEVEL_SUNKEN},
      {"pressed, focused", BBS_PRESSED, true, BEVEL_FLAT, BUTTON_IMAGE_FACE, {1, 1, 30, 20},
       BEVEL_SUNKEN},
      {"disabled", BBS_DISABLED, false, kNone, BUTTON_IMAGE_DISABLED, {0, 0, 30, 20}, kNone},
      {"disabled, focused", BBS_DISABLED, true, kNone, BUTTON_IMAGE_DISABLED, {0, 0, 30, 20},
       kNone},
      {"latched", BBS_LATCHED, false, BEVEL_FLAT, BUTTON_IMAGE_HIGHLIGHT, {1, 1, 30, 20},
       BEVEL_SUNKEN},
      {"latched and hot", BBS_LATCHEDHOT, true, BEVEL_FLAT, BUTTON_IMAGE_HIGHLIGHT, {1, 1, 30, 20},
       BEVEL_SUNKEN},
      {"a state never taken", 6, true, kNone, BUTTON_IMAGE_NONE, {0, 0, 30, 20}, kNone},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    ButtonLayout layout;
    ButtonLayoutFor(30, 20, c.state, c.focus ? TRUE : FALSE, &layout);
    EXPECT_EQ(layout.client.left, 0);
    EXPECT_EQ(layout.client.top, 0);
    EXPECT_EQ(layout.client.right, 30);
    EXPECT_EQ(layout.client.bottom, 20);
    EXPECT_EQ(layout.underEdge, c.underEdge);
    EXPECT_EQ(layout.image, c.image);
    EXPECT_EQ(layout.picture.left, c.picture.left);
    EXPECT_EQ(layout.picture.top, c.picture.top);
    EXPECT_EQ(layout.picture.right, c.picture.right);
    EXPECT_EQ(layout.picture.bottom, c.picture.bottom);
    EXPECT_EQ(layout.overEdge, c.overEdge);
    EXPECT_EQ(layout.showFocus != FALSE, c.focus);
    EXPECT_EQ(layout.focusRect.left, c.picture.left + 2);
    EXPECT_EQ(layout.focusRect.top, c.picture.top + 2);
    EXPECT_EQ(layout.focusRect.right, c.picture.right - 2);
    EXPECT_EQ(layout.focusRect.bottom, c.picture.bottom - 2);
  }
}

}  // namespace
