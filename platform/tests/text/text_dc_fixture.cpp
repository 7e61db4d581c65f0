/*
 * Gives each text test a freshly painted canvas and a way to find what was drawn on it. SetUp must
 * take the canvas's DC before Clear can paint. TearDown deselects and deletes the test's font
 * while that DC still exists.
 */
#include "text_dc_fixture.h"

namespace texttest {

std::string Describe(const RECT& r) {
  return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
         std::to_string(r.right) + ", " + std::to_string(r.bottom) + "}";
}

void TextDcTest::SetUp() {
  hvtest::DesktopTest::SetUp();
  canvas_.emplace(kWidth, kHeight);
  dc = canvas_->dc();
  Clear();
}

void TextDcTest::TearDown() {
  if (font_) {
    SelectObject(dc, oldFont_);
    DeleteObject(font_);
  }
  canvas_.reset();
  hvtest::DesktopTest::TearDown();
}

void TextDcTest::UseFont(const char* face, int height, BOOL underline, BOOL strikeOut) {
  HFONT font = CreateFontA(height, 0, 0, 0, FW_NORMAL, FALSE, underline, strikeOut, ANSI_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, face);
  HGDIOBJ previous = SelectObject(dc, font);
  // Only the first call meets the DC's original font, kept for TearDown; later calls delete their
  // predecessor's, by now deselected.
  if (font_)
    DeleteObject(font_);
  else
    oldFont_ = previous;
  font_ = font;
}

void TextDcTest::Clear() {
  RECT all = {0, 0, kWidth, kHeight};
  SetBkColor(dc, kPaper);
  ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &all, nullptr, 0, nullptr);
  SetBkColor(dc, kBack);
  SetTextColor(dc, kInk);
  SetBkMode(dc, OPAQUE);
  SetTextAlign(dc, TA_LEFT | TA_TOP);
}

RECT TextDcTest::BoundsOf(COLORREF color) {
  RECT bounds = {kWidth, kHeight, 0, 0};
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (GetPixel(dc, x, y) == color) {
        if (x < bounds.left) bounds.left = x;
        if (y < bounds.top) bounds.top = y;
        if (x + 1 > bounds.right) bounds.right = x + 1;
        if (y + 1 > bounds.bottom) bounds.bottom = y + 1;
      }
  // Any match makes right at least 1, so 0 means none; a lone pixel at (5, 3) gives {5, 3, 6, 4}.
  if (bounds.right == 0) bounds = {0, 0, 0, 0};
  return bounds;
}

}  // namespace texttest
