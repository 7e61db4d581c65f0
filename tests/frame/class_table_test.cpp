// Every class of the table, registered and read back from the window manager, on the system
// versions where the background rule changes.
#include <hvctrl32.h>
#include <standin.h>

#include "desktop_test.h"
#include "frame/frame.h"

namespace {

LRESULT CALLBACK PlainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

struct Version {
  BYTE major, minor;
  UINT_PTR versionBackground;  // what classes following the system's look get
};
const Version kVersions[] = {{3, 51, COLOR_WINDOW + 1}, {3, 95, COLOR_BTNFACE + 1}, {4, 0, COLOR_BTNFACE + 1}};

constexpr UINT_PTR kVersionRule = 0;  // marks "the version's background" in the table below
HBRUSH StockBrush(int index) { return static_cast<HBRUSH>(GetStockObject(index)); }

struct Expected {
  int index;
  const char* name;
  UINT style;
  int clsExtra, wndExtra;
  LPCSTR cursor;  // null: no class cursor
  UINT_PTR background;
};

class ClassTable : public hvtest::DesktopTest {};

TEST_F(ClassTable, every_row_registers_as_documented_on_each_version) {
  const Expected rows[] = {
      {CLASS_DIPS, "HVDipsWindow", 0x000B, 10, 14, IDC_ARROW, kVersionRule},
      {CLASS_BUMPS, "HVBumpsWindow", 0x000B, 10, 14, IDC_ARROW, kVersionRule},
      {CLASS_BMPBUTTON, "HVBMPButton", 0x000B, 10, 10, IDC_ARROW, kVersionRule},
      {CLASS_GASGAUGE, "HVGasGauge", 0x4003, 0, 26, IDC_ARROW, COLOR_BTNFACE + 1},
      {CLASS_SLIDER, "HVPSS_SLIDER", 0x702B, 0, 4, nullptr, kVersionRule},
      {CLASS_STATUS, "HVStatusClass", 0x000B, 0, 0, IDC_ARROW, COLOR_BTNFACE + 1},
      {CLASS_STEXT, "SText", 0x000B, 0, 0, IDC_ARROW, COLOR_BTNFACE + 1},
      {CLASS_TIPS, "HVtipclass", 0x1800, 0, 0, IDC_ARROW, (UINT_PTR)StockBrush(NULL_BRUSH)},
      {CLASS_TIMEDISPLAY, "HVTimeDisplay", 0x000B, 10, 14, IDC_ARROW, (UINT_PTR)StockBrush(BLACK_BRUSH)},
      {CLASS_CALENDAR, "HVCalendarWindow", 0x000B, 0, 4, IDC_CROSS, kVersionRule},
      {CLASS_CHANGER, "HVCalendarWindowChanger", 0x000B, 0, 4, IDC_ARROW, kVersionRule},
  };
  ASSERT_EQ(sizeof rows / sizeof rows[0], static_cast<size_t>(CLASS_COUNT));
  HINSTANCE module = GetModuleHandleA(nullptr);
  for (const Version& version : kVersions) {
    StandinSetVersion(version.major, version.minor);
    for (const Expected& row : rows) {
      SCOPED_TRACE(testing::Message() << row.name << " on " << int(version.major) << "."
                                      << int(version.minor));
      ASSERT_NE(RegisterControlClass(module, row.index, PlainProc), 0);
      WNDCLASSA wc;
      ASSERT_TRUE(GetClassInfoA(module, row.name, &wc));
      EXPECT_EQ(wc.style, row.style);
      EXPECT_EQ(wc.cbClsExtra, row.clsExtra);
      EXPECT_EQ(wc.cbWndExtra, row.wndExtra);
      EXPECT_EQ(wc.hCursor, row.cursor ? LoadCursorA(nullptr, row.cursor) : nullptr);
      EXPECT_EQ(wc.hIcon, nullptr);
      EXPECT_EQ(wc.lpszMenuName, nullptr);
      EXPECT_EQ(wc.hInstance, module);
      UINT_PTR background = row.background == kVersionRule ? version.versionBackground : row.background;
      EXPECT_EQ(reinterpret_cast<UINT_PTR>(wc.hbrBackground), background);
      // A second registration for the same module is refused.
      EXPECT_EQ(RegisterControlClass(module, row.index, PlainProc), 0);
      EXPECT_TRUE(UnregisterClassA(row.name, module));
    }
  }
}

TEST_F(ClassTable, panels_read_back_from_their_windows) {
  HINSTANCE module = GetModuleHandleA(nullptr);
  for (const Version& version : kVersions) {
    StandinSetVersion(version.major, version.minor);
    ASSERT_NE(InitDips(module), 0u);
    ASSERT_NE(InitBumps(module), 0u);
    for (const char* name : {HV_DIPS_CLASS, HV_BUMPS_CLASS}) {
      SCOPED_TRACE(name);
      HWND panel = CreateWindowExA(0, name, "", WS_POPUP, 0, 0, 20, 10, nullptr, nullptr, module, nullptr);
      ASSERT_NE(panel, nullptr);
      EXPECT_EQ(GetClassLongA(panel, GCL_STYLE), 0x000Bu);
      EXPECT_EQ(GetClassLongA(panel, GCL_CBCLSEXTRA), 10u);
      EXPECT_EQ(GetClassLongA(panel, GCL_CBWNDEXTRA), 14u);
      EXPECT_EQ(GetClassLongA(panel, GCL_HCURSOR), (DWORD)(UINT_PTR)LoadCursorA(nullptr, IDC_ARROW));
      EXPECT_EQ(GetClassLongA(panel, GCL_HBRBACKGROUND), version.versionBackground);
      EXPECT_EQ(GetClassLongA(panel, GCL_HMODULE), (DWORD)(UINT_PTR)module);
      DestroyWindow(panel);
      EXPECT_TRUE(UnregisterClassA(name, module));
    }
  }
}

TEST_F(ClassTable, registration_returns_the_class_atom) {
  HINSTANCE module = GetModuleHandleA(nullptr);
  UINT dips = InitDips(module);
  ASSERT_NE(dips, 0u);
  EXPECT_LE(dips, 0xFFFFu);
  HWND panel = CreateWindowExA(0, MAKEINTATOM(dips), "", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr, module, nullptr);
  ASSERT_NE(panel, nullptr);
  char name[32] = "";
  GetClassNameA(panel, name, sizeof name);
  EXPECT_STREQ(name, HV_DIPS_CLASS);
  DestroyWindow(panel);
  EXPECT_EQ(InitDips(module), 0u);
}

}  // namespace
