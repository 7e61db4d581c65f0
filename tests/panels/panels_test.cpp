// The raised and sunken panels: their edges and grip read back from the screen, their answers
// to the messages they handle, and the commands of their children passed to their parent.
#include <hvctrl32.h>
#include <standin.h>

#include <vector>

#include "desktop_test.h"
#include "host_window.h"
#include "scheme.h"

namespace {

struct Command {
  WPARAM wParam;
  LPARAM lParam;
};
std::vector<Command> g_commands;
HWND g_destroyOnCommand = nullptr;  // destroyed by the parent as it handles a command
constexpr LRESULT kParentAnswer = 1234;

// The parent: erased in the window colour, records the commands that reach it.
LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_COMMAND) {
    g_commands.push_back({wParam, lParam});
    if (HWND doomed = g_destroyOnCommand) {
      g_destroyOnCommand = nullptr;
      DestroyWindow(doomed);
    }
    return kParentAnswer;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

class Panels : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    hvtest::UseDistinctScheme();
    legend = hvtest::SchemeLegend();
    legend['.'] = hvtest::SchemeColor(COLOR_WINDOW);  // the parent's painting beneath
    module = GetModuleHandleA(nullptr);
    ASSERT_NE(InitDips(module), 0u);
    ASSERT_NE(InitBumps(module), 0u);
    // No WS_CLIPCHILDREN: the parent paints beneath its panels, which do not erase.
    parent = hvtest::CreateHostWindow("PanelParent", ParentProc, kLeft, kTop, 200, 100);
    ASSERT_NE(parent, nullptr);
    g_commands.clear();
    g_destroyOnCommand = nullptr;
  }
  void TearDown() override {
    DestroyWindow(parent);
    DesktopTest::TearDown();
  }
  // A panel at (kPanelX, kPanelY) of the parent, painted.
  HWND Panel(const char* cls, int cx, int cy) {
    HWND panel = CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE, kPanelX, kPanelY, cx, cy,
                                 parent, reinterpret_cast<HMENU>(9), module, nullptr);
    EXPECT_NE(panel, nullptr);
    StandinPump();
    return panel;
  }
  static constexpr int kLeft = 40, kTop = 30, kPanelX = 10, kPanelY = 10;
  static constexpr int kX = kLeft + kPanelX, kY = kTop + kPanelY;  // the panel on the screen
  hvtest::Legend legend;
  HINSTANCE module = nullptr;
  HWND parent = nullptr;
};

TEST_F(Panels, raised_edge_and_grip) {
  Panel(HV_BUMPS_CLASS, 12, 10);
  // One row and column of the parent around the panel, to show nothing spills over.
  EXPECT_PICTURE(nullptr, kX - 1, kY - 1, legend,
                 "..............",
                 ".HHHHHHHHHHHS.",
                 ".H..........S.",
                 ".H.HHS.HHS..S.",
                 ".H.HFS.HFS..S.",
                 ".H.HFS.HFS..S.",
                 ".H.HFS.HFS..S.",
                 ".H.H.S.H.S..S.",
                 ".H.SSS.SSS..S.",
                 ".H..........S.",
                 ".HSSSSSSSSSSS.",
                 "..............");
}

TEST_F(Panels, sunken_edge_and_no_grip) {
  Panel(HV_DIPS_CLASS, 6, 4);
  EXPECT_PICTURE(nullptr, kX - 1, kY - 1, legend,
                 "........",
                 ".SSSSSH.",
                 ".S....H.",
                 ".S....H.",
                 ".SHHHHH.",
                 "........");
}

// The grip keeps its place at columns 2 to 8 and is cut by the panel's right side, over the
// panel's own shadow edge.
TEST_F(Panels, grip_on_narrow_panel) {
  Panel(HV_BUMPS_CLASS, 4, 10);
  EXPECT_PICTURE(nullptr, kX, kY, legend,
                 "HHHS.",
                 "H..S.",
                 "H.HH.",
                 "H.HF.",
                 "H.HF.",
                 "H.HF.",
                 "H.HS.",
                 "H.SS.",
                 "H..S.",
                 "HSSS.");
}

// Below six rows the grip's lines are drawn as computed: the face line runs upward, lines
// whose ends meet paint nothing, and the foot lands on the top or bottom edge.
TEST_F(Panels, grip_on_short_panels) {
  HWND five = Panel(HV_BUMPS_CLASS, 12, 5);
  EXPECT_PICTURE(nullptr, kX, kY, legend,
                 "HHHHHHHHHHHS",
                 "H..........S",
                 "H.SSS.SSS..S",
                 "H..F...F...S",
                 "HSSSSSSSSSSS");
  DestroyWindow(five);
  StandinPump();
  Panel(HV_BUMPS_CLASS, 12, 4);
  EXPECT_PICTURE(nullptr, kX, kY, legend,
                 "HHHHHHHHHHHS",
                 "H.SSS.SSS..S",
                 "H.HFS.HFS..S",
                 "HSSFSSSFSSSS");
}

// A panel never erases: its interior shows the parent's window colour, not its own class
// background (the button face on this version).
TEST_F(Panels, interior_shows_the_parent_beneath) {
  HWND panel = Panel(HV_DIPS_CLASS, 8, 6);
  EXPECT_EQ(GetClassLongA(panel, GCL_HBRBACKGROUND), static_cast<DWORD>(COLOR_BTNFACE + 1));
  HDC dc = GetDC(panel);
  EXPECT_EQ(SendMessageA(panel, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 0);
  ReleaseDC(panel, dc);
  EXPECT_PICTURE(nullptr, kX + 1, kY + 1, legend, "......", "......", "......", "......");
}

TEST_F(Panels, new_system_colours_show_at_the_next_paint) {
  HWND panel = Panel(HV_DIPS_CLASS, 6, 4);
  INT indexes[] = {COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW};
  COLORREF colors[] = {hvtest::SchemeColor(COLOR_INFOBK), hvtest::SchemeColor(COLOR_INFOTEXT)};
  SetSysColors(2, indexes, colors);
  InvalidateRect(panel, nullptr, FALSE);
  StandinPump();
  EXPECT_PICTURE(nullptr, kX, kY, legend, "nnnnnN", "n....N", "n....N", "nNNNNN");
}

TEST_F(Panels, commands_of_children_reach_the_parent_unchanged) {
  for (const char* cls : {HV_BUMPS_CLASS, HV_DIPS_CLASS}) {
    SCOPED_TRACE(cls);
    g_commands.clear();
    HWND panel = Panel(cls, 100, 40);
    HWND child = CreateWindowExA(0, "PanelParent", "", WS_CHILD | WS_VISIBLE, 10, 5, 30, 20,
                                 panel, reinterpret_cast<HMENU>(7), module, nullptr);
    // An edit control's change notification: the code rides in the high word.
    WPARAM wParam = MAKEWPARAM(7, 0x0300);
    EXPECT_EQ(SendMessageA(panel, WM_COMMAND, wParam, reinterpret_cast<LPARAM>(child)), 0);
    EXPECT_EQ(SendMessageA(panel, WM_COMMAND, MAKEWPARAM(40001, 1), 0), 0);
    ASSERT_EQ(g_commands.size(), 2u);
    EXPECT_EQ(g_commands[0].wParam, wParam);
    EXPECT_EQ(g_commands[0].lParam, reinterpret_cast<LPARAM>(child));
    EXPECT_EQ(g_commands[1].wParam, MAKEWPARAM(40001, 1));
    EXPECT_EQ(g_commands[1].lParam, 0);
    DestroyWindow(panel);
  }
}

// A parent that closes the panel as it handles a child's command: the panel and its child go,
// and nothing is touched afterwards.
TEST_F(Panels, a_parent_destroying_the_panel_inside_a_passed_on_command) {
  for (const char* cls : {HV_BUMPS_CLASS, HV_DIPS_CLASS}) {
    SCOPED_TRACE(cls);
    HWND panel = Panel(cls, 100, 40);
    HWND child = CreateWindowExA(0, "PanelParent", "", WS_CHILD | WS_VISIBLE, 10, 5, 30, 20,
                                 panel, reinterpret_cast<HMENU>(7), module, nullptr);
    g_destroyOnCommand = panel;
    EXPECT_EQ(SendMessageA(panel, WM_COMMAND, 7, reinterpret_cast<LPARAM>(child)), 0);
    EXPECT_FALSE(IsWindow(panel));
    EXPECT_FALSE(IsWindow(child));
    StandinPump();
    EXPECT_EQ(StandinMisuseCount(), 0) << (StandinMisuseCount() ? StandinMisuse(0) : "");
  }
}

TEST_F(Panels, answers_and_untouched_extra_bytes) {
  for (const char* cls : {HV_BUMPS_CLASS, HV_DIPS_CLASS}) {
    SCOPED_TRACE(cls);
    HWND panel = Panel(cls, 30, 20);
    CREATESTRUCTA cs = {};
    EXPECT_EQ(SendMessageA(panel, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)), 1);
    EXPECT_EQ(SendMessageA(panel, WM_PAINT, 0, 0), 0);
    // The default procedure answers what the panels leave to it.
    EXPECT_EQ(SendMessageA(panel, WM_NCHITTEST, 0, MAKELPARAM(kX + 5, kY + 5)), HTCLIENT);
    InvalidateRect(panel, nullptr, TRUE);
    StandinPump();
    for (int offset : {0, 4, 8}) EXPECT_EQ(GetWindowLongA(panel, offset), 0) << offset;
    EXPECT_EQ(GetWindowWord(panel, 12), 0);
    for (int offset : {0, 4}) EXPECT_EQ(GetClassLongA(panel, offset), 0u) << offset;
    EXPECT_EQ(GetClassWord(panel, 8), 0);
    DestroyWindow(panel);
  }
}

// The edge's three pens come first, then the grip's highlight, shadow and face. A grip pen
// that cannot be made loses its own lines; the others are drawn, and nothing is left selected
// or undeleted. The rows are the first ridge's six, from the panel's left edge.
TEST_F(Panels, grip_with_a_refused_pen) {
  struct Case {
    int refused;
    hvtest::Picture picture;
  };
  const Case cases[] = {
      {3, {"H...S..", "H..FS..", "H..FS..", "H..FS..", "H...S..", "H.SSS.S"}},
      {4, {"H.HHH.H", "H.HF..H", "H.HF..H", "H.HF..H", "H.H...H", "H......"}},
      {5, {"H.HHS.H", "H.H.S.H", "H.H.S.H", "H.H.S.H", "H.H.S.H", "H.SSS.S"}},
  };
  StandinPump();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refused);
    StandinFailNext(STANDIN_FAULT_GDIOBJECT, c.refused);
    HWND panel = Panel(HV_BUMPS_CLASS, 12, 10);
    EXPECT_FALSE(StandinFaultPending());
    EXPECT_PICTURE(nullptr, kX, kY + 2, legend, c.picture);
    DestroyWindow(panel);
    StandinPump();
  }
}

}  // namespace
