// Wide pens: round ends and joins, the band of a segment between them, and the figures
// (rectangles, ellipses, polygons) they outline, with the brush kept off the outline.
#include "canvas.h"

#include <optional>

namespace {

using hvtest::Canvas;
using namespace hvtest;

class WidePen : public hvtest::DesktopTest {
 protected:
  // A white canvas with a blue pen of `width` and `style` and a red brush selected.
  void Open(int cx, int cy, int width, int style = PS_SOLID) {
    canvas_.emplace(cx, cy);
    canvas_->fill(kWhite);
    pen_ = CreatePen(style, width, kBlue);
    brush_ = CreateSolidBrush(kRed);
    oldPen_ = SelectObject(dc(), pen_);
    oldBrush_ = SelectObject(dc(), brush_);
  }
  void TearDown() override {
    if (canvas_) {
      SelectObject(dc(), oldPen_);
      SelectObject(dc(), oldBrush_);
      DeleteObject(pen_);
      DeleteObject(brush_);
      canvas_.reset();
    }
    hvtest::DesktopTest::TearDown();
  }
  HDC dc() const { return canvas_->dc(); }
  void Line(int x0, int y0, int x1, int y1) {
    MoveToEx(dc(), x0, y0, nullptr);
    LineTo(dc(), x1, y1);
  }

 private:
  std::optional<Canvas> canvas_;
  HPEN pen_ = nullptr;
  HBRUSH brush_ = nullptr;
  HGDIOBJ oldPen_ = nullptr, oldBrush_ = nullptr;
};

// A segment of no length is its end's disc: the ellipse a pen-less Ellipse fills in a box of
// the pen's width, its odd pixel (even widths) above and left of the point. A pen two pixels
// wide puts down its whole 2 x 2 box, where a pen-less Ellipse of that box fills one pixel.
TEST_F(WidePen, dot_is_the_pen_less_ellipse_of_the_pen_width) {
  Open(10, 8, 4);
  Line(4, 4, 4, 4);
  EXPECT_PICTURE(dc(), 0, 0, BasicLegend(),
                 "XXXXXXXXXX",
                 "XXXXXXXXXX",
                 "XXXBBXXXXX",
                 "XXBBBBXXXX",
                 "XXBBBBXXXX",
                 "XXXBBXXXXX",
                 "XXXXXXXXXX",
                 "XXXXXXXXXX");
  {
    Canvas dot(4, 4);
    dot.fill(kWhite);
    HPEN pen = CreatePen(PS_SOLID, 2, kBlack);
    HGDIOBJ oldPen = SelectObject(dot.dc(), pen);
    MoveToEx(dot.dc(), 2, 2, nullptr);
    LineTo(dot.dc(), 2, 2);
    EXPECT_PICTURE(dot.dc(), 0, 0, BasicLegend(),
                   "XXXX",
                   "XKKX",
                   "XKKX",
                   "XXXX");
    SelectObject(dot.dc(), oldPen);
    DeleteObject(pen);
  }
  for (int width = 3; width <= 12; ++width) {
    Canvas dot(16, 16), ellipse(16, 16);
    dot.fill(kWhite);
    ellipse.fill(kWhite);
    HPEN pen = CreatePen(PS_SOLID, width, kBlack);
    HGDIOBJ oldPen = SelectObject(dot.dc(), pen);
    MoveToEx(dot.dc(), 8, 8, nullptr);
    LineTo(dot.dc(), 8, 8);
    SelectObject(ellipse.dc(), GetStockObject(NULL_PEN));
    SelectObject(ellipse.dc(), GetStockObject(BLACK_BRUSH));
    Ellipse(ellipse.dc(), 8 - width / 2, 8 - width / 2, 8 - width / 2 + width,
            8 - width / 2 + width);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        EXPECT_EQ(GetPixel(dot.dc(), x, y), GetPixel(ellipse.dc(), x, y))
            << "width " << width << " at " << x << "," << y;
      }
    }
    SelectObject(dot.dc(), oldPen);
    DeleteObject(pen);
  }
}

// The band's side facing right reaches out to whole pixels, the other side to the nearest, so
// a 45-degree band of width 3 is six pixels a row, two left of the line and three right.
TEST_F(WidePen, diagonal_band_of_odd_width_leans_right) {
  Open(11, 10, 3);
  Line(2, 2, 8, 8);
  EXPECT_PICTURE(dc(), 0, 0, BasicLegend(),
                 "XXXXXXXXXXX",
                 "XXBBBXXXXXX",
                 "XBBBBBXXXXX",
                 "XBBBBBBXXXX",
                 "XXBBBBBBXXX",
                 "XXXBBBBBBXX",
                 "XXXXBBBBBBX",
                 "XXXXXBBBBXX",
                 "XXXXXXBBBBX",
                 "XXXXXXXXBXX");
}

// Along a 3-4-5 slope half the width across is 1.5 and 2 in exact terms; the single-precision
// direction makes them a hair more, which moves both sides out a pixel.
TEST_F(WidePen, three_four_five_slope_rounds_as_the_single_precision_direction) {
  Open(14, 12, 5);
  Line(2, 2, 10, 8);
  EXPECT_PICTURE(dc(), 0, 0, BasicLegend(),
                 "XBBBBBXXXXXXXX",
                 "BBBBBBBXXXXXXX",
                 "BBBBBBBBXXXXXX",
                 "BBBBBBBBBBXXXX",
                 "BBBBBBBBBBBXXX",
                 "XXBBBBBBBBBBXX",
                 "XXXBBBBBBBBBXX",
                 "XXXXBBBBBBBBBX",
                 "XXXXXXBBBBBBBX",
                 "XXXXXXXBBBBBBX",
                 "XXXXXXXXXBBBXX",
                 "XXXXXXXXXXXXXX");
}

// Through R2_XORPEN every pixel painted twice would show: the outline runs through the outer
// pixels' points with round corners, and the brush fills only what the pen leaves.
TEST_F(WidePen, rectangle_corners_are_round_and_the_brush_keeps_off_the_pen) {
  Open(11, 9, 3);
  SetROP2(dc(), R2_XORPEN);
  Rectangle(dc(), 2, 2, 9, 7);
  const Legend xor_legend{{'X', kWhite}, {'Y', RGB(255, 255, 0)}, {'C', RGB(0, 255, 255)}};
  EXPECT_PICTURE(dc(), 0, 0, xor_legend,
                 "XXXXXXXXXXX",
                 "XXYYYYYYYXX",
                 "XYYYYYYYYYX",
                 "XYYYYYYYYYX",
                 "XYYYCCCYYYX",
                 "XYYYYYYYYYX",
                 "XYYYYYYYYYX",
                 "XXYYYYYYYXX",
                 "XXXXXXXXXXX");
}

// PS_INSIDEFRAME shrinks the figure by the pen's width so the outline stays in the box; a box
// narrower than the pen (the second) turns inside out and its outline reaches past it.
TEST_F(WidePen, inside_frame_keeps_in_its_box_until_the_box_is_narrower_than_the_pen) {
  Open(12, 10, 3, PS_INSIDEFRAME);
  Rectangle(dc(), 1, 1, 9, 8);
  Rectangle(dc(), 10, 2, 11, 8);
  EXPECT_PICTURE(dc(), 0, 0, BasicLegend(),
                 "XXXXXXXXXXXX",
                 "XXBBBBBBXXXX",
                 "XBBBBBBBBBBB",
                 "XBBBBBBBBBBB",
                 "XBBBRRBBBBBB",
                 "XBBBBBBBBBBB",
                 "XBBBBBBBBBBB",
                 "XXBBBBBBXBBB",
                 "XXXXXXXXXXXX",
                 "XXXXXXXXXXXX");
}

// Only what falls inside the surface is worked out, so this returns at once.
TEST_F(WidePen, figure_far_past_the_surface_draws_the_part_on_it) {
  Open(8, 10, 3);
  Rectangle(dc(), -1000000000, 2, 1000000000, 8);
  EXPECT_PICTURE(dc(), 0, 0, BasicLegend(),
                 "XXXXXXXX",
                 "BBBBBBBB",
                 "BBBBBBBB",
                 "BBBBBBBB",
                 "RRRRRRRR",
                 "RRRRRRRR",
                 "BBBBBBBB",
                 "BBBBBBBB",
                 "BBBBBBBB",
                 "XXXXXXXX");
}

TEST_F(WidePen, empty_figures_draw_nothing) {
  Open(12, 10, 4);
  Rectangle(dc(), 2, 2, 9, 2);
  Ellipse(dc(), 3, 5, 3, 9);
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 12; ++x) {
      EXPECT_EQ(GetPixel(dc(), x, y), kWhite) << x << "," << y;
    }
  }
}

// The ellipse's outline is its one-pixel outline's points stroked as a closed figure, so the
// pen's lean to the right shows in it: the box is 2..8, the outline 1..9 and wider at the
// top right than at the top left.
TEST_F(WidePen, ellipse_outline_strokes_the_one_pixel_outline) {
  Open(11, 9, 3);
  Ellipse(dc(), 2, 2, 9, 7);
  EXPECT_PICTURE(dc(), 0, 0, BasicLegend(),
                 "XXXXXXXXXXX",
                 "XXXXBBBBBXX",
                 "XXBBBBBBBXX",
                 "XBBBBBBBBBX",
                 "XBBBBBRBBBX",
                 "XBBBBBBBBBX",
                 "XXBBBBBBBXX",
                 "XXXXBBBBBXX",
                 "XXXXXXXXXXX");
}

// The outline's points are stroked in the order the curve is walked, so a flat ellipse's
// middle row, three points a side, is gone along and back: its ends stay round, with no band
// cut from the row's end to the next row's first point.
TEST_F(WidePen, flat_ellipse_strokes_its_points_in_the_order_they_are_walked) {
  Open(16, 9, 2);
  Ellipse(dc(), 3, 3, 13, 6);
  EXPECT_PICTURE(dc(), 0, 0, BasicLegend(),
                 "XXXXXXXXXXXXXXXX",
                 "XXXXXXXXXXXXXXXX",
                 "XXXXBBBBBBBXXXXX",
                 "XXBBBBBBBBBBBXXX",
                 "XXBBBBBBBBBBBXXX",
                 "XXXBBBBBBBBBXXXX",
                 "XXXXXXXXXXXXXXXX",
                 "XXXXXXXXXXXXXXXX",
                 "XXXXXXXXXXXXXXXX");
}

TEST_F(WidePen, polyline_joins_and_ends_are_round) {
  Open(12, 10, 4);
  const POINT corner[] = {{2, 2}, {8, 2}, {8, 8}};
  Polyline(dc(), corner, 3);
  EXPECT_PICTURE(dc(), 0, 0, BasicLegend(),
                 "XBBBBBBBBXXX",
                 "BBBBBBBBBBXX",
                 "BBBBBBBBBBXX",
                 "XBBBBBBBBBXX",
                 "XXXXXXBBBBXX",
                 "XXXXXXBBBBXX",
                 "XXXXXXBBBBXX",
                 "XXXXXXBBBBXX",
                 "XXXXXXBBBBXX",
                 "XXXXXXXBBXXX");
}

}  // namespace

namespace {

// Every pixel of two canvases' first `cx` x `cy` pixels, as a string to compare.
std::string PixelsOf(HDC dc, int cx, int cy) {
  std::string out;
  for (int y = 0; y < cy; ++y)
    for (int x = 0; x < cx; ++x) out += GetPixel(dc, x, y) == kWhite ? '.' : '#';
  return out;
}

class WideRectangleOutline : public hvtest::DesktopTest {};

// A rectangle's outline is the closed figure through its corner pixels: drawn with the null
// brush it lights what a four-point polygon through those corners lights, at every width and
// size, at the canvas's edge too.
TEST_F(WideRectangleOutline, is_the_polygon_through_its_corners) {
  HGDIOBJ nullBrush = GetStockObject(NULL_BRUSH);
  for (int width = 2; width <= 7; ++width) {
    HPEN pen = CreatePen(PS_SOLID, width, kBlack);
    for (int cx = 1; cx <= 7; ++cx)
      for (int cy = 1; cy <= 6; ++cy)
        for (int at : {-2, 6}) {
          SCOPED_TRACE(testing::Message() << "width " << width << ", " << cx << " x " << cy << " at " << at);
          Canvas rect(20, 20), poly(20, 20);
          for (const Canvas* c : {&rect, &poly}) {
            const_cast<Canvas*>(c)->fill(kWhite);
            SelectObject(c->dc(), pen);
            SelectObject(c->dc(), nullBrush);
          }
          EXPECT_TRUE(Rectangle(rect.dc(), at, at, at + cx, at + cy));
          const POINT corners[] = {{at, at}, {at + cx - 1, at}, {at + cx - 1, at + cy - 1}, {at, at + cy - 1}};
          EXPECT_TRUE(Polygon(poly.dc(), corners, 4));
          EXPECT_EQ(PixelsOf(rect.dc(), 20, 20), PixelsOf(poly.dc(), 20, 20));
          for (const Canvas* c : {&rect, &poly}) SelectObject(c->dc(), GetStockObject(BLACK_PEN));
        }
    DeleteObject(pen);
  }
}

}  // namespace
