// The screen, or a part of it, written to a PNG file, as a test or the gallery shows what a
// person would have seen.
#include "screen/png_file.h"

#include "bridge/graphics.h"

#include <standin.h>

#include <algorithm>

using namespace standin;

extern "C" {

BOOL StandinSaveScreenPng(LPCSTR path, const RECT* area) {
  if (!path) return FALSE;
  const SIZE screen = bridge::ScreenSize();
  RECT part = {0, 0, screen.cx, screen.cy};
  if (area) {
    part.left = std::max(part.left, area->left);
    part.top = std::max(part.top, area->top);
    part.right = std::min(part.right, area->right);
    part.bottom = std::min(part.bottom, area->bottom);
  }
  if (part.right <= part.left || part.bottom <= part.top) return FALSE;

  screen::PixelImage image;
  image.width = part.right - part.left;
  image.height = part.bottom - part.top;
  image.pixels.reserve(static_cast<size_t>(image.width) * image.height);
  HDC dc = GetDC(nullptr);
  if (!dc) return FALSE;
  for (LONG y = part.top; y < part.bottom; ++y)
    for (LONG x = part.left; x < part.right; ++x) image.pixels.push_back(GetPixel(dc, x, y));
  ReleaseDC(nullptr, dc);
  return screen::WritePng(path, image) ? TRUE : FALSE;
}

// What the screen shows of the window's rectangle, frame included: a window covered by
// another shows that other one, as a screenshot would.
BOOL StandinSaveWindowPng(HWND hwnd, LPCSTR path) {
  RECT rect;
  if (!IsWindow(hwnd) || !GetWindowRect(hwnd, &rect)) return FALSE;
  return StandinSaveScreenPng(path, &rect);
}

}  // extern "C"
