// GetSmallFont and SetMyDialogFont.
#include <hvctrl32.h>
#include <standin.h>

#include <cstring>

#include "desktop_test.h"
#include "host.h"

namespace {

using winutil::g_seen;

LOGFONTA LogFontOf(HFONT font) {
  LOGFONTA lf = {};
  EXPECT_EQ(GetObjectA(font, sizeof lf, &lf), static_cast<int>(sizeof lf));
  return lf;
}

class Fonts : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    winutil::RegisterHostClass();
  }
};

TEST_F(Fonts, small_font_is_a_new_font_each_call) {
  HFONT a = GetSmallFont();
  HFONT b = GetSmallFont();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  LOGFONTA lf = LogFontOf(a);
  EXPECT_EQ(lf.lfHeight, 15);
  EXPECT_EQ(lf.lfWidth, 6);
  EXPECT_EQ(lf.lfEscapement, 0);
  EXPECT_EQ(lf.lfWeight, 70);
  EXPECT_EQ(lf.lfItalic | lf.lfUnderline | lf.lfStrikeOut, 0);
  EXPECT_EQ(lf.lfCharSet, ANSI_CHARSET);
  EXPECT_EQ(lf.lfPitchAndFamily, 0x22);
  EXPECT_STREQ(lf.lfFaceName, "MyFont");
  DeleteObject(a);
  DeleteObject(b);
}

// A dialog with a bold font, two controls and one control nested in a group.
TEST_F(Fonts, dialog_font_goes_to_every_child_at_normal_weight) {
  LOGFONTA bold = {};
  bold.lfHeight = -13;
  bold.lfWeight = FW_BOLD;
  bold.lfItalic = 1;
  lstrcpyA(bold.lfFaceName, "Arial");
  winutil::g_dialogFont = CreateFontIndirectA(&bold);
  HWND dialog = winutil::CreateHost(WS_POPUP, 0, 0, 200, 100);
  HWND first = winutil::CreateHost(WS_CHILD, 0, 0, 10, 10, dialog, 1);
  HWND group = winutil::CreateHost(WS_CHILD, 20, 0, 50, 50, dialog, 2);
  HWND nested = winutil::CreateHost(WS_CHILD, 0, 0, 10, 10, group, 3);
  g_seen.clear();

  HFONT normal = SetMyDialogFont(dialog);
  ASSERT_NE(normal, nullptr);
  ASSERT_EQ(g_seen.size(), 3u);
  for (const auto& seen : g_seen) {
    EXPECT_NE(seen.hwnd, dialog);  // the dialog keeps its own font
    EXPECT_EQ(seen.msg, static_cast<UINT>(WM_SETFONT));
    EXPECT_EQ(seen.wParam, reinterpret_cast<WPARAM>(normal));
    EXPECT_EQ(seen.lParam, 0);  // no redraw
  }
  EXPECT_TRUE(g_seen[0].hwnd == first || g_seen[1].hwnd == first || g_seen[2].hwnd == first);
  EXPECT_TRUE(g_seen[0].hwnd == nested || g_seen[1].hwnd == nested || g_seen[2].hwnd == nested);
  LOGFONTA lf = LogFontOf(normal);
  EXPECT_EQ(lf.lfWeight, FW_NORMAL);
  EXPECT_EQ(lf.lfHeight, -13);
  EXPECT_EQ(lf.lfItalic, 1);
  EXPECT_STREQ(lf.lfFaceName, "Arial");

  DestroyWindow(dialog);
  DeleteObject(normal);
  DeleteObject(winutil::g_dialogFont);
}

// A dialog that reports no font draws with the system font: its controls get that at weight 400.
TEST_F(Fonts, dialog_without_a_font_uses_the_system_font) {
  HWND dialog = winutil::CreateHost(WS_POPUP, 0, 0, 200, 100);
  winutil::CreateHost(WS_CHILD, 0, 0, 10, 10, dialog, 1);
  g_seen.clear();
  HFONT normal = SetMyDialogFont(dialog);
  ASSERT_NE(normal, nullptr);
  ASSERT_EQ(g_seen.size(), 1u);
  EXPECT_EQ(g_seen[0].wParam, reinterpret_cast<WPARAM>(normal));
  LOGFONTA system = LogFontOf(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
  LOGFONTA lf = LogFontOf(normal);
  EXPECT_EQ(lf.lfWeight, FW_NORMAL);
  EXPECT_EQ(lf.lfHeight, system.lfHeight);
  EXPECT_STREQ(lf.lfFaceName, system.lfFaceName);
  DestroyWindow(dialog);
  DeleteObject(normal);
}

// With no dialog, or when the normal-weight font cannot be made, nothing is changed: no
// control (and no top-level window) is sent WM_SETFONT, and the result is null.
TEST_F(Fonts, dialog_font_changes_nothing_without_a_dialog_or_a_font) {
  HWND other = winutil::CreateHost(WS_POPUP, 0, 0, 200, 100);
  winutil::CreateHost(WS_CHILD, 0, 0, 10, 10, other, 1);
  g_seen.clear();
  EXPECT_EQ(SetMyDialogFont(nullptr), nullptr);
  EXPECT_EQ(SetMyDialogFont(reinterpret_cast<HWND>(0x7654)), nullptr);
  EXPECT_TRUE(g_seen.empty());

  StandinFailNext(STANDIN_FAULT_GDIOBJECT, 0);
  EXPECT_EQ(SetMyDialogFont(other), nullptr);
  EXPECT_FALSE(StandinFaultPending());
  for (const auto& seen : g_seen) EXPECT_NE(seen.msg, static_cast<UINT>(WM_SETFONT));
  DestroyWindow(other);
}

}  // namespace
