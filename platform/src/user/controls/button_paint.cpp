#include "user/controls/button_paint.h"

#include <algorithm>
#include <cstring>

namespace standin::user::controls {
namespace {

constexpr int kCheckBoxSize = 13;
constexpr int kRadioSize = 12;
constexpr int kTextGap = 4;  // between the box or circle and the text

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

// Text in the font of the look; `color` is used unless the button is disabled.
void Text(HDC dc, const ButtonLook& look, RECT r, UINT format, COLORREF color) {
  if (!look.text || !*look.text) return;
  HGDIOBJ old = look.font ? SelectObject(dc, look.font) : nullptr;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, look.enabled ? color : GetSysColor(COLOR_GRAYTEXT));
  DrawTextA(dc, look.text, -1, &r, format);
  if (old) SelectObject(dc, old);
}

// Where the text of a check box or radio button lies: `area` is the room beside the glyph.
RECT TextExtent(HDC dc, const ButtonLook& look, const RECT& area) {
  RECT calc{0, 0, 0, 0};
  HGDIOBJ old = look.font ? SelectObject(dc, look.font) : nullptr;
  DrawTextA(dc, look.text ? look.text : "", -1, &calc, DT_SINGLELINE | DT_CALCRECT);
  if (old) SelectObject(dc, old);
  int h = calc.bottom - calc.top;
  int top = area.top + (area.bottom - area.top - h) / 2;
  return RECT{area.left, top, std::min<LONG>(area.left + calc.right, area.right), top + h};
}

void FocusAround(HDC dc, RECT r, const RECT& client) {
  InflateRect(&r, 1, 1);
  IntersectRect(&r, &r, &client);
  if (!IsRectEmpty(&r)) DrawFocusRect(dc, &r);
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
  RECT text = Inset(r, 2);
  if (pushed) OffsetRect(&text, 1, 1);
  Text(dc, look, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE, GetSysColor(COLOR_BTNTEXT));
  if (look.state & BST_FOCUS) {
    RECT focus = Inset(r, 3);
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

// The box is centred vertically, an odd pixel left over going below it.
int BoxTop(const RECT& client) {
  int spare = client.bottom - client.top - kCheckBoxSize;
  return client.top + (spare >= 0 ? spare / 2 : (spare - 1) / 2);
}

void PaintCheckBox(HDC dc, const RECT& client, const ButtonLook& look, COLORREF text) {
  int x = look.leftText ? client.right - kCheckBoxSize : client.left;
  int y = BoxTop(client);
  RECT box{x, y, x + kCheckBoxSize, y + kCheckBoxSize};
  Edge(dc, box, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
  Edge(dc, Inset(box, 1), COLOR_3DDKSHADOW, COLOR_3DLIGHT);
  Fill(dc, Inset(box, 2), InteriorColor(look));
  WORD check = look.state & 3;
  if (check) {
    bool dim = check == BST_INDETERMINATE || !look.enabled;
    Glyph(dc, x + 3, y + 3, kCheckMark, 7, GetSysColor(dim ? COLOR_BTNSHADOW : COLOR_WINDOWTEXT));
  }
  RECT area = look.leftText
                  ? RECT{client.left, client.top, x - kTextGap, client.bottom}
                  : RECT{x + kCheckBoxSize + kTextGap, client.top, client.right, client.bottom};
  Text(dc, look, area, DT_LEFT | DT_VCENTER | DT_SINGLELINE, text);
  if (look.state & BST_FOCUS) FocusAround(dc, TextExtent(dc, look, area), client);
}

void PaintRadio(HDC dc, const RECT& client, const ButtonLook& look, COLORREF text) {
  int boxLeft = look.leftText ? client.right - kCheckBoxSize : client.left;
  int x = boxLeft + 1, y = BoxTop(client) + 1;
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
  RECT area = look.leftText ? RECT{client.left, client.top, boxLeft - kTextGap, client.bottom}
                            : RECT{boxLeft + kCheckBoxSize + kTextGap, client.top, client.right,
                                   client.bottom};
  Text(dc, look, area, DT_LEFT | DT_VCENTER | DT_SINGLELINE, text);
  if (look.state & BST_FOCUS) FocusAround(dc, TextExtent(dc, look, area), client);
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
  int top = client.top + tm.tmHeight / 2;
  Frame(dc, RECT{client.left + 1, top + 1, client.right, client.bottom}, COLOR_BTNHIGHLIGHT);
  Frame(dc, RECT{client.left, top, client.right - 1, client.bottom - 1}, COLOR_BTNSHADOW);
  if (!length) return;
  RECT caption{client.left + 6, client.top,
               std::min<LONG>(client.left + 10 + extent.cx, client.right),
               client.top + tm.tmHeight};
  if (look.background) FillRect(dc, &caption, look.background);
  RECT r{client.left + 8, client.top, caption.right, caption.bottom};
  Text(dc, look, r, DT_LEFT | DT_TOP | DT_SINGLELINE, text);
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
