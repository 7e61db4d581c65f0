// The month and year changer: stepping, today, what it tells its parent, and its arrows.
#include "calendar_host.h"

#include <utility>

namespace caltest {
namespace {

using hvtest::Picture;
using Sent = std::vector<std::pair<UINT, WPARAM>>;

class Changer : public CalendarHost {
 protected:
  // A changer 197 x 20 directly under the recording host, showing month index `month` of `year`.
  HWND CreateChanger(int month, int year, int y = 200) {
    HWND changer = CreateWindowExA(0, HVCALENDARCHANGER_CLASS, nullptr, WS_CHILD | WS_VISIBLE, 10,
                                   y, 197, 20, host, nullptr, library, nullptr);
    SendMessageA(changer, CLM_SETYEAR, static_cast<WPARAM>(year), 0);
    SendMessageA(changer, CLM_SETMONTH, static_cast<WPARAM>(month), 0);
    InvalidateRect(changer, nullptr, TRUE);
    StandinPump();
    Inbox().clear();
    return changer;
  }

  Sent SentToParent() const {
    Sent sent;
    for (const Received& r : Inbox()) sent.emplace_back(r.msg, r.wParam);
    return sent;
  }

  // What the changer shows when it paints now.
  Picture Look(HWND changer) const {
    InvalidateRect(changer, nullptr, TRUE);
    return Shown(changer);
  }

  // What is on the screen, painting only what is already invalid.
  Picture Shown(HWND changer) const {
    UpdateWindow(changer);
    HDC dc = GetDC(changer);
    Picture picture = hvtest::ReadPicture(dc, 0, 0, 197, 20, legend);
    ReleaseDC(changer, dc);
    return picture;
  }
};

TEST_F(Changer, StepsAndTellsItsParent) {
  struct Case {
    int month, year, x;
    Sent sent;
    int newMonth, newYear;
  } cases[] = {
      {0, 1998, 10, {{CLM_SETYEAR, 1997}, {CLM_SETMONTH, 11}}, 11, 1997},
      {11, 1997, 190, {{CLM_SETYEAR, 1998}, {CLM_SETMONTH, 0}}, 0, 1998},
      {2, 1998, 10, {{CLM_SETMONTH, 1}}, 1, 1998},
      {2, 1998, 190, {{CLM_SETMONTH, 3}}, 3, 1998},
      {2, 1998, 30, {{CLM_SETYEAR, 1997}}, 2, 1997},
      {2, 1998, 160, {{CLM_SETYEAR, 1999}}, 2, 1999},
      {2, 1998, 100, {}, 2, 1998},
      // A month index above 11 (from a host's date) steps on into January of the next year.
      {12, 1998, 190, {{CLM_SETYEAR, 1999}, {CLM_SETMONTH, 0}}, 0, 1999},
  };
  for (const Case& c : cases) {
    HWND changer = CreateChanger(c.month, c.year);
    HWND expected = CreateChanger(c.newMonth, c.newYear, 240);
    ClickAt(changer, c.x, 10);
    EXPECT_EQ(SentToParent(), c.sent) << c.month << "/" << c.year << " click at " << c.x;
    EXPECT_EQ(Look(changer), Look(expected)) << "caption after the click at " << c.x;
    DestroyWindow(changer);
    DestroyWindow(expected);
  }
}

TEST_F(Changer, NarrowChangerMakesBothSteps) {
  HWND changer = CreateWindowExA(0, HVCALENDARCHANGER_CLASS, nullptr, WS_CHILD | WS_VISIBLE, 10,
                                 200, 50, 20, host, nullptr, library, nullptr);
  StandinPump();
  Inbox().clear();
  // In a 50-pixel changer column 15 lies in the previous month and the next year areas.
  ClickAt(changer, 15, 10);
  EXPECT_EQ(SentToParent(), (Sent{{CLM_SETYEAR, 1999}, {CLM_SETMONTH, 11}, {CLM_SETYEAR, 2000}}));
}

// A parent that destroys the changer while it handles a step: the changer makes no further
// step and touches nothing of its own afterwards. In a 50-pixel changer one click makes three
// steps, so each of them can be the one that destroys it. Every changer starts on January 2000.
TEST_F(Changer, ParentDestroyingTheChangerInsideAStep) {
  struct Case {
    const char* name;
    int width, x;
    bool doubleClick;
    UINT destroyOn;
    Sent sent;
  } cases[] = {
      {"first step of a narrow changer", 50, 15, false, CLM_SETYEAR, {{CLM_SETYEAR, 1999}}},
      {"second step of a narrow changer", 50, 15, false, CLM_SETMONTH,
       {{CLM_SETYEAR, 1999}, {CLM_SETMONTH, 11}}},
      {"year of a wrapping month step", 197, 10, false, CLM_SETYEAR, {{CLM_SETYEAR, 1999}}},
      {"year step", 197, 160, false, CLM_SETYEAR, {{CLM_SETYEAR, 2001}}},
      {"month step", 197, 190, false, CLM_SETMONTH, {{CLM_SETMONTH, 1}}},
      {"today", 197, 100, true, CLM_TODAY, {{CLM_TODAY, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HWND changer = CreateWindowExA(0, HVCALENDARCHANGER_CLASS, nullptr, WS_CHILD | WS_VISIBLE, 10,
                                   200, c.width, 20, host, nullptr, library, nullptr);
    StandinPump();
    Inbox().clear();
    OnReceived() = [&](const Received& r) {
      if (r.msg == c.destroyOn && IsWindow(changer)) DestroyWindow(changer);
    };
    if (c.doubleClick)
      DoubleClickAt(changer, c.x, 10);
    else
      ClickAt(changer, c.x, 10);
    OnReceived() = nullptr;
    EXPECT_FALSE(IsWindow(changer));
    EXPECT_EQ(SentToParent(), c.sent);
    StandinCounts counts;
    StandinGetCounts(&counts);
    EXPECT_EQ(counts.heapBlocks, 0);
    EXPECT_EQ(StandinMisuseCount(), 0) << (StandinMisuseCount() ? StandinMisuse(0) : "");
  }
}

TEST_F(Changer, DoubleClickOnAnArrowStepsOnce) {
  HWND changer = CreateChanger(0, 2000);
  DoubleClickAt(changer, 190, 10);
  EXPECT_EQ(SentToParent(), (Sent{{CLM_SETMONTH, 1}}));
}

TEST_F(Changer, DoubleClickInTheMiddleGoesToToday) {
  HWND changer = CreateChanger(2, 1998);
  HWND today = CreateChanger(0, 2000, 240);
  DoubleClickAt(changer, 100, 10);
  EXPECT_EQ(SentToParent(), (Sent{{CLM_TODAY, 0}}));
  EXPECT_EQ(Look(changer), Look(today));
}

TEST_F(Changer, SetMonthDoesNotRepaint) {
  HWND changer = CreateChanger(0, 2000);
  Picture before = Look(changer);
  EXPECT_EQ(SendMessageA(changer, CLM_SETMONTH, 5, 0), 1);
  RECT update;
  EXPECT_FALSE(GetUpdateRect(changer, &update, FALSE));
  EXPECT_TRUE(Inbox().empty()) << "the changer tells nobody";
  EXPECT_EQ(Shown(changer), before);
  EXPECT_NE(Look(changer), before) << "June shows at the next paint";
}

TEST_F(Changer, OutOfRangeMonthIsNeverANameIndex) {
  HWND changer = CreateChanger(0, 2000);
  HWND yearOnly = CreateChanger(0, 2000, 240);
  SendMessageA(changer, CLM_SETMONTH, 65535, 0);
  Picture wild = Look(changer);
  SendMessageA(yearOnly, CLM_SETMONTH, 12, 0);
  EXPECT_EQ(wild, Look(yearOnly)) << "any month outside 0 to 11 shows the year alone";
}

TEST_F(Changer, YearBeforeZeroReachesTheCalendarAsSixteenBits) {
  HWND calendar = CreateCalendar();
  CalendarDate date = {};
  date.cdDay = 1;
  date.cdMonth = 1;
  date.cdYear = 0;
  SendMessageA(calendar, CLM_SETDATE, 0, reinterpret_cast<LPARAM>(&date));
  StandinPump();
  ClickAt(ChangerOf(calendar), 30, 10);
  auto notes = Notifications();
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].year, 65535);
}

TEST_F(Changer, CreationFailsWithoutStateBlock) {
  StandinFailNext(STANDIN_FAULT_HEAPALLOC, 0);
  HWND changer = CreateWindowExA(0, HVCALENDARCHANGER_CLASS, nullptr, WS_CHILD | WS_VISIBLE, 0, 0,
                                 197, 20, host, nullptr, library, nullptr);
  EXPECT_EQ(changer, nullptr);
}

}  // namespace
}  // namespace caltest

namespace caltest {
namespace {

// The single month arrows of a 197 x 20 changer: the left one in (5, 4, 15, 16), the right one
// in (182, 4, 192, 16), M = 8. Black lies on top; white shows at the base, grey below and ahead.
TEST_F(Changer, SingleArrowsAreEmbossedTriangles) {
  HWND changer = CreateChanger(0, 2000);
  hvtest::Legend arrows = legend;
  arrows['g'] = RGB(128, 128, 128);
  HDC dc = GetDC(changer);
  EXPECT_PICTURE(dc, 3, 2, arrows,
                 "LLLLLLLLLLLLLL",
                 "LLLLLLLLLLLLLL",
                 "LLLLLLLLLLLLLL",
                 "LLLLLLLLLLLLLL",
                 "LLLLLLLLXLLLLL",
                 "LLLLLLLKXLLLLL",
                 "LLLLLLKKXLLLLL",
                 "LLLLLKKKXLLLLL",
                 "LLLLKKKKXLLLLL",
                 "LLLggKKKXLLLLL",
                 "LLLLggKKXLLLLL",
                 "LLLLLggKLLLLLL",
                 "LLLLLLgLLLLLLL",
                 "LLLLLLLLLLLLLL",
                 "LLLLLLLLLLLLLL",
                 "LLLLLLLLLLLLLL",
                 "SSSSSSSSSSSSSS");
  EXPECT_PICTURE(dc, 180, 2, arrows,
                 "LLLLLLLLLLLLLL",
                 "LLLLLLLLLLLLLL",
                 "LLLLLLLLLLLLLL",
                 "LLLLLXLLLLLLLL",
                 "LLLLLXKLLLLLLL",
                 "LLLLLXKKLLLLLL",
                 "LLLLLXKKKLLLLL",
                 "LLLLLXKKKKLLLL",
                 "LLLLLXKKKKgLLL",
                 "LLLLLXKKKKgLLL",
                 "LLLLLXKKKggLLL",
                 "LLLLLXKKggLLLL",
                 "LLLLLLKggLLLLL",
                 "LLLLLLLgLLLLLL",
                 "LLLLLLLLLLLLLL",
                 "LLLLLLLLLLLLLL",
                 "SSSSSSSSSSSSSS");
  ReleaseDC(changer, dc);
}

}  // namespace
}  // namespace caltest

namespace caltest {
namespace {

// The ends of a 197 x 20 changer: a black outline (its bottom row falls outside the window), a
// white line inside its top and left, two shadow lines inside its bottom and right, and the
// caption's light fill from (2, 2) to (195, 18), which covers the inner shadow line's column
// 194 down to row 17.
TEST_F(Changer, FrameEnds) {
  HWND changer = CreateChanger(0, 2000);
  HDC dc = GetDC(changer);
  EXPECT_PICTURE(dc, 0, 0, legend,
                 "KKKKK",
                 "KXXXX",
                 "KXLLL",
                 "KXLLL",
                 "KXLLL",
                 "KXLLL",
                 "KXLLL",
                 "KXLLL",
                 "KXLLL",
                 "KXLLL",
                 "KXLLL",
                 "KXLLL",
                 "KXLLL",
                 "KXLLL",
                 "KXLLL",
                 "KXLLL",
                 "KXLLL",
                 "KXLLL",
                 "KXSSS",
                 "KSSSS");
  EXPECT_PICTURE(dc, 192, 0, legend,
                 "KKKKK",
                 "XXXSK",
                 "LLLSK",
                 "LLLSK",
                 "LLLSK",
                 "LLLSK",
                 "LLLSK",
                 "LLLSK",
                 "LLLSK",
                 "LLLSK",
                 "LLLSK",
                 "LLLSK",
                 "LLLSK",
                 "LLLSK",
                 "LLLSK",
                 "LLLSK",
                 "LLLSK",
                 "LLLSK",
                 "SSSSK",
                 "SSSSK");
  ReleaseDC(changer, dc);
}

// The caption is centred at half the fill's width from the window's left edge, x = 96, not at
// the fill's own centre, 98; its top is the fill's top.
TEST_F(Changer, CaptionCentreIsHalfTheFillWidthFromTheLeftEdge) {
  HWND changer = CreateChanger(0, 2000);
  // Black text pixels between the year arrows, columns 40 to 156 and rows 2 to 17.
  auto ink = [](HDC dc) {
    Picture mask;
    for (int y = 2; y < 18; ++y) {
      std::string line;
      for (int x = 40; x < 157; ++x) line += GetPixel(dc, x, y) == RGB(0, 0, 0) ? '#' : '.';
      mask.push_back(line);
    }
    return mask;
  };
  auto captionAt = [&ink](int x) {
    Canvas canvas(197, 20);
    HDC dc = canvas.dc();
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
    SetTextAlign(dc, TA_CENTER);
    SetBkColor(dc, RGB(255, 255, 255));
    SetTextColor(dc, RGB(0, 0, 0));
    RECT fill = {2, 2, 195, 18};
    ExtTextOutA(dc, x, 2, ETO_OPAQUE | ETO_CLIPPED, &fill, "January 2000", 12, nullptr);
    Picture mask = ink(dc);
    SelectObject(dc, oldFont);
    return mask;
  };
  HDC dc = GetDC(changer);
  Picture shown = ink(dc);
  ReleaseDC(changer, dc);
  EXPECT_EQ(shown, captionAt(96));
  EXPECT_NE(shown, captionAt(98)) << "the comparison tells the two centres apart";
}

}  // namespace
}  // namespace caltest
