// The bitmap button's pictures read back from the screen: the edge and image of each state,
// the one-pixel shift, the focus rectangle, the key colour as button face and as highlight,
// and what a button without images, or without a state block, paints.
#include "button_host.h"

#include <string>

namespace buttontest {
namespace {

class ButtonPaint : public ButtonTest {
 protected:
  // Brings the button into a state the way a host or user would, and pumps.
  void Reach(HWND button, LONG state) {
    switch (state) {
      case 1: MoveOnto(button); break;
      case 2: SendMessageA(button, WM_KEYDOWN, VK_SPACE, 0); break;
      case 3: SendMessageA(button, BBM_SETENABLED, 0, 0); break;
      case 4: SendMessageA(button, BBM_SETLATCH, 1, 0); break;
      case 5:
        MoveOnto(button);
        SendMessageA(button, BBM_SETLATCH, 1, 0);
        Press();
        break;
    }
    StandinPump();
    ASSERT_EQ(State(button), state);
  }
};

// The picture as drawn 1:1, its key colour exchanged for the button face.
const hvtest::Picture kFacePicture = {
    "FFFFFFFF",
    "FrFrrrrF",
    "FrpprrrF",
    "FrrrrHrF",
    "FrrrrrrF",
    "FFFFFFFF",
};

TEST_F(ButtonPaint, each_state_draws_its_edge_and_image) {
  // The pictures keep one map row a line.
  // clang-format off
  struct Case {
    const char* name;
    LONG state;
    WORD bitmap;
    hvtest::Picture expected;
  } cases[] = {
      // The flat frame lies under the picture, which covers it whole.
      {"idle", 0, kFaceBitmap, kFacePicture},
      {"hot: raised over the picture", 1, kFaceBitmap,
       {"HHHHHHHS",
        "HrFrrrrS",
        "HrpprrrS",
        "HrrrrHrS",
        "HrrrrrrS",
        "HSSSSSSS"}},
      // The shape and its copy one pixel up and left in shadow, the shape's lower right edges
      // in highlight, on button face; no edge.
      {"disabled: the embossed image alone", 3, kFaceBitmap,
       {"SFSSSSFF",
        "SSSSSSHF",
        "SSSSSSHF",
        "SSSSSSHF",
        "FHHHHHHF",
        "FFFFFFFF"}},
      // Flat frame, the picture one pixel down and right, sunken over it: the key pixel inside
      // shows button face, the face pixel the key colour.
      {"pressed: shifted and sunken", 2, kShiftedBitmap,
       {"FFFFFFFF",
        "FSSSSSSH",
        "FSrFprrH",
        "FSrrrHrH",
        "FSrrrrrH",
        "FSHHHHHH"}},
      // The same on the highlight image: the key pixel shows highlight, the face pixel stays,
      // the highlight pixel becomes the key colour.
      {"latched: shifted and sunken on highlight", 4, kShiftedBitmap,
       {"FFFFFFFF",
        "FSSSSSSH",
        "FSrHFrrH",
        "FSrrrprH",
        "FSrrrrrH",
        "FSHHHHHH"}},
      {"latched-hot: as latched", 5, kShiftedBitmap,
       {"FFFFFFFF",
        "FSSSSSSH",
        "FSrHFrrH",
        "FSrrrprH",
        "FSrrrrrH",
        "FSHHHHHH"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND button = MakeButton(8, 6, c.bitmap);
    Reach(button, c.state);
    EXPECT_TRUE(Shows(button, c.expected));
    Release();
    DestroyWindow(button);
    MoveOff();
    StandinAdvanceTime(2000);
  }
}

// With the focus the button draws a dotted rectangle two pixels inside the picture's
// rectangle: drawn once more by a host at that place, it is gone and the focus-less picture
// remains.
TEST_F(ButtonPaint, focus_rectangle_two_pixels_inside_the_picture) {
  const hvtest::Picture raised = {
      "HHHHHHHS",
      "HrFrrrrS",
      "HrpprrrS",
      "HrrrrHrS",
      "HrrrrrrS",
      "HSSSSSSS",
  };
  const hvtest::Picture pressed = {
      "FFFFFFFF",
      "FSSSSSSH",
      "FSrFprrH",
      "FSrrrHrH",
      "FSrrrrrH",
      "FSHHHHHH",
  };
  struct Case {
    const char* name;
    bool press;
    WORD bitmap;
    RECT focus;
    const hvtest::Picture* without;
  } cases[] = {
      {"focused: raised, like hot", false, kFaceBitmap, {2, 2, 6, 4}, &raised},
      {"focused and pressed: in the shifted rectangle", true, kShiftedBitmap, {3, 3, 6, 4}, &pressed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND button = MakeButton(8, 6, c.bitmap);
    SetFocus(button);
    if (c.press) Key(VK_SPACE, false);
    EXPECT_FALSE(Shows(button, *c.without)) << "the focus rectangle must show";
    HDC dc = GetDC(button);
    EXPECT_TRUE(DrawFocusRect(dc, &c.focus));
    ReleaseDC(button, dc);
    EXPECT_TRUE(hvtest::PictureMatches(nullptr, kLeft + kButtonX, kTop + kButtonY, ButtonLegend(),
                                       *c.without));
    Key(VK_SPACE, true);
    SetFocus(parent);
    DestroyWindow(button);
  }
}

// Before BBM_SETIMAGES, or with a number that cannot be loaded, only the edges show, and the
// parent's painting beneath stays.
TEST_F(ButtonPaint, without_images_only_the_edges_show) {
  for (int bitmap : {-1, 999, 0}) {  // -1: no BBM_SETIMAGES at all
    SCOPED_TRACE(bitmap);
    HWND button = MakeButton(8, 6);
    if (bitmap >= 0) SetImages(button, static_cast<WORD>(bitmap));
    EXPECT_TRUE(Shows(button, {"FFFFFFFF",
                               "F......F",
                               "F......F",
                               "F......F",
                               "F......F",
                               "FFFFFFFF"}));
    MoveOnto(button);
    EXPECT_TRUE(Shows(button, {"HHHHHHHS",
                               "H......S",
                               "H......S",
                               "H......S",
                               "H......S",
                               "HSSSSSSS"}));
    MoveOff();
    DestroyWindow(button);
  }
}

// Each state stretches the picture over its rectangle: a picture twice as small fills the
// button with every pixel doubled.
TEST_F(ButtonPaint, picture_stretches_over_the_client_area) {
  HWND button = MakeButton(16, 12, kFaceBitmap);
  StandinPump();
  hvtest::Picture doubled;
  for (const std::string& row : kFacePicture) {
    std::string wide;
    for (char c : row) wide += std::string(2, c);
    doubled.push_back(wide);
    doubled.push_back(wide);
  }
  EXPECT_TRUE(Shows(button, doubled));
  DestroyWindow(button);
}

// The images are made in the colours of the moment BBM_SETIMAGES arrives, three of them, and
// they go with the window; a second BBM_SETIMAGES replaces them, and one without a record
// changes nothing.
TEST_F(ButtonPaint, images_are_owned_replaced_and_deleted_with_the_window) {
  StandinCounts before;
  StandinGetCounts(&before);
  HWND button = MakeButton(8, 6, kFaceBitmap);
  StandinCounts counts;
  StandinGetCounts(&counts);
  EXPECT_EQ(counts.bitmaps - before.bitmaps, 3);
  SetImages(button, kFaceBitmap);
  StandinGetCounts(&counts);
  EXPECT_EQ(counts.bitmaps - before.bitmaps, 3);
  EXPECT_EQ(SendMessageA(button, BBM_SETIMAGES, 0, 0), 0);
  StandinGetCounts(&counts);
  EXPECT_EQ(counts.bitmaps - before.bitmaps, 3);
  EXPECT_TRUE(Shows(button, kFacePicture)) << "the images stay after a null record";

  // Later colours do not reach the images already made.
  INT index = COLOR_BTNFACE;
  COLORREF other = hvtest::SchemeColor(COLOR_INFOBK);
  SetSysColors(1, &index, &other);
  InvalidateRect(button, nullptr, FALSE);
  EXPECT_TRUE(Shows(button, kFacePicture)) << "in the face colour of BBM_SETIMAGES";
  DestroyWindow(button);
  StandinGetCounts(&counts);
  EXPECT_EQ(counts.bitmaps, before.bitmaps);
}

// A button whose block could not be had is still made; it ignores every message, paints
// nothing and still validates its area.
TEST_F(ButtonPaint, without_a_state_block_nothing_happens) {
  StandinFailNext(STANDIN_FAULT_GLOBALALLOC, 0);
  HWND button = MakeButton(8, 6, kFaceBitmap);
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(StandinFaultPending());
  EXPECT_EQ(GetWindowLongA(button, 0), 0);
  StandinCounts counts;
  StandinGetCounts(&counts);
  EXPECT_EQ(counts.bitmaps, 0);
  EXPECT_TRUE(Shows(button, {"........", "........", "........", "........", "........",
                             "........"}));
  EXPECT_FALSE(GetUpdateRect(button, nullptr, FALSE));
  MoveOnto(button);
  EXPECT_EQ(GetCapture(), nullptr);
  Press();
  Release();
  SetFocus(button);
  Key(VK_SPACE, false);
  Key(VK_SPACE, true);
  EXPECT_TRUE(commands.empty());
  DestroyWindow(button);
}

}  // namespace
}  // namespace buttontest
