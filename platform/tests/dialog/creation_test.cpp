// Dialogs made from templates: the order of creation, WM_INITDIALOG and the focus, the
// template's font and dialog units.
#include "dialog_fixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace dialogtest {
namespace {

std::string ClassOf(HWND hwnd) {
  char name[64] = "";
  GetClassNameA(hwnd, name, sizeof name);
  return name;
}

LOGFONTA LogFontOf(HFONT font) {
  LOGFONTA lf{};
  GetObjectA(font, sizeof lf, &lf);
  return lf;
}

RECT Mapped(RECT r, SIZE units) {
  return RECT{MulDiv(r.left, units.cx, 4), MulDiv(r.top, units.cy, 8), MulDiv(r.right, units.cx, 4),
              MulDiv(r.bottom, units.cy, 8)};
}

RECT ChildRect(HWND dlg, int id) {
  RECT r;
  GetWindowRect(GetDlgItem(dlg, id), &r);
  MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void ExpectRect(const RECT& actual, const RECT& expected) {
  EXPECT_EQ(actual.left, expected.left);
  EXPECT_EQ(actual.top, expected.top);
  EXPECT_EQ(actual.right, expected.right);
  EXPECT_EQ(actual.bottom, expected.bottom);
}

TEST_F(DialogTest, controls_exist_in_template_order_before_initdialog) {
  int childrenAtInit = -1;
  g_answer = [&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> INT_PTR {
    if (msg != WM_INITDIALOG) return FALSE;
    childrenAtInit = 0;
    for (HWND c = GetWindow(hwnd, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) ++childrenAtInit;
    return TRUE;
  };
  HWND dlg = Create(IDD_SAMPLE, nullptr, 42);
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(ClassOf(dlg), "#32770");
  EXPECT_EQ(childrenAtInit, 8);

  const int order[] = {IDC_LABEL, IDC_CHECK, IDC_RADIO1, IDC_RADIO2, IDC_RADIO3, IDC_GROUP, IDOK, IDCANCEL};
  HWND c = GetWindow(dlg, GW_CHILD);
  for (int id : order) {
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(GetDlgCtrlID(c), id);
    EXPECT_EQ(ClassOf(c), id == IDC_LABEL ? "Static" : "Button");
    c = GetWindow(c, GW_HWNDNEXT);
  }
  EXPECT_EQ(c, nullptr);

  // The procedure hears the font first, then WM_INITDIALOG with the first tab stop.
  ASSERT_GE(g_seen.size(), 2u);
  EXPECT_EQ(g_seen[0].msg, static_cast<UINT>(WM_SETFONT));
  std::vector<Seen> init = SeenOf(WM_INITDIALOG);
  ASSERT_EQ(init.size(), 1u);
  EXPECT_EQ(init[0].wp, reinterpret_cast<WPARAM>(GetDlgItem(dlg, IDC_CHECK)));
  EXPECT_EQ(init[0].lp, 42);
  EXPECT_FALSE(IsWindowVisible(dlg));

  // Shown, it is activated and the focus goes to the control WM_INITDIALOG named.
  ShowWindow(dlg, SW_SHOW);
  EXPECT_EQ(GetActiveWindow(), dlg);
  EXPECT_EQ(GetFocus(), GetDlgItem(dlg, IDC_CHECK));
  DestroyWindow(dlg);
}

TEST_F(DialogTest, initdialog_answering_false_leaves_the_focus_to_the_procedure) {
  g_answer = [](HWND hwnd, UINT msg, WPARAM, LPARAM) -> INT_PTR {
    if (msg == WM_INITDIALOG) SetFocus(GetDlgItem(hwnd, IDCANCEL));
    return FALSE;
  };
  HWND dlg = Create(IDD_SAMPLE);
  ShowWindow(dlg, SW_SHOW);
  EXPECT_EQ(GetFocus(), GetDlgItem(dlg, IDCANCEL));
  DestroyWindow(dlg);
}

TEST_F(DialogTest, font_and_dialog_units_come_from_the_template) {
  HWND dlg = Create(IDD_SAMPLE);
  auto font = reinterpret_cast<HFONT>(SendMessageA(dlg, WM_GETFONT, 0, 0));
  ASSERT_NE(font, nullptr);
  LOGFONTA lf = LogFontOf(font);
  EXPECT_EQ(lf.lfHeight, -MulDiv(8, 96, 72));
  EXPECT_EQ(lf.lfWeight, 700);
  EXPECT_STREQ(lf.lfFaceName, "Arial");
  for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    EXPECT_EQ(SendMessageA(c, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font));

  SIZE units = UnitsOf(font);
  RECT r{0, 0, 4, 8};
  ASSERT_TRUE(MapDialogRect(dlg, &r));
  ExpectRect(r, RECT{0, 0, units.cx, units.cy});
  RECT client;
  GetClientRect(dlg, &client);
  ExpectRect(client, Mapped(RECT{0, 0, 160, 100}, units));
  ExpectRect(ChildRect(dlg, IDC_CHECK), Mapped(RECT{4, 16, 64, 26}, units));
  ExpectRect(ChildRect(dlg, IDCANCEL), Mapped(RECT{110, 80, 150, 94}, units));
  // The template's position is the client area's, relative to the screen with no parent.
  POINT origin{0, 0};
  ClientToScreen(dlg, &origin);
  EXPECT_EQ(origin.x, MulDiv(10, units.cx, 4));
  EXPECT_EQ(origin.y, MulDiv(20, units.cy, 8));

  // The font is the dialog's: it goes when the dialog does.
  StandinCounts before;
  StandinGetCounts(&before);
  DestroyWindow(dlg);
  StandinCounts after;
  StandinGetCounts(&after);
  EXPECT_EQ(after.fonts, before.fonts - 1);
}

// The layout does not hang on a screen DC the host could be refused: without one the font's
// size and units are measured on a memory DC; with no DC at all the font takes the 96-dpi
// inch and the units are the system's, those of a dialog without a font. The first DC asked
// for is the font's, the second the units'. Every control is placed in the dialog's units.
TEST_F(DialogTest, dialog_layout_without_a_screen_dc) {
  struct Case {
    const char* name;
    int screenSkip;  // screen DCs handed out before the one refused
    bool refuseMemoryDc;
    bool systemUnits;
  } cases[] = {
      {"the font's size on a memory DC", 0, false, false},
      {"the font's size with no DC at all", 0, true, false},
      {"the units on a memory DC", 1, false, false},
      {"the units with no DC at all", 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StandinFailNext(STANDIN_FAULT_GETDC, c.screenSkip);
    if (c.refuseMemoryDc) StandinFailNext(STANDIN_FAULT_CREATEDC, 0);
    HWND dlg = Create(IDD_SAMPLE);
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(StandinFaultPending());
    auto font = reinterpret_cast<HFONT>(SendMessageA(dlg, WM_GETFONT, 0, 0));
    EXPECT_EQ(LogFontOf(font).lfHeight, -MulDiv(8, 96, 72));
    SIZE units = c.systemUnits ? UnitsOf(nullptr) : UnitsOf(font);
    SIZE other = UnitsOf(c.systemUnits ? font : nullptr);
    ASSERT_TRUE(units.cx != other.cx || units.cy != other.cy);  // the two kinds differ
    RECT client;
    GetClientRect(dlg, &client);
    ExpectRect(client, Mapped(RECT{0, 0, 160, 100}, units));
    ExpectRect(ChildRect(dlg, IDCANCEL), Mapped(RECT{110, 80, 150, 94}, units));
    DestroyWindow(dlg);
    EXPECT_EQ(StandinMisuseCount(), 0) << (StandinMisuseCount() ? StandinMisuse(0) : "");
  }
}

TEST_F(DialogTest, dialog_template_font_is_bold_before_version_4_and_of_the_default_weight_after) {
  struct Case {
    BYTE major, minor;
    LONG weight;
  } cases[] = {{3, 51, FW_BOLD}, {3, 95, FW_BOLD}, {4, 0, FW_DONTCARE}};
  for (const Case& c : cases) {
    StandinSetVersion(c.major, c.minor);
    HWND dlg = Create(IDD_PLAIN);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(LogFontOf(reinterpret_cast<HFONT>(SendMessageA(dlg, WM_GETFONT, 0, 0))).lfWeight, c.weight)
        << int(c.major) << "." << int(c.minor);
    DestroyWindow(dlg);
  }
}

TEST_F(DialogTest, without_a_font_the_system_font_units_apply_and_ds_center_centres) {
  HWND dlg = Create(IDD_SYSTEM);
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(SendMessageA(dlg, WM_GETFONT, 0, 0), 0);
  SIZE units = UnitsOf(nullptr);
  EXPECT_EQ(GetDialogBaseUnits(), MAKELONG(units.cx, units.cy));
  RECT client;
  GetClientRect(dlg, &client);
  ExpectRect(client, Mapped(RECT{0, 0, 100, 50}, units));
  // WS_VISIBLE in the template: shown, active, the focus on the first tab stop.
  EXPECT_TRUE(IsWindowVisible(dlg));
  EXPECT_EQ(GetFocus(), GetDlgItem(dlg, IDOK));
  RECT window;
  GetWindowRect(dlg, &window);
  EXPECT_EQ(window.left, (GetSystemMetrics(SM_CXSCREEN) - (window.right - window.left)) / 2);
  EXPECT_EQ(window.top, (GetSystemMetrics(SM_CYSCREEN) - (window.bottom - window.top)) / 2);
  DestroyWindow(dlg);
}

TEST_F(DialogTest, popup_dialog_position_is_relative_to_its_parent_and_it_is_owned) {
  HWND owner = CreateWindowExA(0, "#32770", "", WS_POPUP | WS_VISIBLE, 200, 100, 300, 200, nullptr, nullptr,
                               nullptr, nullptr);
  ASSERT_NE(owner, nullptr);
  HWND dlg = Create(IDD_SAMPLE, owner);
  SIZE units = UnitsOf(reinterpret_cast<HFONT>(SendMessageA(dlg, WM_GETFONT, 0, 0)));
  POINT origin{0, 0};
  ClientToScreen(dlg, &origin);
  EXPECT_EQ(origin.x, 200 + MulDiv(10, units.cx, 4));
  EXPECT_EQ(origin.y, 100 + MulDiv(20, units.cy, 8));
  EXPECT_EQ(GetWindow(dlg, GW_OWNER), owner);
  DestroyWindow(owner);
  EXPECT_FALSE(IsWindow(dlg));
}

// A DIALOG template in memory with one item of the class ordinal given.
std::vector<WORD> OneItemTemplate(DWORD dialogStyle, WORD classOrdinal) {
  std::vector<WORD> t;
  auto dword = [&t](DWORD v) {
    t.push_back(LOWORD(v));
    t.push_back(HIWORD(v));
  };
  dword(dialogStyle);
  dword(0);
  t.insert(t.end(), {1, 0, 0, 60, 30, 0, 0, 0});  // one item; position; no menu, class, title
  dword(WS_CHILD | WS_VISIBLE);
  dword(0);
  t.insert(t.end(), {2, 2, 40, 10, 7, 0xFFFF, classOrdinal, 0, 0});  // id 7; no title or data
  return t;
}

TEST_F(DialogTest, a_control_that_cannot_be_made_fails_the_dialog_unless_ds_nofailcreate) {
  EXPECT_EQ(Create(999), nullptr);
  // 0x0081 is the edit class, which the stand-in does not have.
  std::vector<WORD> edit = OneItemTemplate(WS_POPUP, 0x0081);
  EXPECT_EQ(CreateDialogIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(edit.data()), nullptr,
                                       RecordingProc, 0),
            nullptr);
  EXPECT_TRUE(SeenOf(WM_INITDIALOG).empty());
  std::vector<WORD> tolerant = OneItemTemplate(WS_POPUP | DS_NOFAILCREATE, 0x0081);
  HWND dlg = CreateDialogIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(tolerant.data()), nullptr,
                                        RecordingProc, 0);
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(GetDlgItem(dlg, 7), nullptr);
  DestroyWindow(dlg);
  std::vector<WORD> button = OneItemTemplate(WS_POPUP, 0x0080);
  dlg = CreateDialogIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(button.data()), nullptr,
                                   RecordingProc, 0);
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(ClassOf(GetDlgItem(dlg, 7)), "Button");
  DestroyWindow(dlg);
}

// A template resource cut short anywhere is refused (or, cut only in its closing padding,
// built): it is never read past its end.
TEST_F(DialogTest, a_template_resource_cut_short_is_never_read_past_its_end) {
  HRSRC info = FindResourceA(nullptr, MAKEINTRESOURCEA(IDD_SAMPLE), RT_DIALOG);
  ASSERT_NE(info, nullptr);
  auto data = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, info)));
  DWORD size = SizeofResource(nullptr, info);
  ASSERT_GT(size, 40u);
  HINSTANCE module = StandinCreateModule("DLGCUT.DLL");
  int built = 0;
  for (DWORD length = 0; length < size; ++length) {
    // A copy of exactly that length, so that reading further would leave the block.
    std::vector<BYTE> cut(data, data + length);
    ASSERT_TRUE(StandinAddResource(module, RT_DIALOG, "CUT", cut.data(), length));
    HWND dlg = CreateDialogParamA(module, "CUT", nullptr, RecordingProc, 0);
    if (dlg) {
      ++built;
      DestroyWindow(dlg);
    }
  }
  EXPECT_LE(built, 3);  // at most the padding after the last item
  StandinDestroyModule(module);
}

}  // namespace
}  // namespace dialogtest
