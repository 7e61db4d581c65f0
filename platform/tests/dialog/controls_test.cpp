// The "Button" and "Static" classes by themselves: clicks and checks, their pictures, the
// static's text and its transparency to the mouse.
#include "dialog_fixture.h"

#include "picture.h"

#include <string>

namespace dialogtest {
namespace {

class Controls : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // A bare dialog-class window at the screen's corner: no frame, a face-coloured background.
    parent = CreateWindowExA(0, "#32770", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr, nullptr,
                             nullptr);
    SetWindowLongA(parent, DWL_DLGPROC, reinterpret_cast<LONG>(RecordingProc));
  }
  void TearDown() override {
    DestroyWindow(parent);
    DialogTest::TearDown();
  }
  HWND Make(const char* cls, const char* text, DWORD style, int x, int y, int cx, int cy, int id) {
    return CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, parent,
                           reinterpret_cast<HMENU>(id), nullptr, nullptr);
  }
  void Click(int x, int y) {
    SetCursorPos(x, y);
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    Loop(parent);
  }
  int Clicks(HWND button) {
    int n = 0;
    for (const Seen& s : SeenOf(WM_COMMAND))
      if (s.wp == MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED) && s.lp == reinterpret_cast<LPARAM>(button)) ++n;
    return n;
  }
  static hvtest::Legend Legend() {
    hvtest::Legend l = hvtest::SchemeLegend();
    l['k'] = hvtest::SchemeColor(COLOR_WINDOWFRAME);
    l['f'] = hvtest::SchemeColor(COLOR_BTNFACE) ^ 0x00FFFFFF;  // face under a focus dot
    return l;
  }
  HWND parent = nullptr;
};

TEST_F(Controls, a_click_toggles_an_automatic_check_box_and_is_reported) {
  HWND check = Make("Button", "Check", BS_AUTOCHECKBOX, 10, 10, 80, 16, 5);
  Click(15, 15);
  EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(GetFocus(), check);
  Click(15, 15);
  EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(Clicks(check), 2);
  // The space bar clicks the focused button too.
  Type(parent, VK_SPACE);
  EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(Clicks(check), 3);
}

TEST_F(Controls, a_press_released_outside_is_no_click) {
  HWND push = Make("Button", "Push", BS_PUSHBUTTON, 10, 10, 60, 20, 6);
  SetCursorPos(20, 20);
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  Loop(parent);
  EXPECT_EQ(GetCapture(), push);
  EXPECT_EQ(SendMessageA(push, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
  SetCursorPos(150, 80);
  Loop(parent);
  EXPECT_EQ(SendMessageA(push, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
  mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
  Loop(parent);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(Clicks(push), 0);
  SendMessageA(push, BM_CLICK, 0, 0);
  EXPECT_EQ(Clicks(push), 1);
  EXPECT_EQ(SendMessageA(push, BM_GETCHECK, 0, 0), BST_UNCHECKED);  // push buttons have no check
}

TEST_F(Controls, checks_follow_the_button_type) {
  HWND two = Make("Button", "", BS_CHECKBOX, 0, 0, 20, 20, 1);
  HWND three = Make("Button", "", BS_3STATE, 0, 20, 20, 20, 2);
  SendMessageA(two, BM_SETCHECK, BST_INDETERMINATE, 0);
  SendMessageA(three, BM_SETCHECK, BST_INDETERMINATE, 0);
  EXPECT_EQ(SendMessageA(two, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageA(three, BM_GETCHECK, 0, 0), BST_INDETERMINATE);
  // A plain check box is reported clicked but left for its parent to check.
  SendMessageA(two, BM_SETCHECK, BST_UNCHECKED, 0);
  SendMessageA(two, BM_CLICK, 0, 0);
  EXPECT_EQ(Clicks(two), 1);
  EXPECT_EQ(SendMessageA(two, BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(Controls, an_automatic_radio_button_clears_the_others_of_its_group_only) {
  HWND a = Make("Button", "A", BS_AUTORADIOBUTTON | WS_GROUP, 0, 0, 40, 12, 1);
  HWND b = Make("Button", "B", BS_AUTORADIOBUTTON, 0, 12, 40, 12, 2);
  HWND c = Make("Button", "C", BS_AUTORADIOBUTTON, 0, 24, 40, 12, 3);
  HWND other = Make("Button", "D", BS_AUTORADIOBUTTON | WS_GROUP, 0, 36, 40, 12, 4);
  // Created windows go on top; order them as a dialog would: a, b, c, other.
  for (HWND h : {other, c, b, a}) SetWindowPos(h, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SendMessageA(other, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageA(a, BM_CLICK, 0, 0);
  SendMessageA(c, BM_CLICK, 0, 0);
  EXPECT_EQ(SendMessageA(a, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageA(b, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageA(c, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageA(other, BM_GETCHECK, 0, 0), BST_CHECKED);
  CheckRadioButton(parent, 1, 3, 2);
  EXPECT_EQ(IsDlgButtonChecked(parent, 2), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(parent, 3), BST_UNCHECKED);
}

TEST_F(Controls, push_buttons_in_the_classic_look) {
  Make("Button", "", BS_PUSHBUTTON, 0, 0, 8, 6, 1);
  HWND pushed = Make("Button", "", BS_PUSHBUTTON, 10, 0, 8, 6, 2);
  HWND def = Make("Button", "", BS_DEFPUSHBUTTON, 0, 10, 12, 10, 3);
  SendMessageA(pushed, BM_SETSTATE, TRUE, 0);
  SetFocus(def);
  StandinPump();
  EXPECT_PICTURE(nullptr, 0, 0, Legend(),
                 "HHHHHHHDFFDDDDDDDH",
                 "HLLLLLSDFFDSSSSSLH",
                 "HLFFFFSDFFDSFFFFLH",
                 "HLFFFFSDFFDSFFFFLH",
                 "HSSSSSSDFFDLLLLLLH",
                 "DDDDDDDDFFHHHHHHHH");
  EXPECT_PICTURE(nullptr, 0, 10, Legend(),
                 "kkkkkkkkkkkk",
                 "kHHHHHHHHHDk",
                 "kHLLLLLLLSDk",
                 "kHLFFFFFFSDk",
                 "kHLFFfFfFSDk",
                 "kHLFfFfFFSDk",
                 "kHLFFFFFFSDk",
                 "kHSSSSSSSSDk",
                 "kDDDDDDDDDDk",
                 "kkkkkkkkkkkk");
}

TEST_F(Controls, check_box_and_radio_button_glyphs) {
  HWND check = Make("Button", "", BS_CHECKBOX, 0, 0, 13, 13, 1);
  HWND radio = Make("Button", "", BS_RADIOBUTTON, 20, 0, 13, 13, 2);
  SendMessageA(check, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageA(radio, BM_SETCHECK, BST_CHECKED, 0);
  StandinPump();
  EXPECT_PICTURE(nullptr, 0, 0, Legend(),
                 "SSSSSSSSSSSSH",
                 "SDDDDDDDDDDLH",
                 "SDWWWWWWWWWLH",
                 "SDWWWWWWWwWLH",
                 "SDWWWWWWwwWLH",
                 "SDWWWWWwwwWLH",
                 "SDWwWWwwwWWLH",
                 "SDWwwwwwWWWLH",
                 "SDWwwwwWWWWLH",
                 "SDWWwwWWWWWLH",
                 "SDWWWWWWWWWLH",
                 "SLLLLLLLLLLLH",
                 "HHHHHHHHHHHHH");
  // The circle lies one pixel in from the corner of a check box's square.
  EXPECT_PICTURE(nullptr, 20, 0, Legend(),
                 "FFFFFFFFFFFFF",
                 "FFFFFSSSSFFFF",
                 "FFFSSDDDDSSFF",
                 "FFSSDWWWWDFHF",
                 "FFSDWWWWWWLHF",
                 "FSDWWWwwWWWLH",
                 "FSDWWwwwwWWLH",
                 "FSDWWwwwwWWLH",
                 "FSDWWWwwWWWLH",
                 "FFSDWWWWWWLHF",
                 "FFHHLWWWWLHHF",
                 "FFFHHLLLLHHFF",
                 "FFFFFHHHHFFFF");
}

// The text a static shows, drawn again by DrawTextA on a bitmap in the static's colours.
hvtest::Picture Reference(const char* text, HFONT font, int cx, int cy, UINT format) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, cx, cy);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  RECT r{0, 0, cx, cy};
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  HGDIOBJ oldFont = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  DrawTextA(dc, text, -1, &r, format);
  hvtest::Picture p = hvtest::ReadPicture(dc, 0, 0, cx, cy, hvtest::SchemeLegend());
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return p;
}

TEST_F(Controls, static_text_is_aligned_and_repainted_when_it_changes) {
  struct Case {
    DWORD style;
    UINT format;
  } cases[] = {{SS_LEFT, DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS},
               {SS_CENTER, DT_CENTER | DT_WORDBREAK | DT_EXPANDTABS},
               {SS_RIGHT | SS_NOPREFIX, DT_RIGHT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX}};
  for (const Case& c : cases) {
    HWND text = Make("Static", "A&b", c.style, 0, 0, 60, 16, 1);
    StandinPump();
    EXPECT_EQ(hvtest::ReadPicture(nullptr, 0, 0, 60, 16, hvtest::SchemeLegend()),
              Reference("A&b", nullptr, 60, 16, c.format))
        << "style " << c.style;
    SetWindowTextA(text, "Wide text");
    StandinPump();
    EXPECT_EQ(hvtest::ReadPicture(nullptr, 0, 0, 60, 16, hvtest::SchemeLegend()),
              Reference("Wide text", nullptr, 60, 16, c.format))
        << "style " << c.style;
    DestroyWindow(text);
  }
}

TEST_F(Controls, statics_and_group_boxes_let_the_mouse_through) {
  HWND text = Make("Static", "Label", SS_LEFT, 10, 10, 50, 12, 1);
  HWND group = Make("Button", "Group", BS_GROUPBOX, 10, 30, 80, 40, 2);
  HWND push = Make("Button", "Push", BS_PUSHBUTTON, 20, 45, 40, 14, 3);
  EXPECT_EQ(WindowFromPoint(POINT{15, 15}), parent);
  EXPECT_EQ(WindowFromPoint(POINT{12, 65}), parent);
  EXPECT_EQ(WindowFromPoint(POINT{25, 50}), push);
  EXPECT_EQ(SendMessageA(text, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
  EXPECT_EQ(SendMessageA(group, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
}

}  // namespace
}  // namespace dialogtest
