// Text on a device context: the DC's text attributes with the font realized for them, the
// width of a run of characters, and the painting of a run, shared by TextOutA, ExtTextOutA
// and DrawTextA.
#pragma once

#include <windows.h>

#include "bridge/graphics.h"
#include "text/realized_font.h"

namespace standin::text {

struct DcText {
  bridge::TextState state;
  RealizedFont* font = nullptr;
};

// False when `hdc` is not a DC or its font cannot be realized.
bool DcTextOf(HDC hdc, DcText* out);

// The advance of `count` characters: the font's advances, or the spacing array's entries.
int RunWidth(RealizedFont& font, const char* text, int count, const INT* dx);

// Paints a run whose character cells start at (left, top), logical: in OPAQUE background
// mode the cells are filled with the background colour first, then the glyphs, underline and
// strikeout are drawn in the text colour; all of it clipped to `clip` when given. `opaqued`,
// when given, was just filled with the background colour: cells inside it are not filled again.
void PaintRun(HDC hdc, const DcText& dc, int left, int top, const char* text, int count,
              const INT* dx, const RECT* clip, const RECT* opaqued = nullptr);

}  // namespace standin::text
