// What the bar shows: its sunken boxes and the fields' raised frame as maps, the box edges at
// the layout's columns, and the texts and the clock compared with the same text drawn by a
// reference call in the bar's font.
#include "status_host.h"

#include "canvas.h"

#include <set>
#include <string>
#include <vector>

namespace statustest {
namespace {

constexpr UINT kBoxFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

bool HasText(const hvtest::Picture& picture) {
  for (const std::string& row : picture)
    if (row.find('K') != std::string::npos) return true;
  return false;
}

class StatusPaint : public StatusHost {
 protected:
  // The columns of row 4 of the bar in shadow (a box's left edge) and in highlight (a box's
  // right edge), between the field's frame columns.
  void EdgesOf(HWND bar, std::vector<int>* lefts, std::vector<int>* rights) const {
    RECT client;
    GetClientRect(bar, &client);
    POINT origin = {0, 4};
    ClientToScreen(bar, &origin);
    HDC screen = GetDC(nullptr);
    for (int x = 3; x < client.right - 3; ++x) {
      COLORREF pixel = GetPixel(screen, origin.x + x, origin.y);
      if (pixel == hvtest::SchemeColor(COLOR_BTNSHADOW)) lefts->push_back(x);
      if (pixel == hvtest::SchemeColor(COLOR_BTNHIGHLIGHT)) rights->push_back(x);
    }
    ReleaseDC(nullptr, screen);
  }
  POINT BarOnScreen(HWND bar) const {
    POINT origin = {0, 0};
    ClientToScreen(bar, &origin);
    return origin;
  }
};

// A bar 130 wide without a count and with an empty status text: the status box from 4 to 18,
// then the "Time" box from 20; the field's raised frame around them all. The fill leaves
// column 17 and row 13 of the status box to the bar's background.
TEST_F(StatusPaint, sunken_boxes_inside_the_raised_frame) {
  ASSERT_EQ(height, 18);
  HWND bar = CreateBar(130);
  POINT at = BarOnScreen(bar);
  EXPECT_PICTURE(nullptr, at.x, at.y, legend,
                 "FFFFFFFFFFFFFFFFFFFFFFF",
                 "FFHHHHHHHHHHHHHHHHHHHHH",
                 "FFHFFFFFFFFFFFFFFFFFFFF",
                 "FFHFSSSSSSSSSSSSSSSFSSS",
                 "FFHFSFFFFFFFFFFFFFHFSFF",
                 "FFHFSFFFFFFFFFFFFFHFSFF",
                 "FFHFSFFFFFFFFFFFFFHFSFF",
                 "FFHFSFFFFFFFFFFFFFHFSFF",
                 "FFHFSFFFFFFFFFFFFFHFSFF",
                 "FFHFSFFFFFFFFFFFFFHFSFF",
                 "FFHFSFFFFFFFFFFFFFHFSFF",
                 "FFHFSFFFFFFFFFFFFFHFSFF",
                 "FFHFSFFFFFFFFFFFFFHFSFF",
                 "FFHFSFFFFFFFFFFFFFHFSFF",
                 "FFHFHHHHHHHHHHHHHHHFHHH",
                 "FFHFFFFFFFFFFFFFFFFFFFF",
                 "FFHSSSSSSSSSSSSSSSSSSSS",
                 "FFFFFFFFFFFFFFFFFFFFFFF");
  // The clock box's right end (column 125) and the frame's right side (column 127).
  EXPECT_PICTURE(nullptr, at.x + 120, at.y, legend,
                 "FFFFFFFFFF",
                 "HHHHHHHHFF",
                 "FFFFFFFSFF",
                 "SSSSSSFSFF",
                 "FFFFFHFSFF",
                 "FFFFFHFSFF",
                 "FFFFFHFSFF",
                 "FFFFFHFSFF",
                 "FFFFFHFSFF",
                 "FFFFFHFSFF",
                 "FFFFFHFSFF",
                 "FFFFFHFSFF",
                 "FFFFFHFSFF",
                 "FFFFFHFSFF",
                 "HHHHHHFSFF",
                 "FFFFFFFSFF",
                 "SSSSSSSSFF",
                 "FFFFFFFFFF");
}

// At 196 with a count, and at 116 without, the status box's right edge meets its left one: a
// single column, and its text shows nothing. The next box starts two columns on.
TEST_F(StatusPaint, narrow_bars_draw_the_status_box_unguarded) {
  struct Case {
    int width;
    const char* count;
  } cases[] = {{196, "7"}, {116, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    HWND bar = CreateBar(c.width);
    statusUpdateStatus(bar, "Status");
    statusUpdateCount(bar, "%s", c.count);
    InvalidateRect(bar, nullptr, TRUE);
    StandinPump();
    POINT at = BarOnScreen(bar);
    EXPECT_PICTURE(nullptr, at.x, at.y, legend,
                   "FFFFFFFFF",
                   "FFHHHHHHH",
                   "FFHFFFFFF",
                   "FFHFSFSSS",
                   "FFHFSFSFF",
                   "FFHFSFSFF",
                   "FFHFSFSFF",
                   "FFHFSFSFF",
                   "FFHFSFSFF",
                   "FFHFSFSFF",
                   "FFHFSFSFF",
                   "FFHFSFSFF",
                   "FFHFSFSFF",
                   "FFHFSFSFF",
                   "FFHFHFHHH",
                   "FFHFFFFFF",
                   "FFHSSSSSS",
                   "FFFFFFFFF");
    DestroyWindow(bar);
  }
}

TEST_F(StatusPaint, box_edges_lie_at_the_layout_columns) {
  HWND bar = CreateBar(400);
  statusUpdateCount(bar, "12");
  std::vector<int> lefts, rights;
  EdgesOf(bar, &lefts, &rights);
  EXPECT_EQ(lefts, (std::vector<int>{4, 210, 248, 290, 332}));
  EXPECT_EQ(rights, (std::vector<int>{208, 246, 288, 330, 395}));

  // Emptying the count takes the "Total" and count boxes away before the call returns.
  statusUpdateCount(bar, "");
  lefts.clear();
  rights.clear();
  EdgesOf(bar, &lefts, &rights);
  EXPECT_EQ(lefts, (std::vector<int>{4, 290, 332}));
  EXPECT_EQ(rights, (std::vector<int>{288, 330, 395}));
}

// Every text is drawn as DrawTextA draws it on one line, 2 columns into its box (the clock
// centred), cut at the box, with '&' shown as it is.
TEST_F(StatusPaint, texts_are_drawn_into_their_boxes) {
  HWND bar = CreateBar(400);
  struct Case {
    const char* status;
    const char* count;
  } cases[] = {{"Saving & closing", "42"}, {"Ready", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    statusUpdateCount(bar, "%s", c.count);
    int statusRight = c.count[0] ? 208 : 288;
    // The box's fill leaves its last text row alone: start that row clean.
    ClearText(bar, 4, statusRight);
    statusUpdateStatus(bar, "%s", c.status);
    // What the update drew before returning, against the reference drawn over it.
    hvtest::Picture shown = TextPicture(bar, 4, statusRight);
    EXPECT_TRUE(HasText(shown));
    EXPECT_EQ(shown, ReferenceText(bar, 4, statusRight, c.status, kBoxFormat, false));
    if (c.count[0]) {
      ClearText(bar, 210, 246);
      ClearText(bar, 248, 288);
      MsgTimer(bar);
      EXPECT_EQ(TextPicture(bar, 210, 246), ReferenceText(bar, 210, 246, "Total", kBoxFormat, false));
      EXPECT_EQ(TextPicture(bar, 248, 288), ReferenceText(bar, 248, 288, c.count, kBoxFormat, false));
    }
    ClearText(bar, 290, 330);
    MsgTimer(bar);
    EXPECT_EQ(TextPicture(bar, 290, 330), ReferenceText(bar, 290, 330, "Time", kBoxFormat, false));
  }
  // The '&' is no prefix: with prefix processing the same text would look otherwise.
  statusUpdateCount(bar, "");
  statusUpdateStatus(bar, "Saving & closing");
  hvtest::Picture shown = TextPicture(bar, 4, 288);
  EXPECT_NE(shown, ReferenceText(bar, 4, 288, "Saving & closing", DT_SINGLELINE | DT_VCENTER, false));
}

TEST_F(StatusPaint, a_long_text_is_cut_at_its_box_without_ellipsis) {
  HWND bar = CreateBar(200);  // the status box runs from 4 to 88
  const char* text = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";
  statusUpdateStatus(bar, text);
  hvtest::Picture shown = TextPicture(bar, 4, 88);
  EXPECT_EQ(shown, ReferenceText(bar, 4, 88, text, kBoxFormat, false));
  EXPECT_NE(shown, ReferenceText(bar, 4, 88, text, kBoxFormat | DT_END_ELLIPSIS, false));
  // The glyphs run up to the text rectangle's last column and stop there.
  bool reachesEnd = false;
  for (const std::string& row : shown) reachesEnd |= row.find('K', row.size() - 4) != std::string::npos;
  EXPECT_TRUE(reachesEnd);
  POINT at = BarOnScreen(bar);
  HDC screen = GetDC(nullptr);
  for (int y = 4; y < height - 4; ++y) {
    EXPECT_NE(GetPixel(screen, at.x + 87, at.y + y), RGB(0, 0, 0)) << "row " << y;
  }
  ReleaseDC(nullptr, screen);
}

// The clock shows the local time of the moment MsgTimer runs, centred in its box; the host's
// call redraws it at once.
TEST_F(StatusPaint, clock_follows_the_local_time) {
  struct Case {
    WORD hour, minute;
    const char* clock;
  } cases[] = {{0, 0, "12:00AM"}, {9, 5, " 9:05AM"}, {11, 59, "11:59AM"}, {12, 0, "12:00PM"}, {12, 59, "12:59PM"}, {13, 0, " 1:00PM"}, {22, 5, "10:05PM"}, {23, 5, "11:05PM"}};
  HWND bar = CreateBar(400);
  std::set<hvtest::Picture> seen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clock);
    SYSTEMTIME moment = {2001, 6, 5, 12, c.hour, c.minute, 30, 0};
    StandinUseVirtualTime(&moment);
    ClearText(bar, 332, 395);
    MsgTimer(bar);
    hvtest::Picture shown = TextPicture(bar, 332, 395);
    EXPECT_TRUE(HasText(shown));
    EXPECT_EQ(shown, ReferenceText(bar, 332, 395, c.clock, kBoxFormat | DT_CENTER, true));
    seen.insert(shown);
  }
  EXPECT_EQ(seen.size(), sizeof cases / sizeof cases[0]);

  // A repaint of the bar reads the clock again too.
  SYSTEMTIME later = {2001, 6, 5, 12, 16, 20, 0, 0};
  StandinUseVirtualTime(&later);
  InvalidateRect(bar, nullptr, TRUE);
  StandinPump();
  hvtest::Picture shown = TextPicture(bar, 332, 395);
  EXPECT_EQ(shown, ReferenceText(bar, 332, 395, " 4:20PM", kBoxFormat | DT_CENTER, true));
}

// The frame alone, drawn into a DC of the test's own, and the DC's state afterwards.
TEST_F(StatusPaint, field_frame_is_one_raised_pixel) {
  HWND field = CreateWindowExA(0, HV_STEXT_CLASS, "", WS_CHILD | WS_VISIBLE, 20, 50, 6, 4, host,
                               nullptr, module, nullptr);
  ASSERT_NE(field, nullptr);
  StandinPump();
  // On the screen: the field erases nothing, so the host's background (W) shows inside.
  EXPECT_PICTURE(nullptr, kLeft + 19, kTop + 49, legend,
                 "WWWWWWWW",
                 "WHHHHHHW",
                 "WHWWWWSW",
                 "WHWWWWSW",
                 "WHSSSSSW",
                 "WWWWWWWW");

  hvtest::Canvas canvas(8, 6);
  canvas.fill(RGB(255, 255, 255));
  HDC dc = canvas.dc();
  HGDIOBJ brush = GetCurrentObject(dc, OBJ_BRUSH);
  HGDIOBJ font = GetCurrentObject(dc, OBJ_FONT);
  PaintText(field, dc);
  EXPECT_PICTURE(dc, 0, 0, legend,
                 "HHHHHHXX",
                 "HXXXXSXX",
                 "HXXXXSXX",
                 "HSSSSSXX",
                 "XXXXXXXX",
                 "XXXXXXXX");
  EXPECT_EQ(GetBkColor(dc), hvtest::SchemeColor(COLOR_BTNFACE));
  EXPECT_EQ(GetTextColor(dc), hvtest::SchemeColor(COLOR_BTNTEXT));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
  EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
  DestroyWindow(field);
}

// The host passes WM_SYSCOLORCHANGE on; the field's frame, drawn with the library's brushes,
// then shows the new colours.
TEST_F(StatusPaint, syscolor_change_repaints_the_frame_in_the_new_colours) {
  HWND bar = CreateBar(130);
  INT indexes[2] = {COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
  COLORREF colours[2] = {RGB(250, 10, 10), RGB(10, 10, 250)};
  SetSysColors(2, indexes, colours);
  StandinPump();
  hvtest::Legend changed = legend;
  changed['H'] = colours[0];
  changed['S'] = colours[1];
  POINT at = BarOnScreen(bar);
  EXPECT_PICTURE(nullptr, at.x, at.y, changed,
                 "FFFFFF",
                 "FFHHHH",
                 "FFHFFF",
                 "FFHFSS",
                 "FFHFSF");
  EXPECT_PICTURE(nullptr, at.x + 124, at.y + height - 4, changed,
                 "HHFSFF",
                 "FFFSFF",
                 "SSSSFF",
                 "FFFFFF");
}

// A box pen that cannot be made loses its own two sides and nothing else: the other sides are
// drawn in their colour, no line falls in a wrong one, and no pen is left selected or alive.
// The bar is painted red first, so that what MsgTimer leaves out shows; the status box runs
// from column 4 to 18, the "Time" box starts at 20.
TEST_F(StatusPaint, a_box_pen_that_cannot_be_made_loses_only_its_own_sides) {
  struct Case {
    const char* refused;
    int skip;  // pens and brushes made in MsgTimer before the refused one
    hvtest::Picture picture;
  } cases[] = {
      {"highlight", 0,
       {"RRRRRRRRRRRRRRRRRRRRRRR",
        "RRRRRRRRRRRRRRRRRRRRRRR",
        "RRRRRRRRRRRRRRRRRRRRRRR",
        "RRRRSSSSSSSSSSSSSSSRSSS",
        "RRRRSFFFFFFFFFFFFRRRSFF",
        "RRRRSFFFFFFFFFFFFRRRSFF",
        "RRRRSFFFFFFFFFFFFRRRSFF",
        "RRRRSFFFFFFFFFFFFRRRSFF",
        "RRRRSFFFFFFFFFFFFRRRSFF",
        "RRRRSFFFFFFFFFFFFRRRSFF",
        "RRRRSFFFFFFFFFFFFRRRSFF",
        "RRRRSFFFFFFFFFFFFRRRSFF",
        "RRRRSFFFFFFFFFFFFRRRSFF",
        "RRRRSRRRRRRRRRRRRRRRSRR",
        "RRRRRRRRRRRRRRRRRRRRHHH",
        "RRRRRRRRRRRRRRRRRRRRRRR"}},
      {"shadow", 1,
       {"RRRRRRRRRRRRRRRRRRRRRRR",
        "RRRRRRRRRRRRRRRRRRRRRRR",
        "RRRRRRRRRRRRRRRRRRRRRRR",
        "RRRRRRRRRRRRRRRRRRRRSSS",
        "RRRRRFFFFFFFFFFFFRHRSFF",
        "RRRRRFFFFFFFFFFFFRHRSFF",
        "RRRRRFFFFFFFFFFFFRHRSFF",
        "RRRRRFFFFFFFFFFFFRHRSFF",
        "RRRRRFFFFFFFFFFFFRHRSFF",
        "RRRRRFFFFFFFFFFFFRHRSFF",
        "RRRRRFFFFFFFFFFFFRHRSFF",
        "RRRRRFFFFFFFFFFFFRHRSFF",
        "RRRRRFFFFFFFFFFFFRHRSFF",
        "RRRRRRRRRRRRRRRRRRHRSRR",
        "RRRRHHHHHHHHHHHHHHHRHHH",
        "RRRRRRRRRRRRRRRRRRRRRRR"}},
  };
  hvtest::Legend withRed = legend;
  withRed['R'] = hvtest::kRed;
  HWND bar = CreateBar(130);
  ASSERT_EQ(height, 18);
  POINT at = BarOnScreen(bar);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refused);
    HDC dc = GetDC(bar);
    HBRUSH red = CreateSolidBrush(hvtest::kRed);
    RECT client;
    GetClientRect(bar, &client);
    FillRect(dc, &client, red);
    DeleteObject(red);
    ReleaseDC(bar, dc);
    StandinCounts before, after;
    StandinGetCounts(&before);
    StandinFailNext(STANDIN_FAULT_GDIOBJECT, c.skip);
    EXPECT_EQ(MsgTimer(bar), 0);
    EXPECT_FALSE(StandinFaultPending());
    StandinGetCounts(&after);
    EXPECT_EQ(after.pens, before.pens);
    EXPECT_PICTURE(nullptr, at.x, at.y, withRed, c.picture);
    EXPECT_EQ(StandinMisuseCount(), 0) << (StandinMisuseCount() ? StandinMisuse(0) : "");
  }
  DestroyWindow(bar);
}

}  // namespace
}  // namespace statustest
