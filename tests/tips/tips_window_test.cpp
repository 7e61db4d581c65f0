// The tip window: its size from the text, its place near the cursor and on the screen, its
// picture, and the tips that are not made.
#include "tips_host.h"

#include "picture.h"

#include <string>

namespace tipstest {
namespace {

SIZE HelvExtent(const char* text) {
  HFONT font = CreateFontA(-8, 0, 0, 0, 0, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0, "Helv");
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE extent;
  GetTextExtentPointA(dc, text, lstrlenA(text), &extent);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
  return extent;
}

int TipWindowCount() {
  int n = 0;
  for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
    char name[32];
    GetClassNameA(w, name, sizeof name);
    if (lstrcmpA(name, HV_TIP_CLASS) == 0) ++n;
  }
  return n;
}

RECT RectOf(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return r;
}

using TipWindowTest = TipsHost;

TEST_F(TipWindowTest, is_a_hidden_owned_popup_sized_to_its_text) {
  ASSERT_EQ(Tip(IDC_CHECK, "Turns it on"), 1);
  HWND tip = TipWindow(IDC_CHECK);
  ASSERT_TRUE(IsWindow(tip));
  EXPECT_FALSE(IsWindowVisible(tip));
  EXPECT_EQ(GetWindow(tip, GW_OWNER), dialog);
  EXPECT_EQ(GetWindowLongA(tip, GWL_STYLE) & (WS_POPUP | WS_CHILD), static_cast<LONG>(WS_POPUP | WS_CHILD));
  SIZE text = HelvExtent("Turns it on");
  RECT client;
  GetClientRect(tip, &client);
  EXPECT_EQ(client.right, text.cx + 14);
  EXPECT_EQ(client.bottom, text.cy + 8);
  RECT window = RectOf(tip);
  EXPECT_EQ(window.right - window.left, text.cx + 14);  // no border
  EXPECT_EQ(Prop(IDC_CHECK, HV_TIPPROP_DELAY), 0u);
  EXPECT_EQ(Prop(IDC_CHECK, HV_TIPPROP_TIMEDOUT), 0u);
  // The tip goes with the dialog.
  DestroyWindow(dialog);
  EXPECT_FALSE(IsWindow(tip));
}

// The placement figures for a 60 by 20 tip on the 640 by 480 screen.
TEST_F(TipWindowTest, placement_steps_back_by_8_to_stay_on_the_screen) {
  Tip(IDC_PUSH, "Pushes");
  HWND tip = TipWindow(IDC_PUSH);
  struct Case {
    int cx, cy, cursorX, cursorY, left, top;
  } cases[] = {
      {60, 20, 100, 100, 112, 120},
      {60, 20, 630, 470, 578, 458},
      {700, 20, 100, 100, 0, 120},   // wider than the screen: between 0 and 7, here 0
      {60, 500, 100, 100, 112, 24},  // taller: the same rule upward, ending 4 below the top, then 20 down
  };
  for (const Case& c : cases) {
    SetWindowPos(tip, nullptr, 0, 0, c.cx, c.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageA(tip, TIP_SHOW, 1, MAKELPARAM(c.cursorX, c.cursorY));
    RECT r = RectOf(tip);
    EXPECT_EQ(r.left, c.left) << c.cx << "x" << c.cy << " at " << c.cursorX << "," << c.cursorY;
    EXPECT_EQ(r.top, c.top) << c.cx << "x" << c.cy << " at " << c.cursorX << "," << c.cursorY;
    EXPECT_TRUE(IsWindowVisible(tip));
    SendMessageA(tip, TIP_SHOW, 0, 0);
    EXPECT_FALSE(IsWindowVisible(tip));
  }
  EXPECT_EQ(SendMessageA(tip, WM_NCHITTEST, 0, MAKELPARAM(120, 130)), HTTRANSPARENT);
}

TEST_F(TipWindowTest, picture_outline_shadow_and_three_untouched_corners) {
  Tip(IDC_PUSH, "Pushes");
  Hover(IDC_PUSH);
  HWND tip = TipWindow(IDC_PUSH);
  ASSERT_TRUE(IsWindowVisible(tip));
  StandinPump();
  RECT r = RectOf(tip);
  int w = r.right - r.left, h = r.bottom - r.top;
  hvtest::Legend legend = hvtest::SchemeLegend();  // F: the dialog's face beneath the tip
  EXPECT_PICTURE(nullptr, r.left, r.top, legend, "KKKK", "KNNN", "KNNN", "KNNN");
  EXPECT_PICTURE(nullptr, r.left + w - 4, r.top, legend, "KKKF", "NNKF", "NNKK", "NNKK");
  EXPECT_PICTURE(nullptr, r.left, r.top + h - 4, legend, "KNNN", "KNNN", "KKKK", "FKKK");
  EXPECT_PICTURE(nullptr, r.left + w - 4, r.top + h - 4, legend, "NNKK", "NNKK", "KKKK", "KKKK");
  // The text, in the tooltip text colour, lies inside the outline.
  hvtest::Picture inside = hvtest::ReadPicture(nullptr, r.left + 1, r.top + 1, w - 3, h - 3, legend);
  int textPixels = 0;
  for (const std::string& row : inside)
    for (char c : row) {
      EXPECT_TRUE(c == 'N' || c == 'n') << "a pixel in neither tooltip colour";
      textPixels += c == 'n';
    }
  EXPECT_GT(textPixels, 0);
}

TEST_F(TipWindowTest, empty_text_or_a_missing_control_makes_no_tip) {
  LONG own = GetWindowLongA(Item(IDC_PUSH), GWL_WNDPROC);
  EXPECT_EQ(Tip(IDC_PUSH, ""), 1);
  EXPECT_EQ(GetWindowLongA(Item(IDC_PUSH), GWL_WNDPROC), own);
  EXPECT_EQ(TipWindow(IDC_PUSH), nullptr);
  EXPECT_EQ(Tip(999, "Nobody"), 0);
  EXPECT_EQ(TipWindowCount(), 0);
  // The tip window refuses a null control and a control that is a tip window itself.
  HWND none = nullptr;
  EXPECT_EQ(CreateWindowExA(0, HV_TIP_CLASS, "x", WS_POPUP | WS_CHILD, 0, 0, 1, 1, dialog, nullptr, module, &none),
            nullptr);
  Tip(IDC_CHECK, "A tip");
  HWND tip = TipWindow(IDC_CHECK);
  EXPECT_EQ(CreateWindowExA(0, HV_TIP_CLASS, "x", WS_POPUP | WS_CHILD, 0, 0, 1, 1, dialog, nullptr, module, &tip),
            nullptr);
  EXPECT_EQ(TipWindowCount(), 1);
  EXPECT_EQ(DestroyTip(dialog, IDC_PUSH), 1);  // never tipped: nothing changes
  EXPECT_EQ(GetWindowLongA(Item(IDC_PUSH), GWL_WNDPROC), own);
}

TEST_F(TipWindowTest, a_second_createtip_keeps_the_first_text_and_window) {
  Tip(IDC_PUSH, "First");
  HWND tip = TipWindow(IDC_PUSH);
  Tip(IDC_PUSH, "Second");
  EXPECT_EQ(TipWindow(IDC_PUSH), tip);
  char text[32];
  GetWindowTextA(tip, text, sizeof text);
  EXPECT_STREQ(text, "First");
  EXPECT_EQ(TipWindowCount(), 1);
}

TEST_F(TipWindowTest, the_class_has_the_tables_values_and_registering_again_still_gives_1) {
  // InitializeTips ran in the fixture.
  WNDCLASSA wc;
  ASSERT_TRUE(GetClassInfoA(module, HV_TIP_CLASS, &wc));
  EXPECT_EQ(wc.style, 0x1800u);
  EXPECT_EQ(wc.hbrBackground, static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
  EXPECT_EQ(InitializeTips(module), 1);  // already registered: still 1
}

}  // namespace
}  // namespace tipstest
