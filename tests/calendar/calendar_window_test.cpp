// The month calendar as a host sees it: layout, grids, clicks, messages and notifications.
#include "calendar_host.h"

#include <cstring>

namespace caltest {
namespace {

using hvtest::Picture;

CalendarDate MakeDate(int day, int month, int year) {
  CalendarDate d = {};
  d.cdDay = day;
  d.cdMonth = month;
  d.cdYear = year;
  return d;
}

class CalendarWindow : public CalendarHost {
 protected:
  // The text pixels of `cell` of the calendar, '#' where the colour of system colour `index`
  // shows.
  static Picture DrawnText(HWND calendar, const RECT& cell, int index = COLOR_BTNTEXT) {
    HDC dc = GetDC(calendar);
    COLORREF text = hvtest::SchemeColor(index);
    Picture mask;
    for (int y = cell.top; y < cell.bottom; ++y) {
      std::string line;
      for (int x = cell.left; x < cell.right; ++x) line += GetPixel(dc, x, y) == text ? '#' : '.';
      mask.push_back(line);
    }
    ReleaseDC(calendar, dc);
    return mask;
  }

  // How Arial of `points` at `weight` draws `text` in a cell of that size, placed as the
  // calendar places it: centred one pixel right of the middle, its top `lift` pixels above it.
  static Picture ArialText(int points, int weight, const char* text, int lift, int width,
                           int height) {
    Canvas canvas(width, height);
    HDC dc = canvas.dc();
    LOGFONTA lf = {};
    lf.lfHeight = MulDiv(-points, GetDeviceCaps(dc, LOGPIXELSY), 72);
    lf.lfWeight = weight;
    lf.lfOutPrecision = OUT_STRING_PRECIS;
    lf.lfClipPrecision = CLIP_STROKE_PRECIS;
    lf.lfQuality = DRAFT_QUALITY;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    lstrcpyA(lf.lfFaceName, "Arial");
    HFONT font = CreateFontIndirectA(&lf);
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetTextAlign(dc, TA_CENTER | TA_TOP);
    SetBkColor(dc, RGB(255, 255, 255));
    SetTextColor(dc, RGB(0, 0, 0));
    RECT rc = {0, 0, width, height};
    ExtTextOutA(dc, width / 2 + 1, height / 2 - lift, ETO_OPAQUE | ETO_CLIPPED, &rc, text,
                static_cast<UINT>(lstrlenA(text)), nullptr);
    Picture mask;
    for (int y = 0; y < height; ++y) {
      std::string line;
      for (int x = 0; x < width; ++x) line += GetPixel(dc, x, y) == RGB(0, 0, 0) ? '#' : '.';
      mask.push_back(line);
    }
    SelectObject(dc, oldFont);
    DeleteObject(font);
    return mask;
  }
};

// Created 200 x 160, the base size is (160 + 20) / 18 = 10: the days are drawn in 11-point
// Arial. The two fonts are made once, at creation: a resize to a height whose base size would
// be 15 still draws the days in 11 points.
TEST_F(CalendarWindow, DayFontIsSizedFromTheHeightAtCreation) {
  StandinCounts before;
  StandinGetCounts(&before);
  HWND calendar = CreateCalendar();
  StandinCounts created;
  StandinGetCounts(&created);
  EXPECT_EQ(created.fonts - before.fonts, 2) << "the day font and the head font";

  // Position 10, row 2 column 2: 4 January 2000, in a 28 x 20 cell.
  RECT cell = {4 + 2 * 28, 20 + 2 * 20, 4 + 3 * 28, 20 + 3 * 20};
  Picture drawn = DrawnText(calendar, cell);
  EXPECT_EQ(drawn, ArialText(11, 400, " 4", 8, 28, 20));
  EXPECT_NE(drawn, ArialText(10, 400, " 4", 8, 28, 20)) << "the comparison tells sizes apart";
  EXPECT_NE(drawn, ArialText(12, 400, " 4", 8, 28, 20)) << "the comparison tells sizes apart";

  // 200 x 250: cells of (250 - 20) / 7 = 32 rows.
  MoveWindow(calendar, 10, 10, 200, 250, TRUE);
  StandinPump();
  StandinCounts resized;
  StandinGetCounts(&resized);
  EXPECT_EQ(resized.fonts, created.fonts);
  RECT tall = {4 + 2 * 28, 20 + 2 * 32, 4 + 3 * 28, 20 + 3 * 32};
  EXPECT_EQ(DrawnText(calendar, tall), ArialText(11, 400, " 4", 8, 28, 32));
}

// The weekday heads and the selected day are in the head font, 12-point Arial at weight 600;
// the heads stand 6 pixels above the middle of their cells, the day numbers 8.
TEST_F(CalendarWindow, HeadsAndSelectedDayInTheHeadFont) {
  HWND calendar = CreateCalendar();
  RECT monday = {4 + 28, 20, 4 + 2 * 28, 40};
  Picture head = DrawnText(calendar, monday);
  EXPECT_EQ(head, ArialText(12, 600, "Mo", 6, 28, 20));
  EXPECT_NE(head, ArialText(12, 600, "Mo", 8, 28, 20)) << "the comparison tells places apart";
  EXPECT_NE(head, ArialText(12, 400, "Mo", 6, 28, 20)) << "the comparison tells weights apart";

  // 15 January 2000 is selected: position 21, row 3 column 6.
  RECT fifteenth = {4 + 6 * 28, 20 + 3 * 20, 4 + 7 * 28, 20 + 4 * 20};
  fifteenth.right -= 6;  // the frame covers the last column's right edge
  Picture selected = DrawnText(calendar, fifteenth, COLOR_HIGHLIGHTTEXT);
  Picture expected = ArialText(12, 600, "15", 8, 28, 20);
  for (std::string& line : expected) line.resize(22);
  EXPECT_EQ(selected, expected);
}

TEST_F(CalendarWindow, LaysOutCellsAndChangerFor200By160) {
  HWND calendar = CreateCalendar();
  ASSERT_NE(calendar, nullptr);
  HWND changer = ChangerOf(calendar);
  ASSERT_NE(changer, nullptr);
  RECT changerRect;
  GetWindowRect(changer, &changerRect);
  MapWindowPoints(nullptr, calendar, reinterpret_cast<POINT*>(&changerRect), 2);
  EXPECT_EQ(changerRect.left, 1);
  EXPECT_EQ(changerRect.top, 1);
  EXPECT_EQ(changerRect.right - changerRect.left, 197);
  EXPECT_EQ(changerRect.bottom - changerRect.top, 20);

  // 15 January 2000 is selected: position 21, the Saturday column of the third week row.
  // Row 81 of its cell lies above the text; the frame covers columns 195 to 198.
  HDC dc = GetDC(calendar);
  EXPECT_PICTURE(dc, 171, 81, legend, "W" + std::string(23, 'I') + "HHFHI");
  ReleaseDC(calendar, dc);
}

TEST_F(CalendarWindow, GridOfJanuary2000) {
  HWND calendar = CreateCalendar();
  EXPECT_EQ(GridMap(calendar), (Picture{
                                   "ggggggd",
                                   "ddddddd",
                                   "ddddddS",
                                   "ddddddd",
                                   "ddddddd",
                                   "ddggggg",
                               }));
  // The leading cells show 26 to 31 (December's last days), the trailing ones 1 to 5.
  for (int day = 26; day <= 31; ++day)
    EXPECT_EQ(CellMask(calendar, day - 25), CellMask(calendar, day + 6)) << day;
  for (int day = 1; day <= 5; ++day)
    EXPECT_EQ(CellMask(calendar, 37 + day), CellMask(calendar, day + 6)) << day;
  EXPECT_NE(CellMask(calendar, 7), CellMask(calendar, 8)) << "masks must tell numbers apart";
}

TEST_F(CalendarWindow, GridsOfFebruary1998And1999) {
  HWND calendar = CreateCalendar();
  CalendarDate january1999 = MakeDate(10, 1, 1999);
  SendMessageA(calendar, CLM_SETDATE, 0, reinterpret_cast<LPARAM>(&january1999));
  StandinPump();
  Picture thirtyFirst = CellMask(calendar, 36);  // January 1999 starts on a Friday

  CalendarDate february1998 = MakeDate(10, 2, 1998);
  SendMessageA(calendar, CLM_SETDATE, 0, reinterpret_cast<LPARAM>(&february1998));
  StandinPump();
  EXPECT_EQ(GridMap(calendar), (Picture{
                                   "ddddddd",
                                   "ddSdddd",
                                   "ddddddd",
                                   "ddddddd",
                                   "ggggggg",
                                   "ggggggg",
                               }));
  EXPECT_EQ(CellMask(calendar, 29), CellMask(calendar, 1)) << "first trailing cell shows 1";
  EXPECT_EQ(CellMask(calendar, 42), CellMask(calendar, 14)) << "last trailing cell shows 14";

  CalendarDate february1999 = MakeDate(10, 2, 1999);
  SendMessageA(calendar, CLM_SETDATE, 0, reinterpret_cast<LPARAM>(&february1999));
  StandinPump();
  EXPECT_EQ(GridMap(calendar)[0], "gdddddd");
  EXPECT_EQ(GridMap(calendar)[1], "dddSddd");
  EXPECT_EQ(CellMask(calendar, 1), thirtyFirst) << "the single leading cell shows 31";
  EXPECT_TRUE(Notifications().empty()) << "CLM_SETDATE does not notify";
}

TEST_F(CalendarWindow, ClickSelectsADayAndPostsTheDate) {
  HWND calendar = CreateCalendar();
  // Day 20 of January 2000: position 26, row 4, column 4.
  ClickAt(calendar, 4 + 4 * 28 + 14, 20 + 4 * 20 + 10);
  auto notes = Notifications();
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].wParam, static_cast<WPARAM>(CLN_DATECHANGED));
  EXPECT_EQ(notes[0].day, 20);
  EXPECT_EQ(notes[0].month, 1);
  EXPECT_EQ(notes[0].year, 2000);
  EXPECT_EQ(SendMessageA(calendar, CLM_GETDATE, 0, 0), 20);
}

TEST_F(CalendarWindow, ClicksOnGreyCellsHeadsAndMarginsDoNothing) {
  HWND calendar = CreateCalendar();
  struct {
    int x, y;
    const char* where;
  } misses[] = {
      {4 + 14, 20 + 20 + 10, "leading grey cell"},
      {4 + 6 * 28 + 14, 20 + 6 * 20 + 10, "trailing grey cell"},
      {4 + 3 * 28 + 14, 20 + 10, "head row"},
      {2, 100, "left margin"},
      {100, 150, "below the grid"},
  };
  for (auto miss : misses) {
    ClickAt(calendar, miss.x, miss.y);
    EXPECT_TRUE(Notifications().empty()) << miss.where;
    EXPECT_EQ(SendMessageA(calendar, CLM_GETDATE, 0, 0), 15) << miss.where;
  }
}

TEST_F(CalendarWindow, DoubleClickSelectsTwiceAndNotifiesTwice) {
  HWND calendar = CreateCalendar();
  DoubleClickAt(calendar, 4 + 1 * 28 + 14, 20 + 3 * 20 + 10);  // day 10: row 3, column 1
  auto notes = Notifications();
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(notes[0].day, 10);
  EXPECT_EQ(notes[1].day, 10);
}

TEST_F(CalendarWindow, MessagesAndTheirNotifications) {
  HWND calendar = CreateCalendar();

  // The month already shown: its index comes back, nothing is repainted or posted.
  RECT update;
  EXPECT_EQ(SendMessageA(calendar, CLM_SETMONTH, 0, 0), 0);
  EXPECT_FALSE(GetUpdateRect(calendar, &update, FALSE));
  EXPECT_EQ(SendMessageA(calendar, CLM_SETYEAR, 2000, 0), 2000);
  StandinPump();
  EXPECT_TRUE(Notifications().empty());

  // 31 March, then April: the selection is cut to 30 and the change is posted, not sent.
  CalendarDate march31 = MakeDate(31, 3, 2000);
  SendMessageA(calendar, CLM_SETDATE, 0, reinterpret_cast<LPARAM>(&march31));
  EXPECT_NE(SendMessageA(calendar, CLM_SETMONTH, 3, 0), 0);
  EXPECT_TRUE(Notifications().empty()) << "posted, so not yet handled";
  StandinPump();
  auto notes = Notifications();
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].day, 30);
  EXPECT_EQ(notes[0].month, 4);

  // A day count below the selection cuts it, silently.
  Inbox().clear();
  SendMessageA(calendar, CLM_SETDAY, 20, 0);
  SendMessageA(calendar, CLM_SETDAYCOUNT, 10, 0);
  StandinPump();
  EXPECT_EQ(Notifications().size(), 1u) << "only CLM_SETDAY notifies";
  EXPECT_EQ(SendMessageA(calendar, CLM_GETDATE, 0, 0), 10);
  // April 2000 starts on a Saturday; after day 10 the cells count 1, 2, 3 in grey.
  Picture grid = GridMap(calendar);
  EXPECT_EQ(grid[2], "dSggggg");
  EXPECT_EQ(CellMask(calendar, 17), CellMask(calendar, 7)) << "first grey after 10 shows 1";

  // The high 16 bits of wParam are ignored.
  Inbox().clear();
  SendMessageA(calendar, CLM_SETDAY, MAKEWPARAM(12, 0x7777), 0);
  StandinPump();
  ASSERT_EQ(Notifications().size(), 1u);
  EXPECT_EQ(Notifications()[0].day, 12);

  // Start cell moved by the host: days shift, notification posted.
  Inbox().clear();
  EXPECT_NE(SendMessageA(calendar, CLM_SETSTARTCELL, 1, 0), 0);
  StandinPump();
  EXPECT_EQ(Notifications().size(), 1u);
  EXPECT_EQ(GridMap(calendar)[0], "ddddddd");

  // Today: back to 15 January 2000.
  Inbox().clear();
  SendMessageA(calendar, CLM_TODAY, 0, 0);
  StandinPump();
  notes = Notifications();
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0].day, 15);
  EXPECT_EQ(notes[0].month, 1);
  EXPECT_EQ(notes[0].year, 2000);
}

TEST_F(CalendarWindow, DayZeroHighlightsEveryLeadingCell) {
  HWND calendar = CreateCalendar();
  SendMessageA(calendar, CLM_SETDAY, 0, 0);
  StandinPump();
  EXPECT_EQ(GridMap(calendar)[0], "SSSSSSd");
  CalendarDate date;
  std::memset(&date, 0x5A, sizeof date);
  EXPECT_EQ(SendMessageA(calendar, CLM_GETDATE, 0, reinterpret_cast<LPARAM>(&date)), 0);
  EXPECT_EQ(date.cdDay, 0);
  EXPECT_EQ(date.cdMonth, 1);
  EXPECT_EQ(date.cdYear, 2000);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(date.cdUnused[i], 0x5A5A5A5A) << "bytes 0 to 11 untouched";
}

TEST_F(CalendarWindow, SetDateKeepsADayTheMonthLacksAndMovesTheChanger) {
  HWND calendar = CreateCalendar();
  CalendarDate date = MakeDate(29, 2, 1999);
  EXPECT_NE(SendMessageA(calendar, CLM_SETDATE, 0, reinterpret_cast<LPARAM>(&date)), 0);
  StandinPump();
  EXPECT_TRUE(Notifications().empty());
  EXPECT_EQ(SendMessageA(calendar, CLM_GETDATE, 0, 0), 29);
  // February 1999 starts in column 2: day 28 is position 29, the grey 1 after it position 30.
  EXPECT_EQ(GridMap(calendar)[4], "dSggggg");

  // The changer now shows February 1999: its next-month arrow goes to March 1999.
  ClickAt(ChangerOf(calendar), 190, 10);
  auto notes = Notifications();
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes.back().month, 3);
  EXPECT_EQ(notes.back().year, 1999);
}

TEST_F(CalendarWindow, NullRecordChangesNothing) {
  HWND calendar = CreateCalendar();
  EXPECT_EQ(SendMessageA(calendar, CLM_GETDATE, 0, 0), 15);
  EXPECT_NE(SendMessageA(calendar, CLM_SETDATE, 0, 0), 0);
  EXPECT_EQ(SendMessageA(calendar, CLM_GETDATE, 0, 0), 15);
}

TEST_F(CalendarWindow, WildHostValuesStayInsideTheGrid) {
  HWND calendar = CreateCalendar();
  // Every combination paints and hit-tests only the 42 cells; ASan and UBSan watch.
  const int values[] = {0, 1, 7, 8, 42, 43, 65535};
  for (int start : values)
    for (int count : values) {
      SendMessageA(calendar, CLM_SETSTARTCELL, start, 0);
      SendMessageA(calendar, CLM_SETDAYCOUNT, count, 0);
      UpdateWindow(calendar);
      ClickAt(calendar, 4 + 3 * 28 + 14, 20 + 3 * 20 + 10);
    }
  CalendarDate wild = MakeDate(-5, -2147483647 - 1, -2147483647 - 1);
  SendMessageA(calendar, CLM_SETDATE, 0, reinterpret_cast<LPARAM>(&wild));
  UpdateWindow(calendar);
  SendMessageA(calendar, CLM_SETMONTH, 65535, 0);
  UpdateWindow(calendar);
  StandinPump();
  EXPECT_EQ(SendMessageA(calendar, CLM_GETDATE, 0, 0), -5);
}

TEST_F(CalendarWindow, RecordStaysReadableAfterTheCalendarIsDestroyed) {
  HWND calendar = CreateCalendar();
  SendMessageA(calendar, CLM_SETDAY, 3, 0);
  SendMessageA(calendar, CLM_SETDAY, 4, 0);
  DestroyWindow(calendar);
  StandinPump();
  auto notes = Notifications();
  ASSERT_EQ(notes.size(), 2u);
  // Both queued notifications point at the one record, which holds the later date.
  EXPECT_EQ(notes[0].lParam, notes[1].lParam);
  EXPECT_EQ(notes[0].day, 4);
  EXPECT_EQ(notes[1].day, 4);
  EXPECT_EQ(notes[1].month, 1);
  EXPECT_EQ(notes[1].year, 2000);
}

TEST_F(CalendarWindow, FrameCorner) {
  HWND calendar = CreateCalendar();
  HDC dc = GetDC(calendar);
  EXPECT_PICTURE(dc, 0, 154, legend,
                 "SKHHWW",
                 "SKHHWW",
                 "SKHHHH",
                 "SKHHHH",
                 "SKFFFF",
                 "SHHHHH");
  ReleaseDC(calendar, dc);
}

// The erase fills the window colour from row 22 down and leaves the strip behind the changer
// as it was.
TEST_F(CalendarWindow, EraseSparesTheChangerStrip) {
  HWND calendar = CreateCalendar();
  Canvas canvas(200, 160);
  HDC dc = canvas.dc();
  const COLORREF marker = RGB(1, 2, 3);
  HBRUSH brush = CreateSolidBrush(marker);
  RECT all = {0, 0, 200, 160};
  FillRect(dc, &all, brush);
  DeleteObject(brush);

  EXPECT_NE(SendMessageA(calendar, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 0);
  hvtest::Legend marked = legend;
  marked['m'] = marker;
  EXPECT_PICTURE(dc, 0, 20, marked, "mmmm", "mmmm", "WWWW", "WWWW");
  EXPECT_PICTURE(dc, 196, 20, marked, "mmmm", "mmmm", "WWWW", "WWWW");
  EXPECT_PICTURE(dc, 196, 156, marked, "WWWW", "WWWW", "WWWW", "WWWW");
}

TEST_F(CalendarWindow, WithoutStateBlockItOnlyErases) {
  StandinFailNext(STANDIN_FAULT_HEAPALLOC, 0);
  HWND calendar = CreateCalendar();
  ASSERT_NE(calendar, nullptr) << "the window lives on without state";
  EXPECT_EQ(ChangerOf(calendar), nullptr);
  EXPECT_EQ(SendMessageA(calendar, CLM_SETDAY, 5, 0), 1);
  EXPECT_EQ(SendMessageA(calendar, CLM_GETDATE, 0, 0), 1);
  ClickAt(calendar, 100, 100);
  EXPECT_TRUE(Notifications().empty());
  HDC dc = GetDC(calendar);
  EXPECT_PICTURE(dc, 0, 96, legend, "WWWWWW");  // no frame, no cells: window colour only
  ReleaseDC(calendar, dc);
}

TEST_F(CalendarWindow, WithoutChangerItStillWorks) {
  StandinFailNext(STANDIN_FAULT_HEAPALLOC, 1);  // the calendar's block, then the changer's
  HWND calendar = CreateCalendar();
  ASSERT_NE(calendar, nullptr);
  EXPECT_EQ(ChangerOf(calendar), nullptr);
  CalendarDate date = MakeDate(2, 6, 2001);
  SendMessageA(calendar, CLM_SETDATE, 0, reinterpret_cast<LPARAM>(&date));
  EXPECT_EQ(SendMessageA(calendar, CLM_GETDATE, 0, 0), 2);
  MoveWindow(calendar, 10, 10, 210, 170, TRUE);
  StandinPump();
}

}  // namespace
}  // namespace caltest
