// The calendar when the system refuses it something (a pen, a device context, memory for more
// notification records) and when a host sends it what it should not (a second WM_CREATE).
#include "calendar_host.h"

#include <set>

namespace caltest {
namespace {

using hvtest::Picture;

class CalendarFaults : public CalendarHost {
 protected:
  // A hidden calendar, so that creating a thousand of them paints nothing.
  HWND CreateHiddenCalendar() {
    return CreateWindowExA(0, HVCALENDAR_CLASS, nullptr, WS_CHILD, 0, 0, 200, 160, host, nullptr,
                           library, nullptr);
  }
  // The record a calendar's notifications point at, read from one CLM_SETDAY notification;
  // 0 when it has no state and so never notifies.
  LPARAM RecordOf(HWND calendar) {
    Inbox().clear();
    SendMessageA(calendar, CLM_SETDAY, 3, 0);
    StandinPump();
    auto notes = Notifications();
    return notes.size() == 1 ? notes[0].lParam : 0;
  }
  static int Children(HWND parent) {
    int count = 0;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
      ++count;
    return count;
  }
};

// The frame's pens are made highlight, face, shadow at each paint. A refused one loses its own
// lines, which show the window colour beneath; the others are drawn as always.
TEST_F(CalendarFaults, FrameWithARefusedPen) {
  const Picture whole = {"SKHHWW", "SKHHWW", "SKHHHH", "SKHHHH", "SKFFFF", "SHHHHH"};
  const char letters[] = {'H', 'F', 'S'};
  HWND calendar = CreateCalendar();
  for (int refused = 0; refused < 3; ++refused) {
    SCOPED_TRACE(letters[refused]);
    Picture expected = whole;
    for (std::string& row : expected)
      for (char& c : row)
        if (c == letters[refused]) c = 'W';
    InvalidateRect(calendar, nullptr, TRUE);
    StandinFailNext(STANDIN_FAULT_GDIOBJECT, refused);
    SendMessageA(calendar, WM_PAINT, 0, 0);
    EXPECT_FALSE(StandinFaultPending());
    HDC dc = GetDC(calendar);
    EXPECT_TRUE(hvtest::PictureMatches(dc, 0, 154, legend, expected));
    ReleaseDC(calendar, dc);
  }
}

// With no device context to ask, the fonts are sized for 96 dots per inch, the display's
// default: the days look as they do on a calendar made normally.
TEST_F(CalendarFaults, FontsWithoutADeviceContext) {
  HWND normal = CreateCalendar();
  Picture normalCell = CellMask(normal, 10);
  DestroyWindow(normal);
  StandinPump();
  StandinFailNext(STANDIN_FAULT_GETDC, 0);
  HWND refused = CreateCalendar();
  EXPECT_FALSE(StandinFaultPending());
  EXPECT_EQ(CellMask(refused, 10), normalCell);
}

// A refused paint context: the paint ends without drawing anything and without a single call
// on a null context (the closing check counts each as misuse).
TEST_F(CalendarFaults, PaintWithoutAContext) {
  HWND calendar = CreateCalendar();
  for (HWND window : {calendar, ChangerOf(calendar)}) {
    InvalidateRect(window, nullptr, FALSE);
    StandinFailNext(STANDIN_FAULT_GETDC, 0);
    EXPECT_EQ(SendMessageA(window, WM_PAINT, 0, 0), 0);
    EXPECT_FALSE(StandinFaultPending());
  }
  StandinPump();
}

// A host that sends WM_CREATE again gets success and nothing new: no second state block,
// fonts, record or changer.
TEST_F(CalendarFaults, SecondCreateMakesNothing) {
  HWND calendar = CreateCalendar();
  LPARAM record = RecordOf(calendar);
  StandinCounts before;
  StandinGetCounts(&before);
  CREATESTRUCTA cs = {};
  EXPECT_EQ(SendMessageA(calendar, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)), 1);
  StandinCounts after;
  StandinGetCounts(&after);
  EXPECT_EQ(after.heapBlocks, before.heapBlocks);
  EXPECT_EQ(after.fonts, before.fonts);
  EXPECT_EQ(after.windows, before.windows);
  EXPECT_EQ(Children(calendar), 1);
  EXPECT_EQ(RecordOf(calendar), record);
}

// A thousand and more calendars alive at once each get a record of their own. When every
// record is in use, the two given back are handed out oldest first, and the next calendar gets
// a new one.
TEST_F(CalendarFaults, RecordsGrowAndAreReusedOldestFirst) {
  std::vector<HWND> calendars;
  std::set<LPARAM> records;
  for (int i = 0; i < 1024; ++i) {
    calendars.push_back(CreateHiddenCalendar());
    ASSERT_NE(calendars.back(), nullptr);
    records.insert(RecordOf(calendars.back()));
  }
  records.erase(0);
  ASSERT_EQ(records.size(), 1024u);

  LPARAM first = RecordOf(calendars[10]);
  LPARAM second = RecordOf(calendars[20]);
  DestroyWindow(calendars[10]);
  DestroyWindow(calendars[20]);
  EXPECT_EQ(RecordOf(CreateHiddenCalendar()), first);
  EXPECT_EQ(RecordOf(CreateHiddenCalendar()), second);

  for (int i = 0; i < 76; ++i) {
    LPARAM record = RecordOf(CreateHiddenCalendar());
    EXPECT_NE(record, 0) << "calendar " << 1024 + i << " has no record";
    EXPECT_EQ(records.count(record), 0u) << "calendar " << 1024 + i << " shares a record";
    records.insert(record);
  }
}

}  // namespace
}  // namespace caltest
