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
                 "kHLFfFfFfSDk",
                 "kHLfFFFFFSDk",
                 "kHLFFFFFfSDk",
                 "kHLfFfFfFSDk",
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

// Where a check box or radio button put its box and its text, read from the screen: the box by
// its shadow-coloured top edge, the text by its first inked row and column less those of the
// same text drawn by DrawTextA at (0, 0) -- so the text's cell, whatever its glyphs look like.
struct Placed {
  int boxTop;
  int textTop;
  int textLeft;
};

struct Ink {
  int top = -1, left = -1;
};

Ink InkOf(HDC dc, int x, int y, int cx, int cy, COLORREF background) {
  Ink ink;
  for (int row = 0; row < cy; ++row)
    for (int col = 0; col < cx; ++col) {
      if (GetPixel(dc, x + col, y + row) == background) continue;
      if (ink.top < 0) ink.top = row;
      if (ink.left < 0 || col < ink.left) ink.left = col;
    }
  return ink;
}

Ink ReferenceInk(const char* text, HFONT font, UINT format) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 80, 60);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  RECT r{0, 0, 80, 60};
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  HGDIOBJ oldFont = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
  SetBkMode(dc, TRANSPARENT);
  DrawTextA(dc, text, -1, &r, format);
  Ink ink = InkOf(dc, 0, 0, 80, 60, GetSysColor(COLOR_BTNFACE));
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return ink;
}

// A button at the parent's corner, 80 columns wide; its text starts beyond column 14 unless the
// box is on the right.
Placed PlacedIn(HWND button, const char* text, HFONT font, DWORD style) {
  RECT r;
  GetClientRect(button, &r);
  HDC screen = GetDC(nullptr);
  Placed p{-1, -1, -1};
  int boxColumn = (style & BS_LEFTTEXT) ? r.right - 7 : 6;
  for (int y = 0; y < r.bottom && p.boxTop < 0; ++y)
    if (GetPixel(screen, boxColumn, y) == hvtest::SchemeColor(COLOR_BTNSHADOW)) p.boxTop = y;
  if (*text) {
    int from = (style & BS_LEFTTEXT) ? 0 : 14, to = (style & BS_LEFTTEXT) ? r.right - 14 : r.right;
    Ink seen = InkOf(screen, from, 0, to - from, r.bottom, GetSysColor(COLOR_BTNFACE));
    Ink alone = ReferenceInk(text, font, (style & BS_MULTILINE) ? 0 : DT_SINGLELINE);
    p.textTop = seen.top - alone.top;
    p.textLeft = from + seen.left - alone.left;
  }
  ReleaseDC(nullptr, screen);
  return p;
}

HFONT Arial(int height) {
  return CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial");
}

// The rows and columns of the system's check box as the reference system places them: the
// text's cell and the box are each centred in a band that single-line text narrows by half
// the room it leaves, so they move by one row, then two, then none, as the button grows.
TEST_F(Controls, check_boxes_place_their_box_and_text_by_height_font_and_alignment) {
  HFONT dialogFont = Arial(-11);  // a template's "Arial" 8
  struct Case {
    DWORD style;
    const char* text;
    HFONT font;
    int height;
    Placed expected;  // the box's top row, the text's top row and left column
  } cases[] = {
      {BS_AUTOCHECKBOX, "", nullptr, 14, {0, -1, -1}},
      {BS_AUTOCHECKBOX, "", nullptr, 16, {1, -1, -1}},
      {BS_AUTOCHECKBOX, "", nullptr, 20, {3, -1, -1}},
      {BS_AUTOCHECKBOX, "Bold", nullptr, 16, {1, 0, 17}},
      {BS_AUTOCHECKBOX, "Bold", nullptr, 18, {1, 0, 17}},
      {BS_AUTOCHECKBOX, "Bold", nullptr, 19, {2, 1, 17}},
      {BS_CHECKBOX, "Bold", nullptr, 22, {3, 2, 17}},
      {BS_AUTOCHECKBOX, "Bold", dialogFont, 15, {1, 1, 17}},
      {BS_AUTOCHECKBOX, "Bold", dialogFont, 18, {1, 2, 17}},
      {BS_AUTOCHECKBOX | BS_VCENTER, "Bold", dialogFont, 20, {3, 4, 17}},
      {BS_AUTOCHECKBOX | BS_TOP, "Bold", nullptr, 24, {1, 1, 17}},
      {BS_AUTOCHECKBOX | BS_TOP, "Bold", dialogFont, 24, {0, 1, 17}},
      {BS_AUTOCHECKBOX | BS_BOTTOM, "Bold", nullptr, 24, {10, 7, 17}},
      {BS_AUTOCHECKBOX | BS_BOTTOM, "Bold", dialogFont, 24, {10, 11, 17}},
      {BS_AUTOCHECKBOX | BS_MULTILINE, "Bold", nullptr, 18, {2, 1, 17}},
      {BS_AUTOCHECKBOX | BS_MULTILINE, "Bold\nItalic", dialogFont, 30, {8, 3, 17}},
      {BS_AUTOCHECKBOX | BS_LEFTTEXT, "Bold", dialogFont, 18, {1, 2, 1}},
  };
  for (const Case& c : cases) {
    HWND check = Make("Button", c.text, c.style, 0, 0, 80, c.height, 1);
    if (c.font) SendMessageA(check, WM_SETFONT, reinterpret_cast<WPARAM>(c.font), TRUE);
    StandinPump();
    Placed p = PlacedIn(check, c.text, c.font, c.style);
    EXPECT_EQ(p.boxTop, c.expected.boxTop) << c.text << " style " << c.style << " height " << c.height;
    if (*c.text) {
      EXPECT_EQ(p.textTop, c.expected.textTop) << c.text << " style " << c.style << " height " << c.height;
      EXPECT_EQ(p.textLeft, c.expected.textLeft) << c.text << " style " << c.style << " height " << c.height;
    }
    DestroyWindow(check);
  }
  DeleteObject(dialogFont);
}

TEST_F(Controls, a_radio_button_places_its_circle_as_a_check_box_its_box) {
  HFONT dialogFont = Arial(-11);
  HWND radio = Make("Button", "Bold", BS_AUTORADIOBUTTON, 0, 0, 80, 18, 1);
  HWND check = Make("Button", "Bold", BS_AUTOCHECKBOX, 0, 30, 80, 18, 2);
  for (HWND h : {radio, check}) SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(dialogFont), TRUE);
  StandinPump();
  // The circle's top edge lies a row inside the square a check box's box takes.
  HDC screen = GetDC(nullptr);
  EXPECT_EQ(GetPixel(screen, 6, 2), hvtest::SchemeColor(COLOR_BTNSHADOW));
  EXPECT_NE(GetPixel(screen, 6, 1), hvtest::SchemeColor(COLOR_BTNSHADOW));
  EXPECT_EQ(GetPixel(screen, 6, 31), hvtest::SchemeColor(COLOR_BTNSHADOW));
  ReleaseDC(nullptr, screen);
  DestroyWindow(radio);
  DestroyWindow(check);
  DeleteObject(dialogFont);
}

// The gap between the box and the text is half the width of a digit and a pixel.
TEST_F(Controls, the_text_of_a_check_box_keeps_from_the_box_by_its_fonts_digit) {
  struct Case {
    int fontHeight;
    int textLeft;
  } cases[] = {{-8, 16}, {-16, 18}, {-40, 25}};
  for (const Case& c : cases) {
    HFONT font = Arial(c.fontHeight);
    HWND check = Make("Button", "Bold", BS_AUTOCHECKBOX | BS_TOP, 0, 0, 80, 50, 1);
    SendMessageA(check, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    StandinPump();
    EXPECT_EQ(PlacedIn(check, "Bold", font, BS_TOP).textLeft, c.textLeft) << "font height " << c.fontHeight;
    DestroyWindow(check);
    DeleteObject(font);
  }
}

// A push button's text takes the rows a check box's label would in the button (inside a default
// button's frame), and is centred across it.
TEST_F(Controls, a_push_buttons_text_follows_its_vertical_alignment) {
  HFONT dialogFont = Arial(-11);
  struct Case {
    DWORD style;
    const char* text;
    HFONT font;
    int height;
    int textTop, textLeft;
    bool pushed = false;
  } cases[] = {
      {BS_PUSHBUTTON, "Bold", nullptr, 18, 0, 22},
      {BS_PUSHBUTTON, "Bold", nullptr, 19, 1, 22},
      {BS_PUSHBUTTON, "Bold", nullptr, 22, 2, 22},
      {BS_PUSHBUTTON | BS_VCENTER, "Bold", dialogFont, 18, 2, 24},
      {BS_PUSHBUTTON | BS_TOP, "Bold", nullptr, 24, 1, 22},
      {BS_PUSHBUTTON | BS_BOTTOM, "Bold", nullptr, 24, 7, 22},
      {BS_PUSHBUTTON | BS_BOTTOM, "Bold", dialogFont, 24, 11, 24},
      {BS_PUSHBUTTON | BS_MULTILINE, "Bold", nullptr, 18, 1, 22},
      {BS_PUSHBUTTON | BS_MULTILINE, "Bold\nItalic", dialogFont, 30, 3, 24},
      {BS_DEFPUSHBUTTON, "Bold", nullptr, 18, 1, 22},
      {BS_DEFPUSHBUTTON, "Bold", nullptr, 20, 1, 22},
      {BS_DEFPUSHBUTTON | BS_TOP, "Bold", dialogFont, 24, 2, 24},
      {BS_PUSHBUTTON, "Bold", nullptr, 20, 3, 23, true},  // pressed: a pixel down and right
  };
  for (const Case& c : cases) {
    HWND push = Make("Button", c.text, c.style, 0, 0, 70, c.height, 1);
    if (c.font) SendMessageA(push, WM_SETFONT, reinterpret_cast<WPARAM>(c.font), TRUE);
    if (c.pushed) SendMessageA(push, BM_SETSTATE, TRUE, 0);
    StandinPump();
    // The text's ink: what is not the face, inside the bevel and a default button's frame.
    int in = (c.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON ? 3 : 2;
    HDC screen = GetDC(nullptr);
    Ink seen = InkOf(screen, in, in, 70 - 2 * in, c.height - 2 * in, GetSysColor(COLOR_BTNFACE));
    ReleaseDC(nullptr, screen);
    Ink alone = ReferenceInk(c.text, c.font, (c.style & BS_MULTILINE) ? 0 : DT_SINGLELINE);
    EXPECT_EQ(in + seen.top - alone.top, c.textTop) << c.text << " style " << c.style << " height " << c.height;
    EXPECT_EQ(in + seen.left - alone.left, c.textLeft) << c.text << " style " << c.style << " height " << c.height;
    DestroyWindow(push);
  }
  DeleteObject(dialogFont);
}

// A multiline push button's text breaks where it would pass the button's own width, bevel
// included (inside a default button's frame): a line exactly that wide stays one line, a
// pixel narrower breaks.
TEST_F(Controls, a_multiline_push_buttons_text_wraps_at_the_buttons_width) {
  HFONT dialogFont = Arial(-11);
  HDC screen = GetDC(nullptr);
  HGDIOBJ old = SelectObject(screen, dialogFont);
  SIZE extent{};
  GetTextExtentPoint32A(screen, "Bold Italic", 11, &extent);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  struct Case {
    DWORD style;
    int width;
    int lines;
  } cases[] = {
      {BS_PUSHBUTTON, extent.cx, 1},
      {BS_PUSHBUTTON, extent.cx - 1, 2},
      {BS_DEFPUSHBUTTON, extent.cx + 2, 1},
      {BS_DEFPUSHBUTTON, extent.cx + 1, 2},
  };
  for (const Case& c : cases) {
    HWND push = Make("Button", "Bold Italic", c.style | BS_MULTILINE, 0, 0, c.width, 40, 1);
    SendMessageA(push, WM_SETFONT, reinterpret_cast<WPARAM>(dialogFont), TRUE);
    StandinPump();
    // Lines of ink, row by row inside the bevel.
    HDC dc = GetDC(nullptr);
    int lines = 0;
    bool inLine = false;
    for (int y = 3; y < 37; ++y) {
      bool inked = false;
      for (int x = 3; x < c.width - 3 && !inked; ++x)
        inked = GetPixel(dc, x, y) != GetSysColor(COLOR_BTNFACE);
      if (inked && !inLine) ++lines;
      inLine = inked;
    }
    ReleaseDC(nullptr, dc);
    EXPECT_EQ(lines, c.lines) << "style " << c.style << " width " << c.width;
    DestroyWindow(push);
  }
  DeleteObject(dialogFont);
}

// A check box's text is drawn in the background mode its parent's WM_CTLCOLORSTATIC left: opaque
// text fills its cells with the background colour, over the box when a line too long for the
// room left of a box on the right runs on.
TEST_F(Controls, a_check_boxs_text_keeps_the_background_mode_its_parent_chose) {
  const COLORREF cells = RGB(1, 2, 3);
  int mode = OPAQUE;
  g_answer = [&](HWND, UINT msg, WPARAM wp, LPARAM) -> INT_PTR {
    if (msg != WM_CTLCOLORSTATIC) return FALSE;
    SetBkColor(reinterpret_cast<HDC>(wp), cells);
    SetBkMode(reinterpret_cast<HDC>(wp), mode);
    return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
  };
  HFONT dialogFont = Arial(-11);
  auto cellPixels = [&](int x, int y, int cx, int cy) {
    HDC screen = GetDC(nullptr);
    int n = 0;
    for (int j = 0; j < cy; ++j)
      for (int i = 0; i < cx; ++i) n += GetPixel(screen, x + i, y + j) == cells;
    ReleaseDC(nullptr, screen);
    return n;
  };
  for (int m : {OPAQUE, TRANSPARENT}) {
    mode = m;
    HWND check = Make("Button", "Bold", BS_AUTOCHECKBOX, 0, 0, 80, 20, 1);
    HWND left = Make("Button", "Bold Italic xx", BS_AUTOCHECKBOX | BS_LEFTTEXT, 0, 30, 70, 14, 2);
    for (HWND h : {check, left}) SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(dialogFont), TRUE);
    StandinPump();
    if (m == OPAQUE) {
      EXPECT_GT(cellPixels(17, 0, 63, 20), 0);
      // The text's cells cover the box's left columns; its right ones remain.
      HDC screen = GetDC(nullptr);
      int boxPixels = 0;
      for (int y = 30; y < 42; ++y)
        for (int x = 57; x < 60; ++x) {
          COLORREF c = GetPixel(screen, x, y);
          boxPixels += c == hvtest::SchemeColor(COLOR_BTNSHADOW) || c == hvtest::SchemeColor(COLOR_3DDKSHADOW) ||
                       c == hvtest::SchemeColor(COLOR_WINDOW);
        }
      EXPECT_EQ(boxPixels, 0);
      EXPECT_EQ(GetPixel(screen, 66, 35), hvtest::SchemeColor(COLOR_WINDOW));
      ReleaseDC(nullptr, screen);
    } else {
      EXPECT_EQ(cellPixels(0, 0, 80, 50), 0);
    }
    DestroyWindow(check);
    DestroyWindow(left);
  }
  DeleteObject(dialogFont);
}

// A disabled button's text is embossed: in the shadow colour over a copy in the highlight
// colour a pixel down and right.
TEST_F(Controls, a_disabled_buttons_text_is_embossed) {
  for (DWORD style : {BS_AUTOCHECKBOX, BS_AUTORADIOBUTTON, BS_PUSHBUTTON}) {
    HWND button = Make("Button", "Bold", style | WS_DISABLED, 0, 0, 60, 20, 1);
    StandinPump();
    HDC screen = GetDC(nullptr);
    const COLORREF shadow = hvtest::SchemeColor(COLOR_BTNSHADOW);
    const COLORREF light = hvtest::SchemeColor(COLOR_BTNHIGHLIGHT);
    int shadows = 0, lights = 0, unlit = 0, other = 0;
    for (int y = 3; y < 17; ++y)
      for (int x = 17; x < 56; ++x) {
        COLORREF c = GetPixel(screen, x, y);
        if (c == shadow) {
          ++shadows;
          COLORREF below = GetPixel(screen, x + 1, y + 1);
          unlit += below != shadow && below != light;
        } else if (c == light) {
          ++lights;
        } else if (c != hvtest::SchemeColor(COLOR_BTNFACE)) {
          ++other;
        }
      }
    ReleaseDC(nullptr, screen);
    EXPECT_GT(shadows, 20) << "style " << style;
    EXPECT_GT(lights, 10) << "style " << style;
    EXPECT_EQ(unlit, 0) << "style " << style;
    EXPECT_EQ(other, 0) << "style " << style;  // no grey text colour, no text colour
    DestroyWindow(button);
  }
}

// A group box's frame runs a row above the middle of its caption's line; behind the caption
// lies the parent's brush, a row taller than the line and a pixel wider than the text each side.
TEST_F(Controls, a_group_boxs_frame_and_caption_ground) {
  g_answer = [](HWND, UINT msg, WPARAM, LPARAM) -> INT_PTR {
    return msg == WM_CTLCOLORSTATIC ? reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_WINDOW)) : FALSE;
  };
  Make("Button", "Bold", BS_GROUPBOX, 0, 0, 70, 40, 1);
  Make("Button", "", BS_GROUPBOX, 80, 0, 40, 40, 2);
  StandinPump();
  HDC screen = GetDC(nullptr);
  TEXTMETRICA tm{};
  SIZE extent{};
  HGDIOBJ old = SelectObject(screen, GetStockObject(SYSTEM_FONT));
  GetTextMetricsA(screen, &tm);
  GetTextExtentPoint32A(screen, "Bold", 4, &extent);
  SelectObject(screen, old);
  const COLORREF shadow = hvtest::SchemeColor(COLOR_BTNSHADOW), ground = hvtest::SchemeColor(COLOR_WINDOW);
  int frame = tm.tmHeight / 2 - 1;  // 7 for the system font's 16 rows
  ASSERT_EQ(frame, 7);
  for (int x : {0, 80}) {
    EXPECT_EQ(GetPixel(screen, x, frame), shadow) << "x " << x;
    EXPECT_NE(GetPixel(screen, x, frame - 1), shadow) << "x " << x;
  }
  EXPECT_EQ(GetPixel(screen, 7, 0), ground);
  EXPECT_EQ(GetPixel(screen, 7, tm.tmHeight), ground);
  EXPECT_NE(GetPixel(screen, 7, tm.tmHeight + 1), ground);
  EXPECT_NE(GetPixel(screen, 6, 0), ground);
  EXPECT_EQ(GetPixel(screen, 8 + extent.cx, 0), ground);
  EXPECT_NE(GetPixel(screen, 9 + extent.cx, 0), ground);
  ReleaseDC(nullptr, screen);
}

// The focus rectangle runs along the text's columns and the band's rows, which single-line
// text leaves wider than its cell.
TEST_F(Controls, the_focus_rectangle_of_a_check_box_spans_its_labels_band) {
  HWND check = Make("Button", "Bold", BS_AUTOCHECKBOX, 0, 0, 80, 20, 1);
  SetFocus(check);
  StandinPump();
  HDC screen = GetDC(nullptr);
  COLORREF dot = Legend()['f'];
  auto dottedRow = [&](int row) {
    for (int x = 0; x < 80; ++x)
      if (GetPixel(screen, x, row) == dot) return true;
    return false;
  };
  auto dottedColumn = [&](int col) {
    for (int y = 0; y < 20; ++y)
      if (GetPixel(screen, col, y) == dot) return true;
    return false;
  };
  EXPECT_FALSE(dottedRow(0));
  EXPECT_TRUE(dottedRow(1));
  EXPECT_TRUE(dottedRow(18));
  EXPECT_FALSE(dottedRow(19));
  // Its left edge is the column before the text's.
  EXPECT_FALSE(dottedColumn(15));
  EXPECT_TRUE(dottedColumn(16));
  ReleaseDC(nullptr, screen);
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
