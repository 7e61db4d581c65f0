// A memory DC of 48 x 24 pixels on paper, with the text colours of these tests set, and the
// font of a test selected into it; everything is released before the closing check.
#pragma once

#include "canvas.h"
#include "desktop_test.h"
#include "picture.h"

#include <optional>
#include <string>

namespace texttest {

constexpr COLORREF kPaper = RGB(0xC0, 0xC0, 0xC0);
constexpr COLORREF kInk = RGB(0x00, 0x00, 0x80);
constexpr COLORREF kBack = RGB(0xFF, 0xFF, 0x00);
constexpr int kWidth = 48;
constexpr int kHeight = 24;

// '.' paper, 'T' text colour, 'B' background colour.
inline hvtest::Legend TextLegend() { return {{'.', kPaper}, {'T', kInk}, {'B', kBack}}; }

// "{left, top, right, bottom}", so that a mismatch shows both rectangles whole.
std::string Describe(const RECT& r);

class TextDcTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Selects a new font (the previous one of the test is deleted); Arial at -11 has a 12-pixel
  // cell with the baseline 10 below its top; a space advances 3 and an 'l' 2, its stem one
  // pixel wide on rows 2 to 9 of the cell.
  void UseFont(const char* face, int height, BOOL underline = FALSE, BOOL strikeOut = FALSE);
  void UseArial() { UseFont("Arial", -11); }
  void Clear();
  // The smallest rectangle holding every pixel of `color`; empty when there is none.
  RECT BoundsOf(COLORREF color);

  HDC dc = nullptr;

 private:
  std::optional<hvtest::Canvas> canvas_;
  HFONT font_ = nullptr;
  HGDIOBJ oldFont_ = nullptr;
};

}  // namespace texttest
