// InitControls: the steps in their order, the stop at the first failure and the warning box
// that names it.
#include <hvctrl32.h>
#include <standin.h>

#include <string>
#include <vector>

#include "desktop_test.h"

namespace {

struct Box {
  HWND owner;
  std::string text, caption;
  UINT type;
};
std::vector<Box> g_boxes;

int RecordBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  g_boxes.push_back({owner, text, caption, type});
  return IDOK;
}

bool Registered(const char* name) {
  WNDCLASSA wc;
  return GetClassInfoA(GetModuleHandleA(nullptr), name, &wc) != FALSE;
}

class InitControlsTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    g_boxes.clear();
    StandinSetMessageBoxHook(RecordBox);
  }
  void TearDown() override {
    HINSTANCE module = GetModuleHandleA(nullptr);
    UnregisterClassA(HV_DIPS_CLASS, module);
    UnregisterClassA(HV_BUMPS_CLASS, module);
    // The status step made the bar's shared drawing objects; no bar was there to delete them.
    statusDeleteTools();
    DesktopTest::TearDown();
  }
  HINSTANCE module = GetModuleHandleA(nullptr);
};

TEST_F(InitControlsTest, all_steps_succeed_without_a_box) {
  UINT atom = InitControls(module);
  EXPECT_NE(atom, 0u);
  EXPECT_LE(atom, 0xFFFFu);
  EXPECT_TRUE(g_boxes.empty());
  EXPECT_TRUE(Registered(HV_DIPS_CLASS));
  EXPECT_TRUE(Registered(HV_BUMPS_CLASS));
  EXPECT_TRUE(Registered(HV_GASGAUGE_CLASS));
  EXPECT_TRUE(Registered(HV_SLIDER_CLASS));
  EXPECT_TRUE(Registered(HV_STATUS_CLASS));
  EXPECT_TRUE(Registered(HV_STEXT_CLASS));
  EXPECT_TRUE(Registered(HV_TIMEDISPLAY_CLASS));
  EXPECT_TRUE(Registered(HV_TIP_CLASS));
}

// The tips step reports success whatever its registration gave: the steps after it still run.
TEST_F(InitControlsTest, tips_step_never_fails) {
  StandinFailClass(HV_TIP_CLASS, STANDIN_FAULT_REGISTERCLASS);
  EXPECT_NE(InitControls(module), 0u);
  EXPECT_TRUE(g_boxes.empty());
  EXPECT_FALSE(Registered(HV_TIP_CLASS));
  EXPECT_TRUE(Registered(HV_TIMEDISPLAY_CLASS));
  EXPECT_TRUE(Registered(HVCALENDARCHANGER_CLASS));
}

// The gauge is registered fourth and the time display eighth: a gauge that cannot be
// registered leaves the time display and the calendar unregistered.
TEST_F(InitControlsTest, gauge_failure_stops_before_the_time_display) {
  StandinFailClass(HV_GASGAUGE_CLASS, STANDIN_FAULT_REGISTERCLASS);
  EXPECT_EQ(InitControls(module), 0u);
  EXPECT_TRUE(Registered(HV_BUMPS_CLASS));
  EXPECT_FALSE(Registered(HV_TIMEDISPLAY_CLASS));
  EXPECT_FALSE(Registered(HVCALENDARCHANGER_CLASS));
  StandinReset();
  StandinSetMessageBoxHook(RecordBox);
  StandinFailClass(HV_TIMEDISPLAY_CLASS, STANDIN_FAULT_REGISTERCLASS);
  EXPECT_EQ(InitControls(module), 0u);
  EXPECT_TRUE(Registered(HV_GASGAUGE_CLASS));
  EXPECT_FALSE(Registered(HVCALENDARCHANGER_CLASS));
}

// Each row: the class that cannot be registered, the box expected, and which classes exist
// afterwards. A failing step stops the ones after it; the ones before it stay registered.
struct FailureCase {
  const char* failingClass;
  const char* message;
  bool dipsAfter, bumpsAfter;
};

TEST_F(InitControlsTest, first_failing_step_is_named_and_stops_the_rest) {
  const FailureCase cases[] = {
      {HV_DIPS_CLASS, "InitDips Failure", false, false},
      {HV_BUMPS_CLASS, "InitBumps Failure", true, false},
      {HV_GASGAUGE_CLASS, "RegisterGasGauge Failure", true, true},
      {HV_SLIDER_CLASS, "RegisterHeader Failure", true, true},
      {HV_STATUS_CLASS, "statusInit Failure", true, true},
      {HV_TIMEDISPLAY_CLASS, "InitTimeDisplay Failure", true, true},
      {HVCALENDARCHANGER_CLASS, "InitCalendar Failure", true, true},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.failingClass);
    statusDeleteTools();  // before the reset takes the objects away under the library's hands
    StandinReset();
    g_boxes.clear();
    StandinSetMessageBoxHook(RecordBox);
    StandinFailClass(c.failingClass, STANDIN_FAULT_REGISTERCLASS);
    EXPECT_EQ(InitControls(module), 0u);
    ASSERT_EQ(g_boxes.size(), 1u);
    EXPECT_EQ(g_boxes[0].text, c.message);
    EXPECT_EQ(g_boxes[0].caption, "HVCtrls");
    EXPECT_EQ(g_boxes[0].type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
    EXPECT_EQ(g_boxes[0].owner, nullptr);  // no window has the focus
    EXPECT_EQ(Registered(HV_DIPS_CLASS), c.dipsAfter);
    EXPECT_EQ(Registered(HV_BUMPS_CLASS), c.bumpsAfter);
    EXPECT_FALSE(Registered(HVCALENDARCHANGER_CLASS));  // the last step never succeeds
  }
}

// The calendar step answers with its second registration alone: a calendar class that cannot
// be registered goes unreported, and the result is the changer's atom.
TEST_F(InitControlsTest, calendar_step_is_decided_by_its_changer) {
  StandinFailClass(HVCALENDAR_CLASS, STANDIN_FAULT_REGISTERCLASS);
  UINT atom = InitControls(module);
  ASSERT_NE(atom, 0u);
  EXPECT_TRUE(g_boxes.empty());
  EXPECT_FALSE(Registered(HVCALENDAR_CLASS));
  EXPECT_TRUE(Registered(HVCALENDARCHANGER_CLASS));
  HWND changer = CreateWindowExA(0, MAKEINTATOM(atom), "", WS_POPUP, 0, 0, 60, 20, nullptr,
                                 nullptr, module, nullptr);
  ASSERT_NE(changer, nullptr);
  char name[32] = "";
  GetClassNameA(changer, name, sizeof name);
  EXPECT_STREQ(name, HVCALENDARCHANGER_CLASS);
  DestroyWindow(changer);
}

TEST_F(InitControlsTest, second_call_fails_at_the_first_step) {
  ASSERT_NE(InitControls(module), 0u);
  EXPECT_EQ(InitControls(module), 0u);
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_EQ(g_boxes[0].text, "InitDips Failure");
  EXPECT_EQ(g_boxes[0].caption, "HVCtrls");
}

TEST_F(InitControlsTest, box_is_owned_by_the_window_with_the_focus) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = module;
  wc.lpszClassName = "FocusHost";
  ASSERT_TRUE(RegisterClassA(&wc));
  HWND host = CreateWindowExA(0, "FocusHost", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                              nullptr, module, nullptr);
  SetFocus(host);
  ASSERT_EQ(GetFocus(), host);
  StandinFailClass(HV_DIPS_CLASS, STANDIN_FAULT_REGISTERCLASS);
  EXPECT_EQ(InitControls(module), 0u);
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_EQ(g_boxes[0].owner, host);
  DestroyWindow(host);
  UnregisterClassA("FocusHost", module);
}

TEST_F(InitControlsTest, no_box_without_memory_for_its_text) {
  StandinFailClass(HV_BUMPS_CLASS, STANDIN_FAULT_REGISTERCLASS);
  StandinFailNext(STANDIN_FAULT_GLOBALALLOC, 0);
  EXPECT_EQ(InitControls(module), 0u);
  EXPECT_FALSE(StandinFaultPending());
  EXPECT_TRUE(g_boxes.empty());
  EXPECT_TRUE(Registered(HV_DIPS_CLASS));
}

// The module entry only records its handle: whatever the reason, it succeeds and registers
// nothing, so the host's InitControls is what brings the classes.
TEST_F(InitControlsTest, module_entry_registers_nothing) {
  HINSTANCE library = LoadLibraryA("HVCTRL32.dll");
  ASSERT_NE(library, nullptr);
  for (DWORD reason : {DLL_PROCESS_ATTACH, DLL_THREAD_ATTACH, DLL_THREAD_DETACH, DLL_PROCESS_DETACH})
    EXPECT_TRUE(DllMain(library, reason, nullptr)) << reason;
  WNDCLASSA wc;
  EXPECT_FALSE(GetClassInfoA(library, HV_DIPS_CLASS, &wc));
  EXPECT_FALSE(Registered(HV_DIPS_CLASS));
  EXPECT_TRUE(g_boxes.empty());
  FreeLibrary(library);
}

}  // namespace
