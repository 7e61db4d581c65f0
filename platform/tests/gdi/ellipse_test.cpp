// Ellipse shapes beyond single pictures: what a one-pixel pen outlines against what the brush
// fills without a pen, and a box too large for the walk's error to be kept in whole numbers.
#include "canvas.h"

#include <cmath>
#include <vector>

namespace {

using hvtest::Canvas;
using namespace hvtest;

class EllipseShape : public hvtest::DesktopTest {};

std::vector<COLORREF> Pixels(HDC dc, int cx, int cy) {
  std::vector<COLORREF> pixels;
  for (int y = 0; y < cy; ++y)
    for (int x = 0; x < cx; ++x) pixels.push_back(GetPixel(dc, x, y));
  return pixels;
}

// With the pen, every row's end pixels are outline and the brush fills between; without it
// the brush fills exactly the pixels the pen figure covers; both are mirrored left to right
// and top to bottom, in odd and even, flat and tall boxes.
TEST_F(EllipseShape, pen_less_fill_is_the_outlined_figure_and_both_are_mirrored) {
  const int cx = 44, cy = 44;
  HBRUSH red = CreateSolidBrush(kRed);
  for (int w = 3; w <= 40; w += 3) {
    for (int h = 3; h <= 40; h += 5) {
      SCOPED_TRACE(testing::Message() << w << " x " << h);
      Canvas pen(cx, cy), bare(cx, cy);
      for (const Canvas* c : {&pen, &bare}) {
        const_cast<Canvas*>(c)->fill(kWhite);
        SelectObject(c->dc(), red);
      }
      SelectObject(bare.dc(), GetStockObject(NULL_PEN));
      Ellipse(pen.dc(), 2, 2, 2 + w, 2 + h);
      Ellipse(bare.dc(), 2, 2, 2 + w, 2 + h);
      const std::vector<COLORREF> outlined = Pixels(pen.dc(), cx, cy);
      const std::vector<COLORREF> filled = Pixels(bare.dc(), cx, cy);
      auto at = [&](const std::vector<COLORREF>& p, int x, int y) {
        return p[static_cast<size_t>(y * cx + x)];
      };
      for (int y = 0; y < cy; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < cx; ++x) {
          const bool painted = at(outlined, x, y) != kWhite;
          EXPECT_EQ(at(filled, x, y), painted ? kRed : kWhite) << x << "," << y;
          if (painted) {
            if (first < 0) first = x;
            last = x;
          }
          const int mx = 2 + (2 + w - 1) - x, my = 2 + (2 + h - 1) - y;
          if (mx >= 0 && mx < cx && my >= 0 && my < cy) {
            EXPECT_EQ(at(outlined, x, y), at(outlined, mx, y)) << x << "," << y;
            EXPECT_EQ(at(outlined, x, y), at(outlined, x, my)) << x << "," << y;
          }
        }
        if (first < 0) continue;
        EXPECT_EQ(at(outlined, first, y), kBlack);
        EXPECT_EQ(at(outlined, last, y), kBlack);
        for (int x = first; x <= last; ++x) EXPECT_NE(at(outlined, x, y), kWhite) << x << "," << y;
      }
      for (const Canvas* c : {&pen, &bare}) SelectObject(c->dc(), GetStockObject(WHITE_BRUSH));
    }
  }
  DeleteObject(red);
}

// A circle over a million pixels across keeps its walk's error in floating point: near 45
// degrees, where the outline is a staircase, each row's first pixel lies within a pixel of
// the curve and the outline takes one or two pixels of it.
TEST_F(EllipseShape, circle_too_large_for_whole_number_error_keeps_to_the_curve) {
  const int size = (1 << 20) + 1, view = 32;
  const double c = (size - 1) / 2.0;
  const int p = static_cast<int>(std::lround(c * (1 - std::sqrt(0.5))));
  const int origin = view / 2 - p;  // the box's corner, so that (p, p) falls mid-canvas
  Canvas canvas(view, view);
  canvas.fill(kWhite);
  SelectObject(canvas.dc(), GetStockObject(NULL_BRUSH));
  ASSERT_TRUE(Ellipse(canvas.dc(), origin, origin, origin + size, origin + size));
  for (int y = 0; y < view; ++y) {
    SCOPED_TRACE(y);
    const double dy = c - (y - origin);
    const double curve = origin + c - std::sqrt(c * c - dy * dy);
    int first = -1, count = 0;
    for (int x = 0; x < view; ++x) {
      if (GetPixel(canvas.dc(), x, y) != kBlack) continue;
      if (first < 0) first = x;
      ++count;
    }
    if (curve < 1 || curve > view - 3) continue;  // the row's pixels are off the canvas
    EXPECT_NEAR(first, curve, 1.0);
    EXPECT_GE(count, 1);
    EXPECT_LE(count, 2);
  }
  SelectObject(canvas.dc(), GetStockObject(WHITE_BRUSH));
}

}  // namespace

namespace {

using hvtest::Canvas;
using namespace hvtest;

class HugeEllipse : public hvtest::DesktopTest {};

// A box tens of millions of pixels across is traced only in the rows that can show: the
// one-pixel and pen-less figures draw their part of it; wide and dashed pens, which go along
// every point of the outline, fail cleanly instead of running out of memory.
TEST_F(HugeEllipse, draws_its_visible_rows_or_fails_cleanly) {
  Canvas canvas(20, 20);
  canvas.fill(kWhite);
  HBRUSH red = CreateSolidBrush(kRed);
  HGDIOBJ oldBrush = SelectObject(canvas.dc(), red);
  // The top of a circle 2^26 across, centred on column 10: its top row runs across the canvas.
  const int half = 1 << 25;
  EXPECT_TRUE(Ellipse(canvas.dc(), 10 - half, 2, 10 + half, 2 + 2 * half));
  EXPECT_EQ(GetPixel(canvas.dc(), 0, 2), kBlack);  // the outline's flat top
  EXPECT_EQ(GetPixel(canvas.dc(), 19, 2), kBlack);
  EXPECT_EQ(GetPixel(canvas.dc(), 10, 10), kRed);   // the brush inside
  EXPECT_EQ(GetPixel(canvas.dc(), 10, 1), kWhite);  // nothing above the box
  SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
  canvas.fill(kWhite);
  EXPECT_TRUE(Ellipse(canvas.dc(), 10 - half, 2, 10 + half, 2 + 2 * half));
  EXPECT_EQ(GetPixel(canvas.dc(), 0, 2), kRed);
  for (int style : {PS_SOLID, PS_DOT}) {
    HPEN pen = CreatePen(style, style == PS_SOLID ? 3 : 1, kBlue);
    HGDIOBJ oldPen = SelectObject(canvas.dc(), pen);
    SetLastError(0);
    EXPECT_FALSE(Ellipse(canvas.dc(), 10 - half, 2, 10 + half, 2 + 2 * half)) << style;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    SelectObject(canvas.dc(), oldPen);
    DeleteObject(pen);
  }
  SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
  SelectObject(canvas.dc(), oldBrush);
  DeleteObject(red);
}

}  // namespace
