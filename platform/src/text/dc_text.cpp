#include "text/dc_text.h"
#include "text/text_hook.h"

#include "text/fonts.h"

namespace standin::text {

bool DcTextOf(HDC hdc, DcText* out) {
  if (!bridge::GetTextState(hdc, &out->state)) return false;
  out->font = TheFonts().Realize(out->state.font);
  return out->font != nullptr;
}

int RunWidth(RealizedFont& font, const char* text, int count, const INT* dx) {
  int width = 0;
  for (int i = 0; i < count; ++i)
    width += dx ? dx[i] : font.Advance(static_cast<unsigned char>(text[i]));
  return width;
}

void PaintRun(HDC hdc, const DcText& dc, int left, int top, const char* text, int count,
              const INT* dx, const RECT* clip) {
  RealizedFont& font = *dc.font;
  const TEXTMETRICA& tm = font.Metrics();
  const int width = RunWidth(font, text, count, dx);
  if (count > 0) NotifyTextRun(hdc, RECT{left, top, left + width, top + tm.tmHeight});
  if (dc.state.bkMode == OPAQUE && width > 0) {
    RECT cells = {left, top, left + width, top + tm.tmHeight};
    bridge::FillSolidRect(hdc, cells, dc.state.bkColor, clip);
  }
  const int baseline = top + tm.tmAscent;
  int pen = left;
  for (int i = 0; i < count; ++i) {
    const unsigned char ch = static_cast<unsigned char>(text[i]);
    const Glyph& glyph = font.GlyphOf(ch);
    if (glyph.width > 0 && glyph.height > 0)
      bridge::DrawMonoMask(hdc, pen + glyph.left, baseline - glyph.top, glyph.bits.data(),
                           glyph.stride, glyph.width, glyph.height, dc.state.textColor, clip);
    pen += dx ? dx[i] : glyph.advance;
  }
  auto line = [&](FontLine metrics) {
    RECT bar = {left, top + metrics.offset, left + width, top + metrics.offset + metrics.thickness};
    bridge::FillSolidRect(hdc, bar, dc.state.textColor, clip);
  };
  if (width > 0 && font.Underlined()) line(font.Underline());
  if (width > 0 && font.StruckOut()) line(font.Strikeout());
}

}  // namespace standin::text
