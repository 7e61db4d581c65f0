// The gauge as a host sees it: its values read back from the extra bytes, its outline and
// blocks as pictures, and its percentage compared with the same text drawn by DrawTextA in
// the font the gauge is documented to use.
#include <hvctrl32.h>
#include <standin.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "screen_match.h"
#include "desktop_test.h"
#include "host_window.h"
#include "scheme.h"

namespace {

HFONT g_parentFont = nullptr;  // what the parent answers to WM_GETFONT
HWND g_destroyOnGetFont = nullptr;  // destroyed by the parent as it answers WM_GETFONT

LRESULT CALLBACK ParentProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_GETFONT) {
    if (HWND doomed = g_destroyOnGetFont) {
      g_destroyOnGetFont = nullptr;
      DestroyWindow(doomed);
    }
    return reinterpret_cast<LRESULT>(g_parentFont);
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// A picture of a freshly erased gauge (button face) with the percentage drawn as the gauge
// draws it: in `font` (null: the DC's own), right-aligned and centred in `box`.
class Reference : public hvtest::Canvas {
 public:
  Reference(int width, int height) : Canvas(width, height) { fill(GetSysColor(COLOR_BTNFACE)); }
  void DrawPercent(const char* text, HFONT font, RECT box) {
    HGDIOBJ oldFont = font ? SelectObject(dc(), font) : nullptr;
    SetBkColor(dc(), GetSysColor(COLOR_BTNFACE));
    DrawTextA(dc(), text, -1, &box, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (oldFont) SelectObject(dc(), oldFont);
  }
};

// The gauge's right end, from the outline's end to the client's, against the reference; the
// reference must hold ink there, so that a text drawn nowhere cannot pass.
::testing::AssertionResult SameAsReference(int screenX, int screenY, const Reference& reference,
                                           const RECT& area) {
  if (hvtest::CountOtherThan(reference, GetSysColor(COLOR_BTNFACE), area) == 0)
    return ::testing::AssertionFailure() << "the reference text has no ink";
  return hvtest::ScreenMatchesCanvas(screenX, screenY, reference, area);
}

// The width of `text` in `font` (null: a fresh DC's own), as the gauge measures it.
int TextWidth(const char* text, HFONT font) {
  hvtest::Canvas canvas(1, 1);
  HGDIOBJ oldFont = font ? SelectObject(canvas.dc(), font) : nullptr;
  SIZE size{};
  GetTextExtentPoint32A(canvas.dc(), text, lstrlenA(text), &size);
  if (oldFont) SelectObject(canvas.dc(), oldFont);
  return size.cx;
}

// The text rectangle of a width x height gauge for a text `textWidth` wide: 20 pixels at the
// right end, grown to the left to the text's width when it is wider, never past the margin.
RECT TextBox(int width, int height, int textWidth) {
  int wide = textWidth > 20 ? textWidth : 20;
  int left = width - 2 - wide;
  return RECT{left > 2 ? left : 2, 2, width - 2, height - 2};
}

// The part of a gauge that holds its text: from the outline's end (30 from the right) or from
// the text, whichever is further left.
RECT TextArea(const RECT& box, int width, int height) {
  return RECT{box.left < width - 30 ? box.left : width - 30, 0, width, height};
}

// The font the gauge makes when its parent has none: light sans-serif at this height.
HFONT FallbackFont(int height) {
  LOGFONTA lf;
  std::memset(&lf, 0, sizeof lf);
  lf.lfHeight = height;
  lf.lfWeight = FW_EXTRALIGHT;
  lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
  return CreateFontIndirectA(&lf);
}

class GaugeTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    hvtest::UseDistinctScheme();
    legend = hvtest::SchemeLegend();
    g_parentFont = nullptr;
    g_destroyOnGetFont = nullptr;
    module = GetModuleHandleA(nullptr);
    ASSERT_NE(RegisterGasGauge(module), 0);
    parent = hvtest::CreateHostWindow("GaugeParent", ParentProc, kLeft, kTop, 300, 120);
    ASSERT_NE(parent, nullptr);
  }
  void TearDown() override {
    DestroyWindow(parent);
    if (g_parentFont) DeleteObject(g_parentFont);
    g_parentFont = nullptr;
    DesktopTest::TearDown();
  }
  // A gauge at (kGaugeX, kGaugeY + y) of the parent, painted.
  HWND Gauge(int cx = 200, int cy = 20, int y = 0) {
    HWND gauge = CreateWindowExA(0, HV_GASGAUGE_CLASS, "", WS_CHILD | WS_VISIBLE, kGaugeX,
                                 kGaugeY + y, cx, cy, parent, reinterpret_cast<HMENU>(7), module,
                                 nullptr);
    EXPECT_NE(gauge, nullptr);
    StandinPump();
    return gauge;
  }
  static LRESULT Send(HWND gauge, UINT msg, LPARAM value) {
    return SendMessageA(gauge, msg, 0, value);
  }
  static LRESULT Command(HWND gauge, WORD code, LPARAM value) {
    return SendMessageA(gauge, WM_COMMAND, MAKEWPARAM(code, 0x5A5A), value);
  }
  static DWORD Range(HWND gauge) { return static_cast<DWORD>(GetWindowLongA(gauge, GGW_RANGE)); }
  static DWORD Position(HWND gauge) { return static_cast<DWORD>(GetWindowLongA(gauge, GGW_POSITION)); }

  static constexpr int kLeft = 40, kTop = 30, kGaugeX = 10, kGaugeY = 10;
  static constexpr int kX = kLeft + kGaugeX, kY = kTop + kGaugeY;  // the gauge on the screen
  hvtest::Legend legend;
  HINSTANCE module = nullptr;
  HWND parent = nullptr;
};

TEST_F(GaugeTest, creation_values_in_the_extra_bytes) {
  HWND gauge = Gauge(200, 20);
  EXPECT_EQ(GetClassLongA(gauge, GCL_CBWNDEXTRA), 26u);
  EXPECT_EQ(Range(gauge), 100u);
  EXPECT_EQ(Position(gauge), 0u);
  EXPECT_EQ(GetWindowWord(gauge, GGW_WIDTH), 200);
  EXPECT_EQ(GetWindowWord(gauge, GGW_HEIGHT), 20);
  EXPECT_EQ(static_cast<COLORREF>(GetWindowLongA(gauge, GGW_BKCOLOR)), hvtest::SchemeColor(COLOR_WINDOW));
  EXPECT_EQ(static_cast<COLORREF>(GetWindowLongA(gauge, GGW_BARCOLOR)), hvtest::SchemeColor(COLOR_HIGHLIGHT));
  EXPECT_EQ(GetWindowLongA(gauge, GGW_FLAGS), 3);
  EXPECT_EQ(GetWindowWord(gauge, 24), 0);
  EXPECT_EQ(SendMessageA(gauge, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);

  // The size words follow WM_SIZE, which the client area sends.
  SetWindowPos(gauge, nullptr, 0, 0, 150, 30, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(GetWindowWord(gauge, GGW_WIDTH), 150);
  EXPECT_EQ(GetWindowWord(gauge, GGW_HEIGHT), 30);
  DestroyWindow(gauge);
}

struct ValueCase {
  const char* name;
  DWORD range, position;  // set first, in this order
  UINT message;           // a GGM_ message, or WM_COMMAND with `code`
  WORD code;
  LPARAM value;
  DWORD wantRange, wantPosition;
};

TEST_F(GaugeTest, values_are_limited_never_refused) {
  const ValueCase cases[] = {
      {"setpos", 100, 0, GGM_SETPOS, 0, 50, 100, 50},
      {"setpos above the range", 100, 0, GGM_SETPOS, 0, 150, 100, 100},
      {"setpos negative is a large unsigned value", 100, 10, GGM_SETPOS, 0, -1, 100, 100},
      {"setrange below the position", 100, 50, GGM_SETRANGE, 0, 40, 40, 40},
      {"setrange above the position", 100, 50, GGM_SETRANGE, 0, 400, 400, 50},
      {"deltapos up to the range", 100, 95, GGM_DELTAPOS, 0, 10, 100, 100},
      {"deltapos down", 100, 50, GGM_DELTAPOS, 0, -10, 100, 40},
      {"deltapos below 0 wraps to full", 100, 5, GGM_DELTAPOS, 0, -10, 100, 100},
      {"addrange up", 100, 80, GGM_ADDRANGE, 0, 50, 150, 80},
      {"addrange down below the position", 100, 80, GGM_ADDRANGE, 0, -50, 50, 50},
      {"addrange wrapping below 0", 100, 80, GGM_ADDRANGE, 0, -101, 0xFFFFFFFFu, 80},
      {"nop", 100, 30, GGM_NOP, 0, 77, 100, 30},
      {"command setpos", 100, 0, WM_COMMAND, GGC_SETPOS, 150, 100, 100},
      {"command setrange", 100, 50, WM_COMMAND, GGC_SETRANGE, 40, 40, 40},
      {"unknown command", 100, 30, WM_COMMAND, 105, 9, 100, 30},
  };
  HWND gauge = Gauge();
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    Send(gauge, GGM_SETRANGE, static_cast<LPARAM>(c.range));
    Send(gauge, GGM_SETPOS, static_cast<LPARAM>(c.position));
    LRESULT result = c.message == WM_COMMAND ? Command(gauge, c.code, c.value) : Send(gauge, c.message, c.value);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Range(gauge), c.wantRange);
    EXPECT_EQ(Position(gauge), c.wantPosition);
  }

  // The colours and flags are stored as they come; the high word of wParam is ignored.
  EXPECT_EQ(Command(gauge, GGC_SETBARCOLOR, RGB(1, 2, 3)), 1);
  EXPECT_EQ(Command(gauge, GGC_SETBKCOLOR, RGB(4, 5, 6)), 1);
  EXPECT_EQ(Command(gauge, GGC_SETFLAGS, 0x12345678), 1);
  EXPECT_EQ(static_cast<COLORREF>(GetWindowLongA(gauge, GGW_BARCOLOR)), RGB(1, 2, 3));
  EXPECT_EQ(static_cast<COLORREF>(GetWindowLongA(gauge, GGW_BKCOLOR)), RGB(4, 5, 6));
  EXPECT_EQ(GetWindowLongA(gauge, GGW_FLAGS), 0x12345678);
  DestroyWindow(gauge);
}

// Every change but the flags asks for a paint.
TEST_F(GaugeTest, changes_ask_for_a_paint_except_the_flags) {
  HWND gauge = Gauge();
  struct {
    UINT message;
    WORD code;
    bool repaints;
  } changes[] = {
      {GGM_SETPOS, 0, true},
      {GGM_SETRANGE, 0, true},
      {GGM_DELTAPOS, 0, true},
      {GGM_ADDRANGE, 0, true},
      {GGM_NOP, 0, false},
      {WM_COMMAND, GGC_SETBARCOLOR, true},
      {WM_COMMAND, GGC_SETBKCOLOR, true},
      {WM_COMMAND, GGC_SETRANGE, true},
      {WM_COMMAND, GGC_SETPOS, true},
      {WM_COMMAND, GGC_SETFLAGS, false},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.message == WM_COMMAND ? change.code : change.message);
    StandinPump();
    if (change.message == WM_COMMAND)
      Command(gauge, change.code, 2);
    else
      Send(gauge, change.message, 2);
    RECT update;
    EXPECT_EQ(GetUpdateRect(gauge, &update, FALSE) != FALSE, change.repaints);
  }
  DestroyWindow(gauge);
}

// 200 x 20 at 50%: the bar runs from (2, 2) to (168, 18), blocks are 10 wide and 2 apart from
// x = 4, and a fill of 83 pixels fills the 7 blocks that begin at or before offset 83. The
// text, wider than 20 pixels in its 15-pixel font, reaches into the gap after the outline.
TEST_F(GaugeTest, outline_and_blocks_at_half) {
  HWND gauge = Gauge();
  Send(gauge, GGM_SETPOS, 50);
  StandinPump();
  HFONT font = FallbackFont(15);
  const RECT box = TextBox(200, 20, TextWidth("50%", font));
  DeleteObject(font);
  ASSERT_GE(box.left, 170);
  const std::string top(170, 'S'), bottom(170, 'H'), rest(box.left - 170, 'F');
  const std::string margin = "S" + std::string(168, 'F') + "H";
  std::string bar = "SFFF";
  for (int k = 0; k < 7; ++k) bar += std::string(10, 'I') + "FF";
  bar += std::string(169 - bar.size(), 'F') + "H";
  hvtest::Picture picture = {top + rest, margin + rest};
  for (int row = 2; row < 18; ++row) picture.push_back(bar + rest);
  picture.push_back(margin + rest);
  picture.push_back(bottom + rest);
  EXPECT_TRUE(hvtest::PictureMatches(nullptr, kX, kY, legend, picture));

  // Going down paints the blocks left behind in the empty colour; the stored colours are not
  // painted with.
  Command(gauge, GGC_SETBARCOLOR, RGB(255, 0, 0));
  Send(gauge, GGM_SETPOS, 10);
  StandinPump();
  EXPECT_PICTURE(nullptr, kX, kY + 9, legend,
                 "SFFFIIIIIIIIIIFFIIIIIIIIIIFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");
  DestroyWindow(gauge);
}

// At 100% the last block of a 200 x 12 gauge (5 wide, 7 apart), begun at offset 163, is cut
// at the bar's right edge (x = 168); the outline ends at x = 169 and the columns up to the text
// ("100%" fits its 20 pixels at this height) are the erased background.
TEST_F(GaugeTest, full_gauge_cuts_the_last_block) {
  HWND gauge = Gauge(200, 12);
  Send(gauge, GGM_SETPOS, 100);
  StandinPump();
  HFONT font = FallbackFont(9);
  ASSERT_LE(TextWidth("100%", font), 20);
  DeleteObject(font);
  hvtest::Picture picture = {"SSSSSSSSSSSSSSSSSSSSSSSSFFFFFFFF", "FFFFFFFFFFFFFFFFFFFFFFFHFFFFFFFF"};
  for (int row = 2; row < 10; ++row) picture.push_back("IIIFFIIIIIFFIIIIIFFIIIFHFFFFFFFF");
  picture.push_back("FFFFFFFFFFFFFFFFFFFFFFFHFFFFFFFF");
  picture.push_back("HHHHHHHHHHHHHHHHHHHHHHHHFFFFFFFF");
  EXPECT_TRUE(hvtest::PictureMatches(nullptr, kX + 146, kY, legend, picture));
  DestroyWindow(gauge);
}

// The percentage is drawn in the parent's font at three quarters of the height, or, as here
// with a parent without one, in a light sans-serif face; the percentage never wraps.
TEST_F(GaugeTest, percentage_texts) {
  struct {
    DWORD range, position;
    const char* text;
  } cases[] = {
      {100, 0, "0%"},
      {100, 50, "50%"},
      {150, 80, "53%"},
      {0, 0, "0%"},
      {100, 100, "100%"},  // wider than 20 pixels: its rectangle grows to the left
      {50000000, 50000000, "100%"},
      {0xFFFFFFFFu, 0x7FFFFFFFu, "49%"},
  };
  HWND gauge = Gauge();
  HFONT font = FallbackFont(15);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Send(gauge, GGM_SETRANGE, static_cast<LPARAM>(c.range));
    Send(gauge, GGM_SETPOS, static_cast<LPARAM>(c.position));
    InvalidateRect(gauge, nullptr, TRUE);  // erased, so each text starts from a clean field
    StandinPump();
    Reference reference(200, 20);
    const RECT box = TextBox(200, 20, TextWidth(c.text, font));
    reference.DrawPercent(c.text, font, box);
    EXPECT_TRUE(SameAsReference(kX, kY, reference, TextArea(box, 200, 20)));
  }
  DeleteObject(font);
  DestroyWindow(gauge);
}

// Only the character cells are painted, and the gauge's own repaints do not erase: a text that
// gets shorter leaves the left part of the longer one. (A gauge 12 high, so that the texts fit
// their rectangle and differ in width.)
TEST_F(GaugeTest, shorter_text_leaves_the_old_pixels) {
  HWND gauge = Gauge(200, 12);
  Send(gauge, GGM_SETPOS, 100);
  StandinPump();
  Send(gauge, GGM_SETPOS, 9);
  StandinPump();
  HFONT font = FallbackFont(9);
  const RECT box = {178, 2, 198, 10};
  Reference reference(200, 12);
  reference.DrawPercent("100%", font, box);
  reference.DrawPercent("9%", font, box);
  EXPECT_TRUE(SameAsReference(kX, kY, reference, RECT{170, 0, 200, 12}));
  Reference clean(200, 12);
  clean.DrawPercent("9%", font, box);
  EXPECT_FALSE(SameAsReference(kX, kY, clean, RECT{170, 0, 200, 12})) << "the old text should remain";
  DeleteObject(font);
  DestroyWindow(gauge);
}

// GGC_SETFLAGS 0 changes nothing until the next painting, which then spans the whole width
// with the outline and the bar and draws no text.
TEST_F(GaugeTest, hidden_percentage_shows_at_the_next_paint) {
  HWND gauge = Gauge();
  Send(gauge, GGM_SETPOS, 100);
  StandinPump();
  const hvtest::Picture before = hvtest::ReadPicture(nullptr, kX + 170, kY, 30, 20, legend);
  Command(gauge, GGC_SETFLAGS, 0);
  StandinPump();
  EXPECT_TRUE(hvtest::PictureMatches(nullptr, kX + 170, kY, legend, before));

  InvalidateRect(gauge, nullptr, TRUE);
  StandinPump();
  hvtest::Picture picture = {"SSSSSSSSSSSSSSSSSSSS", "FFFFFFFFFFFFFFFFFFFH"};
  for (int row = 2; row < 18; ++row) picture.push_back("IIFFIIIIIIIIIIFFIIFH");
  picture.push_back("FFFFFFFFFFFFFFFFFFFH");
  picture.push_back("HHHHHHHHHHHHHHHHHHHH");
  EXPECT_TRUE(hvtest::PictureMatches(nullptr, kX + 180, kY, legend, picture));
  DestroyWindow(gauge);
}

// One font for all gauges: made from the parent's font for the gauge created or resized last;
// destroying any gauge deletes it, and the others draw in the system font until the next
// creation or resizing.
TEST_F(GaugeTest, gauges_share_one_font) {
  LOGFONTA lf;
  std::memset(&lf, 0, sizeof lf);
  lf.lfHeight = -11;
  lf.lfWidth = 7;  // the gauge's font takes the face, not the width
  lf.lfWeight = FW_BOLD;
  std::strcpy(lf.lfFaceName, "Arial");
  g_parentFont = CreateFontIndirectA(&lf);
  StandinCounts counts;
  StandinGetCounts(&counts);
  const LONG fontsBefore = counts.fonts;

  HWND small = Gauge(200, 20);
  HWND tall = Gauge(200, 40, 40);
  StandinGetCounts(&counts);
  EXPECT_EQ(counts.fonts, fontsBefore + 1);
  lf.lfHeight = 30;
  lf.lfWidth = 0;
  HFONT tallFont = CreateFontIndirectA(&lf);

  Send(small, GGM_SETPOS, 100);
  StandinPump();
  {
    Reference reference(200, 20);
    const RECT box = TextBox(200, 20, TextWidth("100%", tallFont));
    reference.DrawPercent("100%", tallFont, box);
    EXPECT_TRUE(SameAsReference(kX, kY, reference, TextArea(box, 200, 20)));
  }

  DestroyWindow(tall);
  StandinGetCounts(&counts);
  EXPECT_EQ(counts.fonts, fontsBefore + 1);  // only the test's own reference font is left
  Send(small, GGM_SETPOS, 1);
  InvalidateRect(small, nullptr, TRUE);
  StandinPump();
  {
    Reference reference(200, 20);
    const RECT box = TextBox(200, 20, TextWidth("1%", nullptr));
    reference.DrawPercent("1%", nullptr, box);
    EXPECT_TRUE(SameAsReference(kX, kY, reference, TextArea(box, 200, 20)));
  }

  // Resizing makes the font again, for the new height.
  SetWindowPos(small, nullptr, 0, 0, 200, 24, SWP_NOMOVE | SWP_NOZORDER);
  InvalidateRect(small, nullptr, TRUE);
  StandinPump();
  lf.lfHeight = 18;
  HFONT resizedFont = CreateFontIndirectA(&lf);
  {
    Reference reference(200, 24);
    const RECT box = TextBox(200, 24, TextWidth("1%", resizedFont));
    reference.DrawPercent("1%", resizedFont, box);
    EXPECT_TRUE(SameAsReference(kX, kY, reference, TextArea(box, 200, 24)));
  }
  DeleteObject(resizedFont);
  DeleteObject(tallFont);
  DestroyWindow(small);
}

// A parent's answer that is no font (here a brush) cannot be read as a LOGFONT: the gauge
// then makes its light sans-serif font, as for a parent without a font.
TEST_F(GaugeTest, unreadable_parent_font_gives_the_light_face) {
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  g_parentFont = reinterpret_cast<HFONT>(brush);
  HWND gauge = Gauge();
  Send(gauge, GGM_SETPOS, 7);
  StandinPump();
  HFONT font = FallbackFont(15);
  Reference reference(200, 20);
  const RECT box = TextBox(200, 20, TextWidth("7%", font));
  reference.DrawPercent("7%", font, box);
  EXPECT_TRUE(SameAsReference(kX, kY, reference, TextArea(box, 200, 20)));
  DeleteObject(font);
  DestroyWindow(gauge);
}

// A top-level gauge has no parent to take a font from: its text is in the system font.
TEST_F(GaugeTest, without_a_parent_the_text_is_in_the_system_font) {
  HWND gauge = CreateWindowExA(0, HV_GASGAUGE_CLASS, "", WS_POPUP | WS_VISIBLE, kX, kY, 200, 20,
                               nullptr, nullptr, module, nullptr);
  ASSERT_NE(gauge, nullptr);
  Send(gauge, GGM_SETPOS, 42);
  StandinPump();
  Reference reference(200, 20);
  const RECT box = TextBox(200, 20, TextWidth("42%", nullptr));
  reference.DrawPercent("42%", nullptr, box);
  EXPECT_TRUE(SameAsReference(kX, kY, reference, TextArea(box, 200, 20)));
  DestroyWindow(gauge);
}

// Below six pixels of height a block would be at most 0 wide and none is drawn; at heights 0
// and 1 the block step would not even advance. The outline is drawn as its lines fall.
TEST_F(GaugeTest, tiny_heights_draw_the_outline_and_no_block) {
  struct {
    int height;
    hvtest::Picture left, right;
  } cases[] = {
      {1, {"HHHH"}, {"HHHSFF"}},
      {2, {"SSSS", "HHHH"}, {"SSSSFF", "HHHHFF"}},
      {3, {"SSSS", "SFFF", "HHHH"}, {"SSSSFF", "FFFHFF", "HHHHFF"}},
      {4, {"SSSS", "SFFF", "SFFF", "HHHH"}, {"SSSSFF", "FFFHFF", "FFFHFF", "HHHHFF"}},
      {5, {"SSSS", "SFFF", "SFFF", "SFFF", "HHHH"}, {"SSSSFF", "FFFHFF", "FFFHFF", "FFFHFF", "HHHHFF"}},
  };
  // A window without a client area gets no WM_PAINT of its own: it is asked directly.
  HWND empty = Gauge(200, 0);
  Send(empty, GGM_SETPOS, 100);
  EXPECT_EQ(SendMessageA(empty, WM_PAINT, 0, 0), 1);
  DestroyWindow(empty);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    HWND gauge = Gauge(200, c.height);
    Send(gauge, GGM_SETPOS, 100);
    StandinPump();
    EXPECT_TRUE(hvtest::PictureMatches(nullptr, kX, kY, legend, c.left));
    EXPECT_TRUE(hvtest::PictureMatches(nullptr, kX + 166, kY, legend, c.right));
    hvtest::Picture all = hvtest::ReadPicture(nullptr, kX, kY, 170, c.height, legend);
    for (const std::string& row : all) EXPECT_EQ(row.find('I'), std::string::npos) << row;
    DestroyWindow(gauge);
    StandinPump();
  }
}

// The outline's pens are made highlight, face, shadow at each painting. One that cannot be
// made loses its own sides; the rest is drawn and nothing is left behind.
TEST_F(GaugeTest, outline_with_a_refused_pen) {
  struct {
    int refused;
    hvtest::Picture left, right;
  } cases[] = {
      {0, {"SSSS", "SFFF", "SFFF", "SFFF"}, {"SSSSFF", "FFFFFF", "FFFFFF", "FFFFFF"}},
      {2, {"FFFF", "FFFF", "FFFF", "HHHH"}, {"FFFFFF", "FFFHFF", "FFFHFF", "HHHHFF"}},
  };
  HWND gauge = Gauge(200, 4);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refused);
    InvalidateRect(gauge, nullptr, TRUE);
    StandinFailNext(STANDIN_FAULT_GDIOBJECT, c.refused);
    StandinPump();
    EXPECT_FALSE(StandinFaultPending());
    EXPECT_TRUE(hvtest::PictureMatches(nullptr, kX, kY, legend, c.left));
    EXPECT_TRUE(hvtest::PictureMatches(nullptr, kX + 166, kY, legend, c.right));
  }
  DestroyWindow(gauge);
}

// The class is global: a window of it is made whatever module the creating call names; a
// second registration for the same module fails.
TEST_F(GaugeTest, global_class_registered_once) {
  EXPECT_EQ(RegisterGasGauge(module), 0);
  HWND gauge = CreateWindowExA(0, HV_GASGAUGE_CLASS, "", WS_CHILD, 0, 0, 50, 10, parent, nullptr,
                               reinterpret_cast<HINSTANCE>(0x5000), nullptr);
  EXPECT_NE(gauge, nullptr);
  WNDCLASSA wc;
  ASSERT_TRUE(GetClassInfoA(module, HV_GASGAUGE_CLASS, &wc));
  EXPECT_EQ(wc.style, 0x4003u);
  EXPECT_EQ(wc.hbrBackground, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  DestroyWindow(gauge);
}

// The gauge asks its parent for a font when it is resized; a parent that destroys the gauge
// as it answers leaves no font deleted twice and none behind, and the other gauge paints on.
TEST_F(GaugeTest, a_parent_destroying_the_gauge_as_it_gives_the_font) {
  g_parentFont = FallbackFont(-11);
  HWND other = Gauge(200, 20, 40);
  HWND gauge = Gauge();
  g_destroyOnGetFont = gauge;
  SetWindowPos(gauge, nullptr, 0, 0, 200, 24, SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_FALSE(IsWindow(gauge));
  StandinCounts counts;
  StandinGetCounts(&counts);
  EXPECT_EQ(counts.fonts, 1);  // the parent's own
  InvalidateRect(other, nullptr, TRUE);
  StandinPump();
  EXPECT_EQ(StandinMisuseCount(), 0) << (StandinMisuseCount() ? StandinMisuse(0) : "");
  DestroyWindow(other);
}

// The black pixels of the columns [left, right) of a width x height area, as a map ('#' black).
hvtest::Picture InkOf(HDC dc, int x, int y, int left, int right, int height) {
  hvtest::Picture ink;
  for (int row = 0; row < height; ++row) {
    std::string line;
    for (int col = left; col < right; ++col) line += GetPixel(dc, x + col, y + row) == hvtest::kBlack ? '#' : '.';
    ink.push_back(line);
  }
  return ink;
}

int InkCount(const hvtest::Picture& ink) {
  int n = 0;
  for (const std::string& line : ink) n += static_cast<int>(std::count(line.begin(), line.end(), '#'));
  return n;
}

// 0, 50 and 100 % at every height from 10 to 40 and widths from 60 to 400. The drawn text is
// the percentage's text whole, right-aligned at the 2-pixel margin; the outline ends before it
// (at its specified place, 30 from the right, wherever the text leaves room) and no block runs
// under it. Only a text wider than the whole client (100 % at 60 pixels from a height of 35)
// cannot be whole: it starts at the left margin and loses the end of its percent sign.
TEST_F(GaugeTest, the_percentage_always_reads_whole) {
  SetWindowPos(parent, nullptr, 0, 0, 420, 120, SWP_NOMOVE | SWP_NOZORDER);
  HDC screen = GetDC(nullptr);
  int cut = 0;
  for (int height = 10; height <= 40; ++height) {
    HFONT font = FallbackFont(height * 3 / 4);
    for (int width : {60, 90, 140, 200, 400}) {
      for (int percent : {0, 50, 100}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height << " at " << percent << "%");
        char text[8];
        wsprintfA(text, "%d%%", percent);
        const int textWidth = TextWidth(text, font);
        const RECT box = TextBox(width, height, textWidth);
        const bool whole = textWidth <= width - 4;
        HWND gauge = Gauge(width, height);
        Send(gauge, GGM_SETPOS, percent);
        StandinPump();
        // The gauge as the screen shows it, read from one copy rather than a call a pixel.
        hvtest::Canvas shot(width, height);
        BitBlt(shot.dc(), 0, 0, width, height, screen, kX, kY, SRCCOPY);

        // The text: its ink against DrawTextA's in the gauge's font, and all of it.
        Reference reference(width, height);
        RECT refBox = box;
        HGDIOBJ oldFont = SelectObject(reference.dc(), font);
        DrawTextA(reference.dc(), text, -1, &refBox,
                  (whole ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(reference.dc(), oldFont);
        hvtest::Canvas alone(textWidth + 1, height);
        alone.fill(hvtest::kWhite);
        oldFont = SelectObject(alone.dc(), font);
        TextOutA(alone.dc(), 0, 0, text, lstrlenA(text));
        SelectObject(alone.dc(), oldFont);
        const int inkLeft = box.left - 3 > 0 ? box.left - 3 : 0;
        hvtest::Picture shown = InkOf(shot.dc(), 0, 0, inkLeft, width, height);
        EXPECT_EQ(shown, InkOf(reference.dc(), 0, 0, inkLeft, width, height));
        if (whole) {
          EXPECT_EQ(InkCount(shown), InkCount(InkOf(alone.dc(), 0, 0, 0, textWidth + 1, height)));
        } else {
          ++cut;
          EXPECT_EQ(width, 60);
          EXPECT_EQ(percent, 100);
          EXPECT_LE(TextWidth("100", font), width - 4);  // the digits read whole
        }

        // The outline ends at its place, or before the text; no block lies under the text.
        const int end = box.left < width - 30 ? box.left : width - 30;
        std::string top;
        for (int x = 0; x < width; ++x) top += GetPixel(shot.dc(), x, 0) == hvtest::SchemeColor(COLOR_BTNSHADOW) ? 'S' : '.';
        EXPECT_EQ(top, std::string(end, 'S') + std::string(width - end, '.'));
        for (int y = 1; y < height; ++y)
          EXPECT_EQ(GetPixel(shot.dc(), end - 1, y), hvtest::SchemeColor(COLOR_BTNHIGHLIGHT)) << "row " << y;
        int blocks = 0;
        for (int y = 0; y < height; ++y)
          for (int x = end - 2; x < width; ++x) blocks += GetPixel(shot.dc(), x, y) == hvtest::SchemeColor(COLOR_HIGHLIGHT);
        EXPECT_EQ(blocks, 0);
        DestroyWindow(gauge);
        if (HasFailure()) break;
      }
      if (HasFailure()) break;
    }
    DeleteObject(font);
    if (HasFailure()) break;
  }
  ReleaseDC(nullptr, screen);
  EXPECT_GT(cut, 0);
}

}  // namespace
