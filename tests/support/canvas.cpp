#include "canvas.h"

#include <cstdio>

namespace hvtest {

Canvas::Canvas(int width, int height, COLORREF fill) {
  HDC screen = GetDC(nullptr);
  dc = CreateCompatibleDC(screen);
  bitmap_ = CreateCompatibleBitmap(screen, width, height);
  ReleaseDC(nullptr, screen);
  oldBitmap_ = SelectObject(dc, bitmap_);
  RECT all = {0, 0, width, height};
  COLORREF oldBk = SetBkColor(dc, fill);
  ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &all, nullptr, 0, nullptr);
  SetBkColor(dc, oldBk);
}

Canvas::~Canvas() {
  SelectObject(dc, oldBitmap_);
  DeleteObject(bitmap_);
  DeleteDC(dc);
}

int Canvas::CountOtherThan(COLORREF color, const RECT& area) const {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x)
      if (GetPixel(dc, x, y) != color) ++count;
  return count;
}

::testing::AssertionResult ScreenMatchesCanvas(int screenX, int screenY, const Canvas& canvas,
                                               const RECT& area) {
  HDC screen = GetDC(nullptr);
  int differences = 0, firstX = 0, firstY = 0;
  COLORREF want = 0, got = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) {
      COLORREF w = GetPixel(canvas.dc, x, y);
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

}  // namespace hvtest
