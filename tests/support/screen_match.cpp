#include "screen_match.h"

#include <cstdio>

namespace hvtest {

::testing::AssertionResult ScreenMatchesCanvas(int screenX, int screenY, const Canvas& canvas,
                                               const RECT& area) {
  HDC screen = GetDC(nullptr);
  int differences = 0, firstX = 0, firstY = 0;
  COLORREF want = 0, got = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) {
      COLORREF w = GetPixel(canvas.dc(), x, y);
      COLORREF g = GetPixel(screen, screenX + x, screenY + y);
      if (w != g && differences++ == 0) {
        firstX = x;
        firstY = y;
        want = w;
        got = g;
      }
    }
  ReleaseDC(nullptr, screen);
  if (differences == 0) return ::testing::AssertionSuccess();
  char text[160];
  std::snprintf(text, sizeof text, "%d pixels differ; the first at (%d, %d): expected %06lX, screen %06lX",
                differences, firstX, firstY, static_cast<unsigned long>(want), static_cast<unsigned long>(got));
  return ::testing::AssertionFailure() << text;
}

int CountOtherThan(const Canvas& canvas, COLORREF color, const RECT& area) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (GetPixel(canvas.dc(), x, y) != color) ++count;
  return count;
}

}  // namespace hvtest
