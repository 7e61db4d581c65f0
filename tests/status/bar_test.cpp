// The bar as a host drives it: registration, the shared drawing objects and the height, its
// two fields and where they lie, the update functions, and what is left after a bar is gone.
#include "status_host.h"

#include <algorithm>
#include <string>
#include <vector>

namespace statustest {
namespace {

bool Registered(const char* name) {
  WNDCLASSA wc;
  return GetClassInfoA(GetModuleHandleA(nullptr), name, &wc) != FALSE;
}

StandinCounts Counts() {
  StandinCounts c;
  StandinGetCounts(&c);
  return c;
}

// The height the bar's font gives, measured the way the library measures it.
int CellHeightOf(HFONT font) {
  HDC screen = GetDC(nullptr);
  HGDIOBJ old = SelectObject(screen, font);
  TEXTMETRICA tm = {};
  GetTextMetricsA(screen, &tm);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  return tm.tmHeight;
}

// No fixture: these tests register the classes themselves.
class StatusInit : public hvtest::DesktopTest {
 protected:
  void TearDown() override {
    statusDeleteTools();
    DesktopTest::TearDown();
  }
  HINSTANCE module = GetModuleHandleA(nullptr);
};

TEST_F(StatusInit, nonzero_flag_makes_the_objects_and_registers_nothing) {
  EXPECT_EQ(statusInit(module, 1), 1);
  EXPECT_FALSE(Registered(HV_STATUS_CLASS));
  EXPECT_FALSE(Registered(HV_STEXT_CLASS));
  StandinCounts c = Counts();
  EXPECT_EQ(c.brushes, 2);
  EXPECT_EQ(c.fonts, 1);
}

TEST_F(StatusInit, zero_flag_registers_both_classes_once) {
  EXPECT_EQ(statusInit(module, 0), 1);
  for (const char* name : {HV_STATUS_CLASS, HV_STEXT_CLASS}) {
    SCOPED_TRACE(name);
    WNDCLASSA wc;
    ASSERT_TRUE(GetClassInfoA(module, name, &wc));
    EXPECT_EQ(wc.style, 0x000Bu);
    EXPECT_EQ(wc.cbClsExtra, 0);
    EXPECT_EQ(wc.cbWndExtra, 0);
    EXPECT_EQ(wc.hCursor, LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_EQ(reinterpret_cast<UINT_PTR>(wc.hbrBackground), static_cast<UINT_PTR>(COLOR_BTNFACE + 1));
    EXPECT_EQ(wc.lpfnWndProc, std::string(name) == HV_STATUS_CLASS ? statusWndProc : fnText);
  }
  // The second call finds the bar's class registered and stops; each call made the objects
  // again without leaving the earlier set behind.
  EXPECT_EQ(statusInit(module, 0), 0);
  EXPECT_EQ(statusInit(module, 1), 1);
  StandinCounts c = Counts();
  EXPECT_EQ(c.brushes, 2);
  EXPECT_EQ(c.fonts, 1);
}

TEST_F(StatusInit, a_failed_registration_fails_the_call) {
  StandinFailClass(HV_STATUS_CLASS, STANDIN_FAULT_REGISTERCLASS);
  EXPECT_EQ(statusInit(module, 0), 0);
  EXPECT_FALSE(Registered(HV_STEXT_CLASS));  // not tried after the bar's class failed
  statusDeleteTools();
  StandinReset();
  StandinFailClass(HV_STEXT_CLASS, STANDIN_FAULT_REGISTERCLASS);
  EXPECT_EQ(statusInit(module, 0), 0);
  EXPECT_TRUE(Registered(HV_STATUS_CLASS));
}

TEST_F(StatusInit, height_is_three_halves_of_the_cell_height) {
  HFONT font = CreateBarFont();
  int cell = CellHeightOf(font);
  DeleteObject(font);
  EXPECT_EQ(cell, 12);
  EXPECT_EQ(statusCreateTools(), 18);
  EXPECT_EQ(statusGetHeight(), 18);

  // Without the font the system font is measured instead.
  StandinFailNext(STANDIN_FAULT_GDIOBJECT, 2);  // the two brushes, then the font
  int systemCell = CellHeightOf(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
  EXPECT_EQ(statusCreateTools(), 3 * systemCell / 2);
  EXPECT_FALSE(StandinFaultPending());
  EXPECT_EQ(statusGetHeight(), 3 * systemCell / 2);
  StandinCounts c = Counts();
  EXPECT_EQ(c.brushes, 2);
  EXPECT_EQ(c.fonts, 0);
}

TEST_F(StatusInit, deleted_objects_are_forgotten) {
  statusCreateTools();
  EXPECT_TRUE(statusDeleteTools());
  EXPECT_EQ(Counts().gdiObjects, 0);
  EXPECT_FALSE(statusDeleteTools());  // nothing left to delete, and no misuse
}

class StatusBar : public StatusHost {};

TEST_F(StatusBar, fields_after_creation_and_sizing) {
  HWND bar = CreateBar(300);
  HWND text = TextField(bar), count = CountField(bar);
  ASSERT_NE(text, nullptr);
  ASSERT_NE(count, nullptr);
  for (HWND field : {text, count}) {
    char name[16] = "";
    GetClassNameA(field, name, sizeof name);
    EXPECT_STREQ(name, HV_STEXT_CLASS);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(field, GWL_STYLE)), 0x54000000u);
    EXPECT_EQ(TextOf(field), "");
  }
  MoveWindow(bar, 0, kBarY, 400, 20, TRUE);
  RECT r;
  GetWindowRect(text, &r);
  MapWindowPoints(nullptr, bar, reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(r.left, 2);
  EXPECT_EQ(r.top, 1);
  EXPECT_EQ(r.right - r.left, 396);
  EXPECT_EQ(r.bottom - r.top, 18);
  GetWindowRect(count, &r);
  EXPECT_EQ(r.right - r.left, 0);
  EXPECT_EQ(r.bottom - r.top, 0);
}

TEST_F(StatusBar, a_field_stores_its_text_but_reports_failure) {
  HWND bar = CreateBar(300);
  EXPECT_FALSE(SetWindowTextA(TextField(bar), "Ready"));
  EXPECT_EQ(TextOf(TextField(bar)), "Ready");
}

TEST_F(StatusBar, updates_format_with_printf_rules) {
  HWND bar = CreateBar(300);
  statusUpdateStatus(bar, "%d files", 3);
  EXPECT_EQ(TextOf(TextField(bar)), "3 files");
  statusUpdateCount(bar, "%05.1f|%-3s|%x", 2.5, "a", 255);
  EXPECT_EQ(TextOf(CountField(bar)), "002.5|a  |ff");
  statusUpdateCount(bar, "");
  EXPECT_EQ(TextOf(CountField(bar)), "");
  EXPECT_EQ(TextOf(TextField(bar)), "3 files");
}

// 300 characters do not fit the 255-byte block: the text is cut at 254.
TEST_F(StatusBar, a_long_result_is_cut_to_the_block) {
  HWND bar = CreateBar(300);
  std::string longText(300, 'x');
  longText[253] = 'y';
  statusUpdateStatus(bar, "%s", longText.c_str());
  EXPECT_EQ(TextOf(TextField(bar)), longText.substr(0, 254));
  statusUpdateCount(bar, "%s%s", longText.c_str(), "tail");
  EXPECT_EQ(TextOf(CountField(bar)), longText.substr(0, 254));
}

TEST_F(StatusBar, without_the_text_block_nothing_changes) {
  HWND bar = CreateBar(300);
  statusUpdateStatus(bar, "before");
  StandinFailNext(STANDIN_FAULT_GLOBALALLOC, 0);
  statusUpdateStatus(bar, "after");
  EXPECT_FALSE(StandinFaultPending());
  EXPECT_EQ(TextOf(TextField(bar)), "before");
}

// One bar at a time: the newest bar's fields take every update, whichever bar is named.
TEST_F(StatusBar, a_second_bar_takes_the_updates) {
  HWND first = CreateBar(300);
  statusUpdateStatus(first, "one");
  HWND second = CreateWindowExA(0, HV_STATUS_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 40, 300,
                                statusGetHeight(), host, nullptr, module, nullptr);
  ASSERT_NE(second, nullptr);
  statusUpdateStatus(first, "two");
  statusUpdateCount(first, "5");
  EXPECT_EQ(TextOf(TextField(first)), "one");
  EXPECT_EQ(TextOf(TextField(second)), "two");
  EXPECT_EQ(TextOf(CountField(first)), "");
  EXPECT_EQ(TextOf(CountField(second)), "5");
}

TEST_F(StatusBar, a_field_that_cannot_be_created_refuses_the_bar) {
  for (int skip : {0, 1}) {
    SCOPED_TRACE(skip == 0 ? "status field" : "count field");
    StandinFailNext(STANDIN_FAULT_CREATEWINDOW, skip + 1);  // the bar itself, then its fields
    HWND bar = CreateWindowExA(0, HV_STATUS_CLASS, "", WS_CHILD | WS_VISIBLE, 0, kBarY, 300,
                               statusGetHeight(), host, nullptr, module, nullptr);
    EXPECT_EQ(bar, nullptr);
    EXPECT_FALSE(StandinFaultPending());
    EXPECT_EQ(GetWindow(host, GW_CHILD), nullptr);  // a field made first went with the bar
  }
}

// Destroying the bar deletes the shared objects and forgets its fields.
TEST_F(StatusBar, destroying_the_bar_leaves_nothing_behind) {
  // Windows may give a destroyed window's handle to the next one made, and so does the stand-in
  // here: the windows made afterwards take the bar's handle and its fields'.
  StandinReuseWindowHandles(TRUE);
  HWND bar = CreateBar(300);
  statusUpdateStatus(bar, "busy");
  StandinCounts c = Counts();
  EXPECT_EQ(c.windows, 4);  // the host, the bar and its two fields
  EXPECT_EQ(c.brushes, 2);
  EXPECT_EQ(c.fonts, 1);
  HWND fields[] = {GetDlgItem(bar, 1), GetDlgItem(bar, 2)};
  DestroyWindow(bar);
  c = Counts();
  EXPECT_EQ(c.windows, 1);
  EXPECT_EQ(c.gdiObjects, 0);
  EXPECT_EQ(c.dcs, 0);
  EXPECT_EQ(c.globalBlocks, 0);

  // Later updates change nothing, not even the windows made afterwards under the old handles.
  std::vector<HWND> others;
  for (int i = 0; i < 3; ++i) {
    HWND other = CreateWindowExA(0, HV_STEXT_CLASS, "mine", WS_CHILD, 0, 0, 10, 10, host,
                                 nullptr, module, nullptr);
    ASSERT_NE(other, nullptr);
    others.push_back(other);
  }
  for (HWND field : fields)
    EXPECT_NE(std::find(others.begin(), others.end(), field), others.end());
  statusUpdateStatus(bar, "stale");
  statusUpdateCount(bar, "7");
  for (HWND other : others) EXPECT_EQ(TextOf(other), "mine");
  EXPECT_EQ(Counts().gdiObjects, 0);
}

// A bar made after another was destroyed makes the objects again; so does a bar that paints
// after another bar took them away.
TEST_F(StatusBar, bars_make_the_objects_again_after_a_bar_is_gone) {
  DestroyWindow(CreateBar(300));
  EXPECT_EQ(Counts().gdiObjects, 0);
  HWND bar = CreateBar(300);
  StandinCounts c = Counts();
  EXPECT_EQ(c.brushes, 2);
  EXPECT_EQ(c.fonts, 1);

  HWND second = CreateWindowExA(0, HV_STATUS_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 40, 300,
                                statusGetHeight(), host, nullptr, module, nullptr);
  ASSERT_NE(second, nullptr);
  DestroyWindow(second);
  EXPECT_EQ(Counts().gdiObjects, 0);
  InvalidateRect(bar, nullptr, TRUE);
  StandinPump();
  c = Counts();
  EXPECT_EQ(c.brushes, 2);
  EXPECT_EQ(c.fonts, 1);
}

TEST_F(StatusBar, syscolor_change_makes_the_objects_again_without_leaking) {
  CreateBar(300);
  INT index = COLOR_BTNHIGHLIGHT;
  COLORREF colour = RGB(1, 2, 3);
  SetSysColors(1, &index, &colour);
  StandinPump();
  StandinCounts c = Counts();
  EXPECT_EQ(c.brushes, 2);
  EXPECT_EQ(c.fonts, 1);
}

}  // namespace
}  // namespace statustest
