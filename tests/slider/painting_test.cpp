// The column slider's painting read back from the screen: the raised and pressed frames as
// exact maps, which columns are drawn, the background, and the texts placed by alignment,
// compared with the same text drawn by ExtTextOutA where the header should have put it.
#include "slider_host.h"

#include <algorithm>
#include <string>

namespace {

using slidertest::SliderHost;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class SliderPainting : public SliderHost {
 protected:
  void SetUp() override {
    SliderHost::SetUp();
    legend['R'] = kRed;
  }
  void TearDown() override {
    if (font) DeleteObject(font);
    SliderHost::TearDown();
  }
  // Where the header's client area is on the screen.
  static constexpr int kScreenX = kParentX + kX, kScreenY = kParentY + kY;

  // A column's rectangle as the header paints it, from its pixel place to 3 before the next.
  static RECT ColumnRect(int left, int right, int height) { return RECT{left, 2, right - 3, height - 2}; }

  // The header's pixels inside `box` (client coordinates) against `text` drawn at `origin`
  // with ExtTextOutA, clipped to and filled over `box`, in `font`, `color` and the face colour
  // behind it, on a memory DC. Fails too when the reference shows no text at all, or when it
  // still matches one pixel to the right: either would prove nothing about the place.
  ::testing::AssertionResult TextAt(RECT box, POINT origin, const char* text, COLORREF color) const {
    auto drawn = [&](POINT at) {
      HDC screen = GetDC(nullptr);
      HDC dc = CreateCompatibleDC(screen);
      HBITMAP bitmap = CreateCompatibleBitmap(screen, 400, 40);
      ReleaseDC(nullptr, screen);
      HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
      HGDIOBJ oldFont = SelectObject(dc, font);
      SetTextColor(dc, color);
      SetBkColor(dc, hvtest::SchemeColor(COLOR_BTNFACE));
      SetBkMode(dc, TRANSPARENT);
      ExtTextOutA(dc, at.x, at.y, ETO_CLIPPED | ETO_OPAQUE, &box, text, lstrlenA(text), nullptr);
      std::vector<COLORREF> pixels;
      for (int y = box.top; y < box.bottom; y++)
        for (int x = box.left; x < box.right; x++) pixels.push_back(GetPixel(dc, x, y));
      SelectObject(dc, oldFont);
      SelectObject(dc, oldBitmap);
      DeleteObject(bitmap);
      DeleteDC(dc);
      return pixels;
    };
    std::vector<COLORREF> actual;
    HDC screen = GetDC(nullptr);
    for (int y = box.top; y < box.bottom; y++)
      for (int x = box.left; x < box.right; x++) actual.push_back(GetPixel(screen, kScreenX + x, kScreenY + y));
    ReleaseDC(nullptr, screen);

    std::vector<COLORREF> expected = drawn(origin);
    if (std::count(expected.begin(), expected.end(), color) == 0)
      return ::testing::AssertionFailure() << "the reference shows no text";
    if (drawn(POINT{origin.x + 1, origin.y}) == expected)
      return ::testing::AssertionFailure() << "the reference does not tell places apart";
    if (actual != expected) {
      for (POINT at : {POINT{origin.x - 1, origin.y}, POINT{origin.x + 1, origin.y}, POINT{origin.x, origin.y - 1},
                       POINT{origin.x, origin.y + 1}})
        if (drawn(at) == actual)
          return ::testing::AssertionFailure() << "the text is at (" << at.x << ", " << at.y << ") instead of ("
                                               << origin.x << ", " << origin.y << ")";
      return ::testing::AssertionFailure() << "the text differs from the reference at (" << origin.x << ", "
                                           << origin.y << ")";
    }
    return ::testing::AssertionSuccess();
  }
  int TextWidth(const char* text) const {
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    SIZE size{};
    GetTextExtentPoint32A(screen, text, lstrlenA(text), &size);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return size.cx;
  }
  HFONT font = nullptr;
};

// Two columns of 20 pixels at 0 and 50 % with empty texts on a red background: the frames
// without text, the text boxes filled red, the face strips inside each frame along its top,
// right and bottom, and the unpainted pixel column three before each divider.
TEST_F(SliderPainting, raised_frames_with_empty_texts_on_red) {
  HWND header = CreateHeader(20, 8, 2, {"", ""});
  SendMessageA(header, SLM_SETBKCOLOR, 0, kRed);
  StandinPump();
  EXPECT_PICTURE(nullptr, kScreenX - 1, kScreenY - 1, legend,
                 "WWWWWWWWWWWWWWWWWWWWWW",
                 "WHHHHHHHHHKHHHHHHHHHKW",
                 "WHFFFFFFFSKHFFFFFFFSKW",
                 "WHFFFFFFRSKHFFFFFFRSKW",
                 "WHRRRRRFRSKHRRRRRFRSKW",
                 "WHRRRRRFRSKHRRRRRFRSKW",
                 "WHFFFFFFRSKHFFFFFFRSKW",
                 "WSSSSSSSSSKSSSSSSSSSKW",
                 "WKKKKKKKKKKKKKKKKKKKKW",
                 "WWWWWWWWWWWWWWWWWWWWWW");
  DestroyWindow(header);
}

TEST_F(SliderPainting, a_pressed_column_is_sunk_in_shadow) {
  HWND header = CreateHeader(20, 8, 2, {"", ""});
  SendMessageA(header, SLM_SETBKCOLOR, 0, kRed);
  Press(header, 3);
  StandinPump();
  EXPECT_PICTURE(nullptr, kScreenX, kScreenY, legend,
                 "SSSSSSSSSKHHHHHHHHHK",
                 "SFFFFFFFFKHFFFFFFFSK",
                 "SFFFFFFRRKHFFFFFFRSK",
                 "SRRRRRFRRKHRRRRRFRSK",
                 "SRRRRRFRRKHRRRRRFRSK",
                 "SFFFFFFRRKHFFFFFFRSK",
                 "SRRRRRRRRKSSSSSSSSSK",
                 "SKKKKKKKKKKKKKKKKKKK");
  Release(header, 3);
  DestroyWindow(header);
}

// Column 0 has no text and is not drawn; column 1 has an empty text and stretches to the place
// of column 2, which at 120 % lies beyond the window and is not drawn itself.
TEST_F(SliderPainting, which_columns_are_drawn) {
  HWND header = CreateHeader(30, 8, 3);
  SendMessageA(header, SLM_SETCOLUMNTEXT, 1, reinterpret_cast<LPARAM>(""));
  SendMessageA(header, SLM_SETCOLUMNTEXT, 2, reinterpret_cast<LPARAM>(""));
  SendMessageA(header, SLM_SETCOLUMNPOS, 2, 120);
  SendMessageA(header, SLM_SETBKCOLOR, 0, kRed);
  StandinPump();
  EXPECT_PICTURE(nullptr, kScreenX, kScreenY, legend,
                 "RRRRRRRRRHHHHHHHHHHHHHHHHHHHHH",
                 "RRRRRRRRRHFFFFFFFFFFFFFFFFFFFF",
                 "RRRRRRRRRHFFFFFFFFFFFFFFFFFFFF",
                 "RRRRRRRRRHRRRRRRRRRRRRRRRRRRRR",
                 "RRRRRRRRRHRRRRRRRRRRRRRRRRRRRR",
                 "RRRRRRRRRHFFFFFFFFFFFFFFFFFFFF",
                 "RRRRRRRRRSSSSSSSSSSSSSSSSSSSSS",
                 "RRRRRRRKKKKKKKKKKKKKKKKKKKKKKK");
  DestroyWindow(header);
}

// Over 300 pixels with a font given by WM_SETFONT: a left text starts 3 pixels into its raised
// column at y = 1, a right one ends 5 pixels before the column's end, a centred one sits in the
// middle; pressed, each is 2 pixels further right and lower. Text colour as set.
TEST_F(SliderPainting, texts_are_placed_by_their_alignment) {
  font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  ASSERT_NE(font, nullptr);
  HWND header = CreateHeader(300, 20, 3);
  EXPECT_EQ(SendMessageA(header, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0), 1);
  const char* texts[3] = {"Name", "Size", "Type"};
  for (int i = 0; i < 3; i++) SendMessageA(header, SLM_SETCOLUMNTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(texts[i]));
  SendMessageA(header, SLM_SETCOLUMNALIGN, 1, SLA_RIGHT);
  SendMessageA(header, SLM_SETCOLUMNALIGN, 2, SLA_CENTER);
  SendMessageA(header, SLM_SETTEXTCOLOR, 0, kBlue);
  StandinPump();

  RECT columns[3] = {ColumnRect(0, 99, 20), ColumnRect(99, 198, 20), ColumnRect(198, 300, 20)};
  auto origins = [&](int lift) {
    int sizeWidth = TextWidth("Size"), typeWidth = TextWidth("Type");
    const RECT& size = columns[1];
    const RECT& type = columns[2];
    int typeWidthOfColumn = type.right - type.left;
    return std::vector<POINT>{
        {columns[0].left + 5 - lift, 3 - lift},
        {size.right - 3 - lift - sizeWidth, 3 - lift},
        {type.left + 1 + (typeWidthOfColumn - typeWidth) / 2 - 1 - lift, 3 - lift},
    };
  };
  auto textBox = [&](int i) {
    RECT box = columns[i];
    InflateRect(&box, -1, -1);
    return box;
  };
  std::vector<POINT> raised = origins(2);
  for (int i = 0; i < 3; i++) {
    SCOPED_TRACE(texts[i]);
    EXPECT_TRUE(TextAt(textBox(i), raised[i], texts[i], kBlue));
  }
  std::vector<POINT> pressed = origins(0);
  for (int i = 0; i < 3; i++) {
    SCOPED_TRACE(testing::Message() << texts[i] << " pressed");
    Press(header, 50 + 99 * i);
    StandinPump();
    EXPECT_TRUE(TextAt(textBox(i), pressed[i], texts[i], kBlue));
    Release(header, 50 + 99 * i);
    StandinPump();
  }
  DestroyWindow(header);
}

// Too wide for its column, a right-aligned or centred text starts one pixel left of the column
// (raised) and is clipped to the text box; a left-aligned one keeps its 3 pixels.
TEST_F(SliderPainting, a_text_wider_than_its_column_starts_at_its_left_edge_and_is_clipped) {
  font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  HWND header = CreateHeader(60, 20, 2);
  SendMessageA(header, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
  const char* wide = "Extraordinarily long";
  ASSERT_GT(TextWidth(wide), 30);
  RECT box = ColumnRect(30, 60, 20);
  InflateRect(&box, -1, -1);
  SendMessageA(header, SLM_SETCOLUMNTEXT, 1, reinterpret_cast<LPARAM>(wide));
  struct Case {
    WORD alignment;
    int x;
  } cases[] = {{SLA_RIGHT, 29}, {SLA_CENTER, 29}, {SLA_LEFT, 33}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alignment);
    SendMessageA(header, SLM_SETCOLUMNALIGN, 1, c.alignment);
    InvalidateRect(header, nullptr, TRUE);
    StandinPump();
    EXPECT_TRUE(TextAt(box, POINT{c.x, 1}, wide, hvtest::SchemeColor(COLOR_BTNTEXT)));
  }
  DestroyWindow(header);
}

// The font stays in the header's own DC and is used for measuring too; with a redraw flag the
// header repaints before WM_SETFONT returns.
TEST_F(SliderPainting, a_new_font_measures_and_paints_the_texts) {
  HWND header = CreateHeader(300, 20, 2, {"Wide", "Right"});
  SendMessageA(header, SLM_SETCOLUMNALIGN, 1, SLA_RIGHT);
  StandinPump();
  font = CreateFontA(-16, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  EXPECT_EQ(SendMessageA(header, WM_SETFONT, reinterpret_cast<WPARAM>(font), 1), 1);
  RECT update;
  EXPECT_FALSE(GetUpdateRect(header, &update, FALSE));
  RECT box = ColumnRect(150, 300, 20);
  InflateRect(&box, -1, -1);
  EXPECT_TRUE(TextAt(box, POINT{box.right - 4 - TextWidth("Right"), 1}, "Right", hvtest::SchemeColor(COLOR_BTNTEXT)));
  DestroyWindow(header);
}

// A header whose own DC was refused as it was created takes it when it next needs it, with
// its colours, alignment, background mode and font on it: it paints and draws its drag line
// as a header that had it from the start. A paint whose BeginPaint fails draws nothing.
TEST_F(SliderPainting, a_refused_dc_is_taken_again_and_a_failed_paint_draws_nothing) {
  font = CreateFontA(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  auto snapshot = [] {
    HDC screen = GetDC(nullptr);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 20; y++)
      for (int x = 0; x < 120; x++) pixels.push_back(GetPixel(screen, kScreenX + x, kScreenY + y));
    ReleaseDC(nullptr, screen);
    return pixels;
  };
  struct Shots {
    std::vector<COLORREF> painted, dragging;
  };
  auto drive = [&](bool refuse) {
    if (refuse) StandinFailNext(STANDIN_FAULT_GETDC, 0);
    HWND header = CreateHeader(120, 20, 2, {"Left", "Right"});
    EXPECT_FALSE(StandinFaultPending());
    SendMessageA(header, SLM_SETTEXTCOLOR, 0, kRed);
    SendMessageA(header, SLM_SETBKCOLOR, 0, kBlue);
    SendMessageA(header, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
    InvalidateRect(header, nullptr, TRUE);
    StandinPump();
    Shots shots;
    shots.painted = snapshot();
    Press(header, 59);
    shots.dragging = snapshot();
    Release(header, 59);
    DestroyWindow(header);
    StandinPump();
    return shots;
  };
  Shots refused = drive(true), normal = drive(false);
  EXPECT_TRUE(refused.painted == normal.painted);
  EXPECT_TRUE(refused.dragging == normal.dragging);
  EXPECT_FALSE(normal.painted == normal.dragging);  // the line shows

  // A hidden header whose own DC is not made yet: the paint that would make it is refused,
  // draws nothing and touches no DC; shown, the header paints in full.
  StandinFailNext(STANDIN_FAULT_GETDC, 0);
  HWND header = CreateWindowExA(0, HV_SLIDER_CLASS, "", WS_CHILD, kX, kY + 2, 119, 18, parent, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(header, nullptr);
  EXPECT_FALSE(StandinFaultPending());
  SendMessageA(header, SLM_SETCOLUMNCOUNT, 2, 0);
  SendMessageA(header, SLM_SETCOLUMNTEXT, 0, reinterpret_cast<LPARAM>("Left"));
  SendMessageA(header, SLM_SETCOLUMNTEXT, 1, reinterpret_cast<LPARAM>("Right"));
  StandinFailNext(STANDIN_FAULT_GETDC, 0);
  EXPECT_EQ(SendMessageA(header, WM_PAINT, 0, 0), 1);
  EXPECT_FALSE(StandinFaultPending());
  SendMessageA(header, SLM_SETTEXTCOLOR, 0, kRed);
  SendMessageA(header, SLM_SETBKCOLOR, 0, kBlue);
  SendMessageA(header, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
  ShowWindow(header, SW_SHOWNA);
  StandinPump();
  EXPECT_TRUE(snapshot() == normal.painted);
  EXPECT_EQ(StandinMisuseCount(), 0) << (StandinMisuseCount() ? StandinMisuse(0) : "");
  DestroyWindow(header);
}

// Each edge makes highlight, shadow and face pens after the frame's face brush. A pen that
// cannot be made loses its own line, which shows the background beneath: it is never drawn with
// the pen the previous line left selected (the face, or the black one).
TEST_F(SliderPainting, a_refused_edge_pen_loses_only_its_own_line) {
  struct Case {
    const char* lost;
    int refused;  // GDI objects made before the refused one in the paint
    hvtest::Picture picture;
  };
  const Case cases[] = {
      {"the top highlight", 2,
       {"WWWWWWWWWWWWWWWWWWWWWW", "WRRRRRRRRRRRRRRRRRRRKW", "WHFFFFFFFFFFFFFFFFFSKW",
        "WHFFFFFFFFFFFFFFFFRSKW", "WHRRRRRRRRRRRRRRRFRSKW", "WHRRRRRRRRRRRRRRRFRSKW",
        "WHFFFFFFFFFFFFFFFFRSKW", "WSSSSSSSSSSSSSSSSSSSKW", "WKKKKKKKKKKKKKKKKKKKKW",
        "WWWWWWWWWWWWWWWWWWWWWW"}},
      {"the top face", 4,
       {"WWWWWWWWWWWWWWWWWWWWWW", "WHHHHHHHHHHHHHHHHHHHKW", "WHRRRRRRRRRRRRRRRRRSKW",
        "WHFFFFFFFFFFFFFFFFRSKW", "WHRRRRRRRRRRRRRRRFRSKW", "WHRRRRRRRRRRRRRRRFRSKW",
        "WHFFFFFFFFFFFFFFFFRSKW", "WSSSSSSSSSSSSSSSSSSSKW", "WKKKKKKKKKKKKKKKKKKKKW",
        "WWWWWWWWWWWWWWWWWWWWWW"}},
      {"the right shadow", 6,
       {"WWWWWWWWWWWWWWWWWWWWWW", "WHHHHHHHHHHHHHHHHHHHKW", "WHFFFFFFFFFFFFFFFFFFKW",
        "WHFFFFFFFFFFFFFFFFRRKW", "WHRRRRRRRRRRRRRRRFRRKW", "WHRRRRRRRRRRRRRRRFRRKW",
        "WHFFFFFFFFFFFFFFFFRRKW", "WSSSSSSSSSSSSSSSSSSRKW", "WKKKKKKKKKKKKKKKKKKKKW",
        "WWWWWWWWWWWWWWWWWWWWWW"}},
  };
  HWND header = CreateHeader(20, 8, 1, {""});
  SendMessageA(header, SLM_SETBKCOLOR, 0, kRed);
  StandinPump();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lost);
    InvalidateRect(header, nullptr, TRUE);
    StandinFailNext(STANDIN_FAULT_GDIOBJECT, c.refused);
    StandinPump();
    EXPECT_FALSE(StandinFaultPending());
    EXPECT_TRUE(hvtest::PictureMatches(nullptr, kScreenX - 1, kScreenY - 1, legend, c.picture));
  }
  DestroyWindow(header);
}

}  // namespace
