/*
 * Runs a calendar control inside a recording parent window and reads the result back from the
 * screen. SetUp fixes colours and clock, loads the library and opens the host, whose procedure
 * copies incoming messages into the inbox that Notifications filters. The click helpers inject
 * real mouse input and advance virtual time, while GridMap and CellMask turn pixels into letters
 * that tests can compare. The inbox and the hook are shared by the whole process, so SetUp resets
 * both.
 */
#include "calendar_host.h"

namespace caltest {
namespace {

const char kHostClass[] = "CalendarTestHost";

// Records WM_COMMAND and the calendar messages from CLM_SETDAY to CLM_SETDATE and answers 1;
// everything else gets default handling.
LRESULT CALLBACK HostProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_COMMAND || (msg >= CLM_SETDAY && msg <= CLM_SETDATE)) {
    Received r{msg, wParam, lParam, 0, 0, 0};
    // The date is copied now because lParam points at a record the calendar overwrites with later
    // changes. Other commands keep zeros.
    if (msg == WM_COMMAND && LOWORD(wParam) == CLN_DATECHANGED && lParam) {
      const CalendarDate* date = reinterpret_cast<const CalendarDate*>(lParam);
      r.day = date->cdDay;
      r.month = date->cdMonth;
      r.year = date->cdYear;
    }
    Inbox().push_back(r);
    // Called after the push, so the hook finds its own message last in the inbox. It gets the
    // local copy, which stays valid even if the hook clears the inbox.
    if (OnReceived()) OnReceived()(r);
    return 1;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// Cell (row, column) of the grid of a 200 x 160 calendar after its first resize.
RECT CellRect(int row, int col) {
  // Row 0 holds the weekday heads. Cell (3, 6) is 172 to 200 across and 80 to 100 down.
  RECT r = {4 + col * 28, 20 + row * 20, 4 + col * 28 + 28, 20 + row * 20 + 20};
  return r;
}

}  // namespace

std::vector<Received>& Inbox() {
  static std::vector<Received> inbox;
  return inbox;
}

std::function<void(const Received&)>& OnReceived() {
  static std::function<void(const Received&)> hook;
  return hook;
}

void CalendarHost::SetUp() {
  DesktopTest::SetUp();
  Inbox().clear();
  OnReceived() = nullptr;
  hvtest::UseDistinctScheme();
  legend = hvtest::SchemeLegend();
  SYSTEMTIME start = {2000, 1, 6, 15, 9, 30, 0, 0};
  // Must precede any calendar, which opens on the current date.
  StandinUseVirtualTime(&start);

  library = LoadLibraryA("HVCTRL32.dll");
  ASSERT_NE(library, nullptr);
  ASSERT_NE(InitControls(library), 0);

  WNDCLASSA wc = {};
  wc.lpfnWndProc = HostProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kHostClass;
  ASSERT_NE(RegisterClassA(&wc), 0);
  host = CreateWindowExA(0, kHostClass, "host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                         nullptr, wc.hInstance, nullptr);
  ASSERT_NE(host, nullptr);
  StandinPump();
}

void CalendarHost::TearDown() {
  // The hook may refer to locals of a finished test, so it goes before destroying the host can
  // send anything.
  OnReceived() = nullptr;
  if (host) DestroyWindow(host);
  StandinPump();
  UnregisterClassA(kHostClass, GetModuleHandleA(nullptr));
  // InitControls made the status bar's shared drawing objects; no bar was there to delete them.
  statusDeleteTools();
  // Freed only after the windows whose procedures live in it are gone.
  if (library) FreeLibrary(library);
  StandinUseVirtualTime(nullptr);
  DesktopTest::TearDown();
}

HWND CalendarHost::CreateCalendar(int width, int height) {
  HWND calendar = CreateWindowExA(0, HVCALENDAR_CLASS, nullptr, WS_CHILD | WS_VISIBLE, 10, 10,
                                  width, height, host, reinterpret_cast<HMENU>(7), library,
                                  nullptr);
  StandinPump();
  // Drops whatever creation sent, so that tests count only what they cause.
  Inbox().clear();
  return calendar;
}

void CalendarHost::ClickAt(HWND hwnd, int x, int y) {
  POINT pt = {x, y};
  ClientToScreen(hwnd, &pt);
  SetCursorPos(pt.x, pt.y);
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
  StandinPump();
  // Far enough apart that the next click is never taken for a double-click.
  StandinAdvanceTime(GetDoubleClickTime() + 1);
}

void CalendarHost::DoubleClickAt(HWND hwnd, int x, int y) {
  POINT pt = {x, y};
  ClientToScreen(hwnd, &pt);
  SetCursorPos(pt.x, pt.y);
  for (int i = 0; i < 2; ++i) {
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    // Both clicks are queued 10 ms apart and pumped together afterwards.
    StandinAdvanceTime(10);
  }
  StandinPump();
  StandinAdvanceTime(GetDoubleClickTime() + 1);
}

hvtest::Picture CalendarHost::GridMap(HWND calendar) const {
  HDC dc = GetDC(calendar);
  COLORREF selected = hvtest::SchemeColor(COLOR_HIGHLIGHT);
  COLORREF grey = hvtest::SchemeColor(COLOR_GRAYTEXT);
  COLORREF text = hvtest::SchemeColor(COLOR_BTNTEXT);
  hvtest::Picture rows;
  for (int row = 1; row <= 6; ++row) {
    std::string line;
    for (int col = 0; col < 7; ++col) {
      RECT cell = CellRect(row, col);
      bool hasSelected = false, hasGrey = false, hasText = false;
      // The interior only: the frame covers the outer columns of the last column's cells.
      for (int y = cell.top + 1; y < cell.bottom - 1; ++y)
        for (int x = cell.left + 2; x < cell.right - 6; ++x) {
          COLORREF c = GetPixel(dc, x, y);
          hasSelected |= c == selected;
          hasGrey |= c == grey;
          hasText |= c == text;
        }
      // One highlight pixel is enough for 'S', and grey wins over the normal text colour.
      line += hasSelected ? 'S' : hasGrey ? 'g'
                              : hasText   ? 'd'
                                          : '.';
    }
    rows.push_back(line);
  }
  ReleaseDC(calendar, dc);
  return rows;
}

hvtest::Picture CalendarHost::CellMask(HWND calendar, int position) const {
  // Position 21 gives row 1 + 20 / 7 = 3 and column 20 % 7 = 6.
  RECT cell = CellRect(1 + (position - 1) / 7, (position - 1) % 7);
  HDC dc = GetDC(calendar);
  // Sampled in the corner, clear of the digits. Comparing with it keeps only the shape, so a grey
  // 26 equals a black 26.
  COLORREF background = GetPixel(dc, cell.left + 1, cell.top + 1);
  hvtest::Picture mask;
  // The frame covers the last four rows of the bottom week row's cells.
  for (int y = cell.top; y < cell.bottom - 4; ++y) {
    std::string line;
    for (int x = cell.left + 2; x < cell.right - 6; ++x)
      line += GetPixel(dc, x, y) == background ? '.' : '#';
    mask.push_back(line);
  }
  ReleaseDC(calendar, dc);
  return mask;
}

std::vector<Received> CalendarHost::Notifications() const {
  std::vector<Received> out;
  for (const Received& r : Inbox())
    if (r.msg == WM_COMMAND) out.push_back(r);
  return out;
}

}  // namespace caltest
