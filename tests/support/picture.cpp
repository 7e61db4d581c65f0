#include "picture.h"

#include <cstdio>
#include <set>
#include <sstream>

namespace hvtest {
namespace {

char CharFor(COLORREF color, const Legend& legend) {
  for (const auto& [ch, c] : legend)
    if (c == color) return ch;
  return '#';
}

std::string Hex(COLORREF c) {
  char text[16];
  std::snprintf(text, sizeof text, "#%06lX", static_cast<unsigned long>(c & 0xFFFFFF));
  return text;
}

}  // namespace

Picture ReadPicture(HDC hdc, int x, int y, int width, int height, const Legend& legend) {
  HDC dc = hdc ? hdc : GetDC(nullptr);
  Picture rows;
  for (int row = 0; row < height; ++row) {
    std::string line;
    for (int col = 0; col < width; ++col) line += CharFor(GetPixel(dc, x + col, y + row), legend);
    rows.push_back(line);
  }
  if (!hdc) ReleaseDC(nullptr, dc);
  return rows;
}

::testing::AssertionResult PictureMatches(HDC hdc, int x, int y, const Legend& legend,
                                          const Picture& expected) {
  HDC dc = hdc ? hdc : GetDC(nullptr);
  int height = static_cast<int>(expected.size());
  std::ostringstream actualMap, diffMap, unknown;
  std::set<COLORREF> unknownColors;
  int firstX = -1, firstY = -1;
  bool ok = true;
  for (int row = 0; row < height; ++row) {
    const std::string& want = expected[static_cast<size_t>(row)];
    std::string got, diff;
    for (int col = 0; col < static_cast<int>(want.size()); ++col) {
      COLORREF pixel = GetPixel(dc, x + col, y + row);
      char ch = CharFor(pixel, legend);
      if (ch == '#') unknownColors.insert(pixel);
      bool same = want[static_cast<size_t>(col)] == '?' || want[static_cast<size_t>(col)] == ch;
      if (!same && firstX < 0) {
        firstX = x + col;
        firstY = y + row;
      }
      ok = ok && same;
      got += ch;
      diff += same ? '.' : '!';
    }
    actualMap << "    " << got << "\n";
    diffMap << "    " << diff << "\n";
  }
  if (!hdc) ReleaseDC(nullptr, dc);
  if (ok) return ::testing::AssertionSuccess();
  std::ostringstream message;
  message << "picture at (" << x << ", " << y << ") differs; first at (" << firstX << ", "
          << firstY << ")\n  expected:\n";
  for (const auto& row : expected) message << "    " << row << "\n";
  message << "  actual:\n" << actualMap.str() << "  diff:\n" << diffMap.str();
  if (!unknownColors.empty()) {
    message << "  '#' colours:";
    for (COLORREF c : unknownColors) message << " " << Hex(c);
    message << "\n";
  }
  message << "  legend:";
  for (const auto& [ch, c] : legend) message << " " << ch << "=" << Hex(c);
  return ::testing::AssertionFailure() << message.str();
}

::testing::AssertionResult BitmapMatches(HBITMAP bitmap, int x, int y, const Legend& legend,
                                         const Picture& expected) {
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(memory, bitmap);
  ::testing::AssertionResult result = PictureMatches(memory, x, y, legend, expected);
  SelectObject(memory, old);
  DeleteDC(memory);
  return result;
}

}  // namespace hvtest
