#include "text/dc_text.h"
#include "text/text_hook.h"

#include "text/fonts.h"

#include <algorithm>
#include <array>
#include <span>

namespace standin::text {
namespace {

RECT Intersection(const RECT& a, const RECT& b) {
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

// Whether `outer` holds all of `inner`; an empty `inner` is held by anything given.
bool Covers(const RECT* outer, const RECT& inner) {
  if (!outer) return false;
  if (inner.right <= inner.left || inner.bottom <= inner.top) return true;
  return inner.left >= outer->left && inner.top >= outer->top && inner.right <= outer->right &&
         inner.bottom <= outer->bottom;
}

}  // namespace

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
              const INT* dx, const RECT* clip, const RECT* opaqued) {
  RealizedFont& font = *dc.font;
  const TEXTMETRICA& tm = font.Metrics();
  const int width = RunWidth(font, text, count, dx);
  if (count > 0) NotifyTextRun(hdc, RECT{left, top, left + width, top + tm.tmHeight});
  if (dc.state.bkMode == OPAQUE && width > 0) {
    RECT cells = {left, top, left + width, top + tm.tmHeight};
    if (!Covers(opaqued, clip ? Intersection(cells, *clip) : cells))
      bridge::FillSolidRect(hdc, cells, dc.state.bkColor, clip);
  }
  const int baseline = top + tm.tmAscent;
  int pen = left;
  // The glyphs go to the DC in batches, so that it is resolved once for many of them.
  std::array<bridge::MonoMask, 64> batch;
  size_t batched = 0;
  auto flush = [&] {
    bridge::DrawMonoMasks(hdc, std::span(batch.data(), batched), dc.state.textColor, clip);
    batched = 0;
  };
  for (int i = 0; i < count; ++i) {
    const unsigned char ch = static_cast<unsigned char>(text[i]);
    const Glyph& glyph = font.GlyphOf(ch);
    if (glyph.width > 0 && glyph.height > 0) {
      batch[batched++] = bridge::MonoMask{pen + glyph.left, baseline - glyph.top, glyph.bits.data(),
                                          glyph.stride,     glyph.width,          glyph.height};
      if (batched == batch.size()) flush();
    }
    pen += dx ? dx[i] : glyph.advance;
  }
  if (batched) flush();
  auto line = [&](FontLine metrics) {
    RECT bar = {left, top + metrics.offset, left + width, top + metrics.offset + metrics.thickness};
    bridge::FillSolidRect(hdc, bar, dc.state.textColor, clip);
  };
  if (width > 0 && font.Underlined()) line(font.Underline());
  if (width > 0 && font.StruckOut()) line(font.Strikeout());
}

}  // namespace standin::text
