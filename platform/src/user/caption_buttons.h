// The buttons at the right end of a caption: raised push buttons in the face colour, each with
// the glyph of its command in the button-text colour, or embossed when the command is not
// available.
#pragma once

#include <windows.h>

namespace standin::user {

enum class CaptionGlyph { Close, Maximize, Restore, Minimize };

// Paints the button filling `r` (window coordinates of `dc`).
void PaintCaptionButton(HDC dc, RECT r, CaptionGlyph glyph, bool enabled);

}  // namespace standin::user
