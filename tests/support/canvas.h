// A memory picture compatible with the screen, for drawing what a control should show with the
// same calls the control is documented to make, and comparing the screen with it pixel by
// pixel. Text tests use it instead of hard-coded glyph pixels, so that they hold whatever the
// glyphs look like.
#pragma once

#include <windows.h>
#include <gtest/gtest.h>

namespace hvtest {

class Canvas {
 public:
  // width x height pixels, all of `fill`.
  Canvas(int width, int height, COLORREF fill);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // How many pixels of `area` are not `color`: a drawn text has some.
  int CountOtherThan(COLORREF color, const RECT& area) const;

  HDC dc = nullptr;

 private:
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr;
};

// The screen at (screenX + x, screenY + y) against the canvas at (x, y), for every (x, y) of
// `area`; the message names the first difference and both colours.
::testing::AssertionResult ScreenMatchesCanvas(int screenX, int screenY, const Canvas& canvas,
                                               const RECT& area);

}  // namespace hvtest
