// The time display as a host sees it, at moments of the virtual clock: its edge as a picture,
// its texts compared with the same texts drawn in the documented fonts and places, a moment that
// stays when the clock moves on, its commands passed on, and what it does without memory.
#include <hvctrl32.h>
#include <standin.h>

#include <cstring>
#include <string>
#include <vector>

#include "screen_match.h"
#include "desktop_test.h"
#include "host_window.h"
#include "scheme.h"

namespace {

using hvtest::kBlack;
using hvtest::kRed;
constexpr COLORREF kCyan = RGB(0, 255, 255);

struct Command {
  WPARAM wParam;
  LPARAM lParam;
};
std::vector<Command> g_commands;
HWND g_destroyOnCommand = nullptr;  // destroyed by the parent as it handles a command

LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_COMMAND) {
    g_commands.push_back({wParam, lParam});
    if (HWND doomed = g_destroyOnCommand) {
      g_destroyOnCommand = nullptr;
      DestroyWindow(doomed);
    }
    return 55;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// The display's fonts as documented: the face nobody has, two thirds as wide as high.
HFONT TimeFont(int height, bool bold) {
  LOGFONTA lf;
  std::memset(&lf, 0, sizeof lf);
  lf.lfHeight = height;
  lf.lfWidth = 2 * height / 3;
  lf.lfWeight = bold ? 850 : 600;
  lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
  std::strcpy(lf.lfFaceName, "MyFont");
  return CreateFontIndirectA(&lf);
}

// What a width x height display should show: black, a sunken edge, the time in cyan centred
// in the upper two thirds (cut to them), the date in red centred with its bottom 10 pixels
// above the window's (cut to the window). Null fonts stand for the system font.
class Expected : public hvtest::Canvas {
 public:
  Expected(int width, int height, const char* time, const char* date, HFONT large, HFONT small)
      : Canvas(width, height) {
    fill(kBlack);
    HDC dc = this->dc();
    HPEN shadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HPEN highlight = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    HGDIOBJ oldPen = SelectObject(dc, shadow);
    MoveToEx(dc, 0, height, nullptr);
    LineTo(dc, 0, 0);
    LineTo(dc, width, 0);
    SelectObject(dc, highlight);
    MoveToEx(dc, width - 1, 0, nullptr);
    LineTo(dc, width - 1, height - 1);
    LineTo(dc, 0, height - 1);
    SelectObject(dc, oldPen);
    DeleteObject(shadow);
    DeleteObject(highlight);

    const int split = 2 * height / 3;
    const RECT upper = {0, 0, width, split}, all = {0, 0, width, height};
    SetBkColor(dc, kBlack);
    HGDIOBJ oldFont = SelectObject(dc, large ? large : GetStockObject(SYSTEM_FONT));
    SIZE size;
    GetTextExtentPoint32A(dc, time, static_cast<int>(std::strlen(time)), &size);
    timeSize = size;
    SetTextColor(dc, kCyan);
    ExtTextOutA(dc, (width - size.cx) / 2, (split - size.cy) / 2, ETO_CLIPPED, &upper, time,
                static_cast<UINT>(std::strlen(time)), nullptr);
    SelectObject(dc, small ? small : GetStockObject(SYSTEM_FONT));
    GetTextExtentPoint32A(dc, date, static_cast<int>(std::strlen(date)), &size);
    dateSize = size;
    SetTextColor(dc, kRed);
    ExtTextOutA(dc, (width - size.cx) / 2, height - size.cy - 10, ETO_CLIPPED, &all, date,
                static_cast<UINT>(std::strlen(date)), nullptr);
    SelectObject(dc, oldFont);
  }
  SIZE timeSize{}, dateSize{};
};

// The rows of the screen area that hold a pixel of `color`: first and one past the last.
std::pair<int, int> RowsOf(COLORREF color, int x, int y, int width, int height) {
  HDC screen = GetDC(nullptr);
  int first = -1, last = -1;
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col)
      if (GetPixel(screen, x + col, y + row) == color) {
        if (first < 0) first = row;
        last = row;
      }
  ReleaseDC(nullptr, screen);
  return {first, last + 1};
}

class TimeDisplayTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    hvtest::UseDistinctScheme();
    legend = hvtest::SchemeLegend();
    g_commands.clear();
    g_destroyOnCommand = nullptr;
    module = GetModuleHandleA(nullptr);
    ASSERT_NE(InitTimeDisplay(module), 0u);
    parent = hvtest::CreateHostWindow("TimeParent", ParentProc, kLeft, kTop, 320, 120);
    ASSERT_NE(parent, nullptr);
    large = TimeFont(36, true);
    small = TimeFont(14, false);
  }
  void TearDown() override {
    DestroyWindow(parent);
    DeleteObject(large);
    DeleteObject(small);
    DesktopTest::TearDown();
  }
  // A display created at `moment` of the virtual clock, painted.
  HWND Display(const SYSTEMTIME& moment, int cx = kWidth, int cy = kHeight) {
    StandinUseVirtualTime(&moment);
    HWND display = CreateWindowExA(0, HV_TIMEDISPLAY_CLASS, "", WS_CHILD | WS_VISIBLE, kDisplayX,
                                   kDisplayY, cx, cy, parent, reinterpret_cast<HMENU>(3), module,
                                   nullptr);
    EXPECT_NE(display, nullptr);
    StandinPump();
    return display;
  }
  ::testing::AssertionResult Shows(const Expected& expected, int cx = kWidth, int cy = kHeight) {
    return hvtest::ScreenMatchesCanvas(kX, kY, expected, RECT{0, 0, cx, cy});
  }

  static constexpr int kLeft = 40, kTop = 30, kDisplayX = 10, kDisplayY = 10;
  static constexpr int kX = kLeft + kDisplayX, kY = kTop + kDisplayY;
  static constexpr int kWidth = 260, kHeight = 60;
  hvtest::Legend legend;
  HINSTANCE module = nullptr;
  HWND parent = nullptr;
  HFONT large = nullptr, small = nullptr;
};

SYSTEMTIME Moment(WORD year, WORD month, WORD day, WORD hour, WORD minute) {
  SYSTEMTIME t = {};
  t.wYear = year;
  t.wMonth = month;
  t.wDay = day;
  t.wHour = hour;
  t.wMinute = minute;
  t.wSecond = 30;
  return t;
}

TEST_F(TimeDisplayTest, texts_of_the_hours_and_months) {
  struct {
    SYSTEMTIME moment;
    const char* time;
    const char* date;
  } cases[] = {
      {Moment(1998, 1, 4, 0, 7), "12:07am", "Sunday 4 January 1998"},
      {Moment(1998, 3, 17, 9, 41), " 9:41am", "Tuesday 17 March 1998"},
      {Moment(2004, 6, 30, 11, 59), "11:59am", "Wednesday 30 June 2004"},
      {Moment(1999, 12, 31, 12, 30), "12:30pm", "Friday 31 December 1999"},
      {Moment(2001, 9, 1, 13, 5), " 1:05pm", "Saturday 1 September 2001"},
      {Moment(2026, 2, 16, 23, 0), "11:00pm", "Monday 16 February 2026"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    HWND display = Display(c.moment);
    EXPECT_TRUE(Shows(Expected(kWidth, kHeight, c.time, c.date, large, small)));
    DestroyWindow(display);
    StandinPump();
  }
}

// The sunken edge is drawn first; the texts' black cells stay inside it here.
TEST_F(TimeDisplayTest, black_panel_with_a_sunken_edge) {
  HWND display = Display(Moment(1998, 3, 17, 9, 41));
  legend['c'] = kCyan;
  legend['r'] = kRed;
  EXPECT_PICTURE(nullptr, kX - 1, kY - 1, legend, "WWWW", "WSSS", "WSKK", "WSKK");
  EXPECT_PICTURE(nullptr, kX + kWidth - 3, kY - 1, legend, "WWWW", "SSHW", "KKHW", "KKHW");
  EXPECT_PICTURE(nullptr, kX - 1, kY + kHeight - 3, legend, "WSKK", "WSKK", "WSHH", "WWWW");
  EXPECT_PICTURE(nullptr, kX + kWidth - 3, kY + kHeight - 3, legend, "KKHW", "KKHW", "HHHW", "WWWW");
  DestroyWindow(display);
}

// 30 pixels high: the split line is at 20, the time is centred in rows 0 to 19 and cut there,
// and the date's top is at 30 - cy - 10, over the upper area (it is cut only by the window).
TEST_F(TimeDisplayTest, short_window_splits_at_two_thirds) {
  HWND display = Display(Moment(1998, 3, 17, 9, 41), kWidth, 30);
  Expected expected(kWidth, 30, " 9:41am", "Tuesday 17 March 1998", large, small);
  EXPECT_TRUE(Shows(expected, kWidth, 30));
  std::pair<int, int> cyanRows = RowsOf(kCyan, kX, kY, kWidth, 30);
  EXPECT_GE(cyanRows.first, 0);
  EXPECT_LE(cyanRows.second, 20);
  std::pair<int, int> redRows = RowsOf(kRed, kX, kY, kWidth, 30);
  EXPECT_GE(redRows.first, 30 - expected.dateSize.cy - 10);
  EXPECT_LE(redRows.second, 20);
  DestroyWindow(display);
}

// Texts wider than the window start left of it and are cut at both sides; nothing reaches the
// parent around the display.
TEST_F(TimeDisplayTest, wide_texts_are_centred_and_clipped) {
  const int narrow = 60;
  HWND display = Display(Moment(1999, 12, 31, 12, 30), narrow, kHeight);
  Expected expected(narrow, kHeight, "12:30pm", "Friday 31 December 1999", large, small);
  ASSERT_GT(expected.timeSize.cx, narrow);
  ASSERT_GT(expected.dateSize.cx, narrow);
  EXPECT_TRUE(Shows(expected, narrow, kHeight));
  hvtest::Picture around = hvtest::ReadPicture(nullptr, kX - 1, kY - 1, narrow + 2, kHeight + 2, legend);
  EXPECT_EQ(around.front(), std::string(narrow + 2, 'W'));
  EXPECT_EQ(around.back(), std::string(narrow + 2, 'W'));
  for (const std::string& row : around) {
    EXPECT_EQ(row.front(), 'W');
    EXPECT_EQ(row.back(), 'W');
  }
  DestroyWindow(display);
}

// No timer and no clock of its own: an hour later, repainted, it shows its creation moment,
// while a display created then shows the new one.
TEST_F(TimeDisplayTest, shows_the_same_moment_an_hour_later) {
  HWND display = Display(Moment(1998, 3, 17, 9, 41));
  StandinAdvanceTime(60 * 60 * 1000);
  StandinPump();
  InvalidateRect(display, nullptr, TRUE);
  StandinPump();
  EXPECT_TRUE(Shows(Expected(kWidth, kHeight, " 9:41am", "Tuesday 17 March 1998", large, small)));

  HWND later = CreateWindowExA(0, HV_TIMEDISPLAY_CLASS, "", WS_CHILD | WS_VISIBLE, kDisplayX,
                               kDisplayY, kWidth, kHeight, parent, nullptr, module, nullptr);
  StandinPump();
  EXPECT_TRUE(Shows(Expected(kWidth, kHeight, "10:41am", "Tuesday 17 March 1998", large, small)));
  DestroyWindow(later);
  DestroyWindow(display);
}

TEST_F(TimeDisplayTest, commands_reach_the_parent_unchanged) {
  HWND display = Display(Moment(1998, 3, 17, 9, 41));
  EXPECT_EQ(SendMessageA(display, WM_COMMAND, MAKEWPARAM(101, 7), 0x12345678), 0);
  ASSERT_EQ(g_commands.size(), 1u);
  EXPECT_EQ(g_commands[0].wParam, static_cast<WPARAM>(MAKEWPARAM(101, 7)));
  EXPECT_EQ(g_commands[0].lParam, 0x12345678);
  HDC dc = GetDC(display);
  EXPECT_EQ(SendMessageA(display, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 0);
  ReleaseDC(display, dc);
  DestroyWindow(display);
}

// A parent that closes the display as it handles a passed-on command: its block and fonts go
// with it, and nothing is touched afterwards.
TEST_F(TimeDisplayTest, a_parent_destroying_the_display_inside_a_passed_on_command) {
  HWND display = Display(Moment(1998, 3, 17, 9, 41));
  g_destroyOnCommand = display;
  EXPECT_EQ(SendMessageA(display, WM_COMMAND, MAKEWPARAM(101, 7), 0), 0);
  EXPECT_FALSE(IsWindow(display));
  StandinCounts counts;
  StandinGetCounts(&counts);
  EXPECT_EQ(counts.globalBlocks, 0);
  EXPECT_EQ(counts.fonts, 2);  // the test's own two
  EXPECT_EQ(StandinMisuseCount(), 0) << (StandinMisuseCount() ? StandinMisuse(0) : "");
}

// One block and two fonts per window, all gone with it.
TEST_F(TimeDisplayTest, block_and_fonts_live_as_long_as_the_window) {
  StandinCounts before, during, after;
  StandinGetCounts(&before);
  HWND display = Display(Moment(1998, 3, 17, 9, 41));
  StandinGetCounts(&during);
  EXPECT_EQ(during.globalBlocks, before.globalBlocks + 1);
  EXPECT_EQ(during.fonts, before.fonts + 2);
  EXPECT_EQ(during.locksHeld, before.locksHeld);
  EXPECT_NE(GetWindowLongA(display, 0), 0);
  DestroyWindow(display);
  StandinGetCounts(&after);
  EXPECT_EQ(after.globalBlocks, before.globalBlocks);
  EXPECT_EQ(after.fonts, before.fonts);
}

// Without memory for its block the display is still created; it holds nothing, paints nothing
// (the parent shows through) and frees nothing.
TEST_F(TimeDisplayTest, without_memory_it_shows_nothing) {
  StandinFailNext(STANDIN_FAULT_GLOBALALLOC, 0);
  HWND display = Display(Moment(1998, 3, 17, 9, 41));
  ASSERT_NE(display, nullptr);
  EXPECT_FALSE(StandinFaultPending());
  EXPECT_EQ(GetWindowLongA(display, 0), 0);
  hvtest::Picture picture = hvtest::ReadPicture(nullptr, kX, kY, kWidth, kHeight, legend);
  for (const std::string& row : picture) EXPECT_EQ(row, std::string(kWidth, 'W'));
  DestroyWindow(display);
}

// A font that cannot be made is not looked for: its text comes out in the system font.
TEST_F(TimeDisplayTest, a_font_that_cannot_be_made_leaves_the_system_font) {
  StandinFailNext(STANDIN_FAULT_GDIOBJECT, 0);
  HWND display = Display(Moment(1998, 3, 17, 9, 41));
  EXPECT_FALSE(StandinFaultPending());
  EXPECT_TRUE(Shows(Expected(kWidth, kHeight, " 9:41am", "Tuesday 17 March 1998", nullptr, small)));
  DestroyWindow(display);
}

TEST_F(TimeDisplayTest, registration_values) {
  WNDCLASSA wc;
  ASSERT_TRUE(GetClassInfoA(module, HV_TIMEDISPLAY_CLASS, &wc));
  EXPECT_EQ(wc.style, static_cast<UINT>(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS));
  EXPECT_EQ(wc.cbClsExtra, 10);
  EXPECT_EQ(wc.cbWndExtra, 14);
  EXPECT_EQ(wc.hbrBackground, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(wc.hCursor, LoadCursorA(nullptr, IDC_ARROW));
  EXPECT_EQ(InitTimeDisplay(module), 0u);
}

}  // namespace
