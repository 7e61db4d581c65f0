// The screen compared with a canvas pixel by pixel: a test draws what a control should show
// with the calls the control is documented to make, and the two must agree. Text tests use it
// instead of hard-coded glyph pixels, so that they hold whatever the glyphs look like.
#pragma once

#include "canvas.h"

#include <gtest/gtest.h>

namespace hvtest {

// The screen at (screenX + x, screenY + y) against the canvas at (x, y), for every (x, y) of
// `area`; the message counts the differences and names the first with both colours.
::testing::AssertionResult ScreenMatchesCanvas(int screenX, int screenY, const Canvas& canvas,
                                               const RECT& area);

// How many pixels of `area` of the canvas are not `color`: a drawn text has some.
int CountOtherThan(const Canvas& canvas, COLORREF color, const RECT& area);

}  // namespace hvtest
