#include "user/controls/button_paint.h"

#include "user/controls/mark_layout.h"

#include <algorithm>
#include <cstring>

namespace standin::user::controls {
namespace {

constexpr int kCheckBoxSize = 13;
constexpr int kRadioSize = 12;

void Fill(HDC dc, const RECT& r, COLORREF color) {
  if (r.right <= r.left || r.bottom <= r.top) return;
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

void FillSys(HDC dc, const RECT& r, int index) { Fill(dc, r, GetSysColor(index)); }

// A one-pixel edge: the top row and left column in one colour, then the right column and
// bottom row (which take the top-right and bottom-left corners) in the other.
void Edge(HDC dc, const RECT& r, int topLeft, int bottomRight) {
  FillSys(dc, RECT{r.left, r.top, r.right - 1, r.top + 1}, topLeft);
  FillSys(dc, RECT{r.left, r.top, r.left + 1, r.bottom - 1}, topLeft);
  FillSys(dc, RECT{r.right - 1, r.top, r.right, r.bottom}, bottomRight);
  FillSys(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
}

void Frame(HDC dc, const RECT& r, int index) { Edge(dc, r, index, index); }

RECT Inset(RECT r, int by) {
  InflateRect(&r, -by, -by);
  return r;
}

// Text in the font of the look, in `color`. Transparent text leaves the background be;
// otherwise the DC's background mode and colour (as the parent's WM_CTLCOLORSTATIC left them)
// fill the text's cells. A disabled button's text is embossed instead: in the highlight
// colour a pixel down and right, then in the shadow colour over it, leaving the background.
void Text(HDC dc, const ButtonLook& look, RECT r, UINT format, COLORREF color, bool transparent) {
  if (!look.text || !*look.text) return;
  HGDIOBJ old = look.font ? SelectObject(dc, look.font) : nullptr;
  if (look.enabled) {
    if (transparent) SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    DrawTextA(dc, look.text, -1, &r, format);
  } else {
    SetBkMode(dc, TRANSPARENT);
    RECT lower = r;
    OffsetRect(&lower, 1, 1);
    SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawTextA(dc, look.text, -1, &lower, format);
    SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
    DrawTextA(dc, look.text, -1, &r, format);
  }
  if (old) SelectObject(dc, old);
}

// A push button's text, centred across `r` (the client, or inside a default button's frame)
// and placed down it by the rows a check box's label takes there; cut off at the bevel. Text
// that wraps wraps at the width of `r`, the bevel included.
void PaintPushText(HDC dc, const RECT& r, const ButtonLook& look, bool pushed) {
  if (!look.text || !*look.text) return;
  RECT inside = Inset(r, 2);
  UINT lines = look.multiline ? DT_WORDBREAK : DT_SINGLELINE;
  HGDIOBJ old = look.font ? SelectObject(dc, look.font) : nullptr;
  int textHeight = 0;
  if (look.multiline) {
    RECT calc{0, 0, r.right - r.left, 0};
    DrawTextA(dc, look.text, -1, &calc, DT_CALCRECT | DT_WORDBREAK);
    textHeight = calc.bottom - calc.top;
  } else {
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    textHeight = tm.tmHeight;  // a line's height, as DT_CALCRECT gives it
  }
  if (old) SelectObject(dc, old);
  MarkLayout l =
      LayOutMark(VerticalOf(look.vertical), look.multiline, r.bottom - r.top, textHeight, true);
  RECT text{r.left, r.top + l.textTop, r.right, r.top + l.textTop + textHeight};
  if (pushed) OffsetRect(&text, 1, 1);  // within the same bounds
  int saved = SaveDC(dc);
  IntersectClipRect(dc, inside.left, inside.top, inside.right, inside.bottom);
  Text(dc, look, text, DT_CENTER | DT_TOP | DT_NOCLIP | lines, GetSysColor(COLOR_BTNTEXT), true);
  RestoreDC(dc, saved);
}

void PaintPush(HDC dc, const RECT& client, const ButtonLook& look) {
  bool isDefault = KindOf(look.type) == ButtonKind::DefaultPush;
  bool pushed = look.state & BST_PUSHED;
  RECT r = client;
  FillSys(dc, r, COLOR_BTNFACE);
  if (isDefault) {
    Frame(dc, r, COLOR_WINDOWFRAME);
    r = Inset(r, 1);
  }
  if (pushed && isDefault) {
    Frame(dc, r, COLOR_BTNSHADOW);
  } else if (pushed) {
    Edge(dc, r, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT);
    Edge(dc, Inset(r, 1), COLOR_BTNSHADOW, COLOR_3DLIGHT);
  } else {
    Edge(dc, r, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);
    Edge(dc, Inset(r, 1), COLOR_3DLIGHT, COLOR_BTNSHADOW);
  }
  PaintPushText(dc, r, look, pushed);
  // The focus rectangle keeps three pixels in from the button's edge, the default button's
  // frame among them.
  if (look.state & BST_FOCUS) {
    RECT focus = Inset(client, 3);
    if (!IsRectEmpty(&focus)) DrawFocusRect(dc, &focus);
  }
}

// The check mark, a 7 by 7 glyph.
// clang-format off
constexpr const char* kCheckMark[7] = {"......X", ".....XX", "....XXX", "X..XXX.", "XXXXX..", "XXXX...", ".XX...."};

// The radio circle, drawn one pixel in from the top-left corner of a box as big as a check
// box's: S shadow, D dark shadow, H highlight, L light, W window; '.' untouched.
constexpr const char* kRadio[kRadioSize] = {
    "....SSSS....", "..SSDDDDSS..", ".SSDWWWWD.H.", ".SDWWWWWWLH.", "SDWWWWWWWWLH", "SDWWWWWWWWLH",
    "SDWWWWWWWWLH", "SDWWWWWWWWLH", ".SDWWWWWWLH.", ".HHLWWWWLHH.", "..HHLLLLHH..", "....HHHH...."};
constexpr const char* kRadioDot[4] = {".XX.", "XXXX", "XXXX", ".XX."};
// clang-format on

void Glyph(HDC dc, int x, int y, const char* const* rows, int height, COLORREF ink) {
  for (int j = 0; j < height; ++j)
    for (int i = 0; rows[j][i]; ++i)
      if (rows[j][i] == 'X') SetPixel(dc, x + i, y + j, ink);
}

COLORREF InteriorColor(const ButtonLook& look) {
  bool grey = (look.state & BST_PUSHED) || !look.enabled;
  return GetSysColor(grey ? COLOR_BTNFACE : COLOR_WINDOW);
}

// What a check box's or radio button's label needs to be laid out and drawn: the columns its
// text may take beside the box, how it breaks into lines, and its height -- measured once, in
// the label's font.
struct MarkLabel {
  bool shown;  // there is text
  RECT area;
  UINT lines;  // DT_SINGLELINE or DT_WORDBREAK
  int height;
};

MarkLabel MeasureMarkLabel(HDC dc, const RECT& client, const ButtonLook& look) {
  MarkLabel m{look.text && *look.text, client,
              look.multiline ? UINT{DT_WORDBREAK} : UINT{DT_SINGLELINE}, 0};
  if (!m.shown) return m;
  HGDIOBJ old = look.font ? SelectObject(dc, look.font) : nullptr;
  // Left of the box the text keeps from it half a digit's width and a pixel. With the box on
  // the right, a line too long for its room runs on over the box; text that wraps wraps
  // beside it.
  SIZE digit{0, 0};
  GetTextExtentPoint32A(dc, "0", 1, &digit);
  int gap = digit.cx / 2 + 1;
  if (look.leftText)
    m.area =
        RECT{client.left + 1, client.top,
             look.multiline ? client.right - kCheckBoxSize - gap : client.right, client.bottom};
  else
    m.area = RECT{client.left + kCheckBoxSize + gap, client.top, client.right, client.bottom};
  if (look.multiline) {
    RECT calc{0, 0, m.area.right - m.area.left, 0};
    DrawTextA(dc, look.text, -1, &calc, DT_CALCRECT | DT_WORDBREAK);
    m.height = calc.bottom - calc.top;
  } else {
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    m.height = tm.tmHeight;  // a line's height, as DT_CALCRECT gives it
  }
  if (old) SelectObject(dc, old);
  return m;
}

MarkLayout LayOutLabel(const ButtonLook& look, const RECT& client, const MarkLabel& m) {
  return LayOutMark(VerticalOf(look.vertical), look.multiline, client.bottom - client.top, m.height,
                    m.shown);
}

// The label beside the box, and the focus rectangle around it: the text's columns and the
// band's rows.
void PaintMarkLabel(HDC dc, const RECT& client, const ButtonLook& look, COLORREF color,
                    const MarkLabel& m, const MarkLayout& l) {
  if (!m.shown) return;
  RECT text{m.area.left, client.top + l.textTop, m.area.right, client.top + l.textTop + m.height};
  Text(dc, look, text, DT_LEFT | DT_TOP | m.lines, color, false);
  if (!(look.state & BST_FOCUS)) return;
  RECT extent{m.area.left, 0, m.area.right, 0};
  HGDIOBJ old = look.font ? SelectObject(dc, look.font) : nullptr;
  DrawTextA(dc, look.text, -1, &extent, DT_CALCRECT | m.lines);
  if (old) SelectObject(dc, old);
  RECT focus{m.area.left - 1, client.top + l.labelTop,
             std::min<LONG>(extent.right, m.area.right) + 1, client.top + l.labelBottom};
  IntersectRect(&focus, &focus, &client);
  if (!IsRectEmpty(&focus)) DrawFocusRect(dc, &focus);
}

void PaintCheckBox(HDC dc, const RECT& client, const ButtonLook& look, COLORREF text) {
  int x = look.leftText ? client.right - kCheckBoxSize : client.left;
  MarkLabel label = MeasureMarkLabel(dc, client, look);
  MarkLayout l = LayOutLabel(look, client, label);
  int y = client.top + l.boxTop;
  RECT box{x, y, x + kCheckBoxSize, y + kCheckBoxSize};
  Edge(dc, box, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
  Edge(dc, Inset(box, 1), COLOR_3DDKSHADOW, COLOR_3DLIGHT);
  Fill(dc, Inset(box, 2), InteriorColor(look));
  WORD check = look.state & 3;
  if (check) {
    bool dim = check == BST_INDETERMINATE || !look.enabled;
    Glyph(dc, x + 3, y + 3, kCheckMark, 7, GetSysColor(dim ? COLOR_BTNSHADOW : COLOR_WINDOWTEXT));
  }
  PaintMarkLabel(dc, client, look, text, label, l);
}

void PaintRadio(HDC dc, const RECT& client, const ButtonLook& look, COLORREF text) {
  int boxLeft = look.leftText ? client.right - kCheckBoxSize : client.left;
  MarkLabel label = MeasureMarkLabel(dc, client, look);
  MarkLayout l = LayOutLabel(look, client, label);
  int x = boxLeft + 1, y = client.top + l.boxTop + 1;
  COLORREF interior = InteriorColor(look);
  for (int j = 0; j < kRadioSize; ++j)
    for (int i = 0; i < kRadioSize; ++i) {
      char c = kRadio[j][i];
      int index = c == 'S'   ? COLOR_BTNSHADOW
                  : c == 'D' ? COLOR_3DDKSHADOW
                  : c == 'H' ? COLOR_BTNHIGHLIGHT
                  : c == 'L' ? COLOR_3DLIGHT
                             : -1;
      if (index >= 0)
        SetPixel(dc, x + i, y + j, GetSysColor(index));
      else if (c == 'W')
        SetPixel(dc, x + i, y + j, interior);
    }
  if (look.state & BST_CHECKED)
    Glyph(dc, x + 4, y + 4, kRadioDot, 4,
          GetSysColor(look.enabled ? COLOR_WINDOWTEXT : COLOR_BTNSHADOW));
  PaintMarkLabel(dc, client, look, text, label, l);
}

// An etched frame whose top runs through the middle of the caption, which interrupts it.
void PaintGroupBox(HDC dc, const RECT& client, const ButtonLook& look, COLORREF text) {
  HGDIOBJ old = look.font ? SelectObject(dc, look.font) : nullptr;
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  SIZE extent{0, 0};
  int length = look.text ? static_cast<int>(std::strlen(look.text)) : 0;
  if (length) GetTextExtentPoint32A(dc, look.text, length, &extent);
  if (old) SelectObject(dc, old);
  // The frame's top runs a row above the middle of a line; the caption's ground is a row
  // taller than the line and a pixel wider than the text on either side.
  int top = client.top + tm.tmHeight / 2 - 1;
  Frame(dc, RECT{client.left + 1, top + 1, client.right, client.bottom}, COLOR_BTNHIGHLIGHT);
  Frame(dc, RECT{client.left, top, client.right - 1, client.bottom - 1}, COLOR_BTNSHADOW);
  if (!length) return;
  RECT caption{client.left + 7, client.top,
               std::min<LONG>(client.left + 9 + extent.cx, client.right),
               client.top + tm.tmHeight + 1};
  if (look.background) FillRect(dc, &caption, look.background);
  RECT r{client.left + 8, client.top, caption.right, caption.bottom};
  Text(dc, look, r, DT_LEFT | DT_TOP | DT_SINGLELINE, text, true);
}

}  // namespace

ButtonKind KindOf(UINT type) {
  switch (type) {
    case BS_DEFPUSHBUTTON: return ButtonKind::DefaultPush;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: return ButtonKind::CheckBox;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return ButtonKind::Radio;
    case BS_GROUPBOX: return ButtonKind::GroupBox;
    default: return ButtonKind::Push;
  }
}

bool IsAutomatic(UINT type) {
  return type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE || type == BS_AUTORADIOBUTTON;
}

void PaintButton(HDC dc, const RECT& client, const ButtonLook& look) {
  ButtonKind kind = KindOf(look.type);
  if (kind == ButtonKind::Push || kind == ButtonKind::DefaultPush) {
    PaintPush(dc, client, look);
    return;
  }
  COLORREF text = GetTextColor(dc);  // as the parent's WM_CTLCOLORSTATIC left it
  // A group box leaves its inside to whatever lies beneath it.
  if (kind != ButtonKind::GroupBox && look.background) FillRect(dc, &client, look.background);
  if (kind == ButtonKind::CheckBox)
    PaintCheckBox(dc, client, look, text);
  else if (kind == ButtonKind::Radio)
    PaintRadio(dc, client, look, text);
  else
    PaintGroupBox(dc, client, look, text);
}

}  // namespace standin::user::controls
