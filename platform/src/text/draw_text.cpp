// DrawTextA: formatted text in a rectangle, laid out by LayOutText and painted line by line
// in the DC's font, colours and background mode.
#include "text/dc_text.h"
#include "text/draw_text_layout.h"

#include <algorithm>
#include <cstring>
#include <span>

using namespace standin;
using namespace standin::text;

namespace {

// DT_PREFIXONLY draws the prefix underlines and nothing else.
void PaintLine(HDC hdc, const DcText& dc, const LaidLine& line, int left, int top, const RECT* clip,
               bool prefixOnly) {
  if (!prefixOnly)
    PaintRun(hdc, dc, left, top, line.chars.data(), static_cast<int>(line.chars.size()),
             line.advances.data(), clip);
  const FontLine underline = dc.font->Underline();
  int x = left;
  for (size_t i = 0; i < line.chars.size(); ++i) {
    if (line.underlined[i]) {
      RECT bar = {x, top + underline.offset, x + line.advances[i],
                  top + underline.offset + underline.thickness};
      bridge::FillSolidRect(hdc, bar, dc.state.textColor, clip);
    }
    x += line.advances[i];
  }
}

// Half the room left around a text, rounded down: a text larger than its rectangle starts the
// extra pixel further up or left.
int HalfRoom(int room) { return room >= 0 ? room / 2 : -((1 - room) / 2); }

// A line is centred down its rectangle by their middle rows, each half rounded down: a line of
// an odd height leaves the odd pixel of the room above it.
int MiddleOf(int height) { return HalfRoom(height); }

}  // namespace

extern "C" {

int WINAPI DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format) {
  if (!lprc || (!lpchText && cchText != 0)) return 0;
  DcText dc;
  if (!DcTextOf(hdc, &dc)) return 0;
  const TEXTMETRICA& tm = dc.font->Metrics();
  const UINT flags = DrawTextFlags(format);
  RealizedFont& font = *dc.font;

  TextLayoutInput input;
  input.text = lpchText;
  input.length = cchText < 0 ? static_cast<int>(std::strlen(lpchText)) : cchText;
  input.format = format;
  input.maxWidth = lprc->right - lprc->left;
  input.averageWidth = tm.tmAveCharWidth;
  input.advance = [&font](unsigned char ch) { return font.Advance(ch); };
  // One layout's storage serves every call; a call made while it is in use (from a text hook)
  // lays out in its own.
  static TextLayout kept;
  static bool keptInUse = false;
  TextLayout own;
  TextLayout& layout = keptInUse ? own : kept;
  struct Release {
    bool* flag;
    bool was;
    ~Release() { *flag = was; }
  } release{&keptInUse, keptInUse};
  keptInUse = true;
  LayOutText(input, layout);
  const std::span<const LaidLine> lines = layout.lines();

  const int lineHeight = tm.tmHeight + ((flags & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);
  const int textHeight = lineHeight * static_cast<int>(lines.size());
  if (flags & DT_CALCRECT) {
    int widest = 0;
    for (const LaidLine& line : lines) widest = std::max(widest, line.width);
    lprc->right = lprc->left + widest;
    lprc->bottom = lprc->top + textHeight;
    return textHeight;
  }

  // Vertical placement applies to a single line only.
  int top = lprc->top;
  const bool single = (flags & DT_SINGLELINE) != 0;
  if (single && (flags & DT_BOTTOM))
    top = lprc->bottom - textHeight;
  else if (single && (flags & DT_VCENTER))
    top = lprc->top + MiddleOf(lprc->bottom - lprc->top) - MiddleOf(textHeight);

  const RECT* clip = (flags & DT_NOCLIP) ? nullptr : lprc;
  int y = top;
  for (const LaidLine& line : lines) {
    int left = lprc->left;
    if (flags & DT_CENTER)
      left += HalfRoom(lprc->right - lprc->left - line.width);
    else if (flags & DT_RIGHT)
      left = lprc->right - line.width;
    PaintLine(hdc, dc, line, left, y, clip, (flags & DT_PREFIXONLY) != 0);
    y += lineHeight;
  }
  // Placed text reports how far below the rectangle's top it ends.
  if (single && (flags & (DT_BOTTOM | DT_VCENTER))) return top - lprc->top + textHeight;
  return textHeight;
}

}  // extern "C"
