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

// As a reader writes colours: red, green, blue (a COLORREF holds them the other way round).
std::string Hex(COLORREF c) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
  return text;
}

// The pixels of a width x height area, row by row.
std::vector<std::vector<COLORREF>> ReadPixels(HDC hdc, int x, int y, int width, int height) {
  HDC dc = hdc ? hdc : GetDC(nullptr);
  std::vector<std::vector<COLORREF>> rows(static_cast<size_t>(height));
  for (int row = 0; row < height; ++row)
    for (int col = 0; col < width; ++col) rows[static_cast<size_t>(row)].push_back(GetPixel(dc, x + col, y + row));
  if (!hdc) ReleaseDC(nullptr, dc);
  return rows;
}

// A map that would leave pixels unchecked (no rows, or rows of different widths) is a fault of
// the test, not a picture.
std::string MapFault(const Picture& expected) {
  if (expected.empty() || expected[0].empty()) return "the expected picture is empty";
  for (size_t row = 1; row < expected.size(); ++row)
    if (expected[row].size() != expected[0].size())
      return "row " + std::to_string(row) + " of the expected picture is " + std::to_string(expected[row].size()) +
             " wide, row 0 is " + std::to_string(expected[0].size());
  return {};
}

}  // namespace

Picture ReadPicture(HDC hdc, int x, int y, int width, int height, const Legend& legend) {
  Picture rows;
  for (const auto& pixels : ReadPixels(hdc, x, y, width, height)) {
    std::string line;
    for (COLORREF pixel : pixels) line += CharFor(pixel, legend);
    rows.push_back(line);
  }
  return rows;
}

::testing::AssertionResult PictureMatches(HDC hdc, int x, int y, const Legend& legend,
                                          const Picture& expected) {
  if (std::string fault = MapFault(expected); !fault.empty()) return ::testing::AssertionFailure() << fault;
  const int width = static_cast<int>(expected[0].size());
  const int height = static_cast<int>(expected.size());
  const auto pixels = ReadPixels(hdc, x, y, width, height);
  std::ostringstream actualMap, diffMap;
  std::set<COLORREF> unknownColors;
  int firstX = -1, firstY = -1;
  for (int row = 0; row < height; ++row) {
    std::string got, diff;
    for (int col = 0; col < width; ++col) {
      const COLORREF pixel = pixels[static_cast<size_t>(row)][static_cast<size_t>(col)];
      const char want = expected[static_cast<size_t>(row)][static_cast<size_t>(col)];
      const char ch = CharFor(pixel, legend);
      if (ch == '#') unknownColors.insert(pixel);
      const bool same = want == '?' || want == ch;
      if (!same && firstX < 0) {
        firstX = x + col;
        firstY = y + row;
      }
      got += ch;
      diff += same ? '.' : '!';
    }
    actualMap << "    " << got << "\n";
    diffMap << "    " << diff << "\n";
  }
  if (firstX < 0) return ::testing::AssertionSuccess();
  std::ostringstream message;
  message << "picture at (" << x << ", " << y << ") differs; first at (" << firstX << ", "
          << firstY << ")\n  expected:\n";
  for (const auto& row : expected) message << "    " << row << "\n";
  message << "  actual:\n"
          << actualMap.str() << "  diff:\n"
          << diffMap.str();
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
  if (!old) {
    DeleteDC(memory);
    return ::testing::AssertionFailure() << "the bitmap cannot be selected into a DC of its own "
                                            "(not a bitmap, or selected into another DC)";
  }
  ::testing::AssertionResult result = PictureMatches(memory, x, y, legend, expected);
  SelectObject(memory, old);
  DeleteDC(memory);
  return result;
}

}  // namespace hvtest
