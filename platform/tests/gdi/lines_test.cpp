// Lines and shapes: which pixels a pen lights and what the brush fills.
#include "canvas.h"

#include <optional>

namespace {

using hvtest::Canvas;
using namespace hvtest;

class GdiLines : public hvtest::DesktopTest {
 protected:
  // A white canvas with a black one-pixel pen selected, made after the desktop's reset.
  std::optional<Canvas> canvas_;
  struct Ref {
    std::optional<Canvas>* c;
    HDC dc() const { return (*c)->dc(); }
  } canvas{&canvas_};
  void SetUp() override {
    hvtest::DesktopTest::SetUp();
    canvas_.emplace(8, 6);
    canvas_->fill(kWhite);
  }
  void TearDown() override {
    canvas_.reset();
    hvtest::DesktopTest::TearDown();
  }
  void Line(int x0, int y0, int x1, int y1) {
    MoveToEx(canvas.dc(), x0, y0, nullptr);
    LineTo(canvas.dc(), x1, y1);
  }
};

TEST_F(GdiLines, line_omits_end_point) {
  Line(0, 0, 4, 0);  // right
  Line(7, 0, 7, 3);  // down
  Line(4, 5, 0, 5);  // left
  Line(0, 4, 0, 2);  // up
  POINT at;
  GetCurrentPositionEx(canvas.dc(), &at);
  EXPECT_EQ(at.x, 0);
  EXPECT_EQ(at.y, 2);
  EXPECT_PICTURE(canvas.dc(), 0, 0, BasicLegend(),
                 "KKKKXXXK",
                 "XXXXXXXK",
                 "XXXXXXXK",
                 "KXXXXXXX",
                 "KXXXXXXX",
                 "XKKKKXXX");
}

TEST_F(GdiLines, diagonals_light_one_pixel_per_step) {
  Line(0, 0, 4, 4);
  Line(7, 0, 3, 4);
  EXPECT_PICTURE(canvas.dc(), 0, 0, BasicLegend(),
                 "KXXXXXXK",
                 "XKXXXXKX",
                 "XXKXXKXX",
                 "XXXKKXXX",
                 "XXXXXXXX",
                 "XXXXXXXX");
}

TEST_F(GdiLines, halfway_ties_take_the_upper_or_left_pixel_either_way) {
  Line(0, 0, 4, 2);  // passes halfway at x = 1 and x = 3
  Line(7, 4, 3, 2);  // the same slope drawn backwards: halfway at x = 6 and x = 4
  Line(0, 1, 1, 5);  // steep, halfway at y = 3: ties go left
  EXPECT_PICTURE(canvas.dc(), 0, 0, BasicLegend(),
                 "KKXXXXXX",
                 "KXKKXXXX",
                 "KXXXKXXX",
                 "KXXXXKKX",
                 "XKXXXXXK",
                 "XXXXXXXX");
}

TEST_F(GdiLines, xor_pen_paints_every_polyline_pixel_once) {
  SetROP2(canvas.dc(), R2_NOT);
  const POINT path[] = {{0, 0}, {3, 0}, {3, 3}, {6, 3}};
  Polyline(canvas.dc(), path, 4);
  EXPECT_PICTURE(canvas.dc(), 0, 0, BasicLegend(),
                 "KKKKXXXX",
                 "XXXKXXXX",
                 "XXXKXXXX",
                 "XXXKKKXX",
                 "XXXXXXXX",
                 "XXXXXXXX");
  Polyline(canvas.dc(), path, 4);
  EXPECT_PICTURE(canvas.dc(), 0, 0, BasicLegend(), "XXXXXXXX", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX");
}

// Rows and columns drawn either way, inverting, through a clip region with a hole, on a colour
// and a monochrome canvas: only clipped pixels change, each once per line, end points left out.
TEST_F(GdiLines, straight_lines_keep_to_a_clip_region_with_a_hole) {
  for (int bits : {32, 1}) {
    SCOPED_TRACE(bits);
    Canvas c(8, 6, bits);
    c.fill(kWhite);
    HRGN clip = CreateRectRgn(0, 0, 8, 6);
    HRGN hole = CreateRectRgn(2, 1, 5, 4);
    CombineRgn(clip, clip, hole, RGN_DIFF);
    SelectClipRgn(c.dc(), clip);
    SetROP2(c.dc(), R2_NOT);
    const POINT lines[][2] = {{{0, 2}, {8, 2}}, {{7, 5}, {0, 5}}, {{3, 0}, {3, 6}}, {{6, 5}, {6, 0}}};
    for (const auto& line : lines) {
      MoveToEx(c.dc(), line[0].x, line[0].y, nullptr);
      LineTo(c.dc(), line[1].x, line[1].y);
    }
    SelectClipRgn(c.dc(), nullptr);
    EXPECT_PICTURE(c.dc(), 0, 0, BasicLegend(),
                   "XXXKXXXX",
                   "XXXXXXKX",
                   "KKXXXKXK",
                   "XXXXXXKX",
                   "XXXKXXKX",
                   "XKKXKKXK");
    DeleteObject(hole);
    DeleteObject(clip);
  }
}

// A solid pen lights its lines as spans, a row (or a column) at a time; a dotted pen whose gaps
// are opaque in the pen's own colour lights the same pixels one at a time. Both agree in every
// direction, with raster operations that show a pixel painted twice, on both formats and
// through a clip with a hole.
TEST_F(GdiLines, solid_spans_light_the_pixels_a_pixel_walk_does) {
  constexpr int kSide = 24;
  const POINT ends[] = {{23, 3},  {23, 20}, {3, 23},  {20, 23}, {0, 7},   {0, 16}, {7, 0},
                        {16, 0},  {23, 11}, {11, 23}, {0, 12},  {12, 0},  {23, 23}, {0, 0},
                        {30, 14}, {-9, 2},  {12, 30}, {5, -8}};
  for (int bits : {32, 1})
    for (int rop2 : {R2_COPYPEN, R2_NOT, R2_XORPEN, R2_MERGEPENNOT})
      for (bool holed : {false, true}) {
        SCOPED_TRACE(testing::Message() << bits << " bpp, rop2 " << rop2 << ", hole " << holed);
        Canvas spans(kSide, kSide, bits), walk(kSide, kSide, bits);
        HPEN solid = CreatePen(PS_SOLID, 1, kBlack);
        HPEN dotted = CreatePen(PS_DOT, 1, kBlack);
        HRGN clip = CreateRectRgn(0, 0, kSide, kSide);
        HRGN hole = CreateRectRgn(9, 8, 15, 13);
        CombineRgn(clip, clip, hole, RGN_DIFF);
        Canvas* both[] = {&spans, &walk};
        for (Canvas* c : both) {
          c->fill(kWhite);
          SelectObject(c->dc(), c == &spans ? solid : dotted);
          SetBkColor(c->dc(), kBlack);
          SetBkMode(c->dc(), OPAQUE);
          SetROP2(c->dc(), rop2);
          if (holed) SelectClipRgn(c->dc(), clip);
          for (const POINT& end : ends) {
            MoveToEx(c->dc(), 12, 11, nullptr);
            LineTo(c->dc(), end.x, end.y);
          }
          MoveToEx(c->dc(), 2, 21, nullptr);
          LineTo(c->dc(), 21, 2);  // crosses the others: painted twice where it meets them
        }
        int wrong = 0;
        for (int y = 0; y < kSide; ++y)
          for (int x = 0; x < kSide; ++x) wrong += GetPixel(spans.dc(), x, y) != GetPixel(walk.dc(), x, y);
        EXPECT_EQ(wrong, 0);
        for (Canvas* c : both) {
          SelectClipRgn(c->dc(), nullptr);
          SelectObject(c->dc(), GetStockObject(BLACK_PEN));
        }
        DeleteObject(hole);
        DeleteObject(clip);
        DeleteObject(dotted);
        DeleteObject(solid);
      }
}

TEST_F(GdiLines, dotted_pen_fills_gaps_only_when_opaque) {
  Selected dot(canvas.dc(), CreatePen(PS_DOT, 1, kRed), Own::Yes);
  SetBkColor(canvas.dc(), kBlue);
  Line(0, 0, 8, 0);
  SetBkMode(canvas.dc(), TRANSPARENT);
  Line(0, 1, 8, 1);
  EXPECT_PICTURE(canvas.dc(), 0, 0, BasicLegend(), "RRRBBBRR", "RRRXXXRR");
}

// The last few pens realized are kept and a pen given as a palette index never is: lines
// drawn one after another as the DC's mode, background and operation change, with one pen of
// each kind in the same colour, light the same pixels in the same colours.
TEST_F(GdiLines, a_kept_pen_follows_every_change_of_the_dc) {
  struct Step {
    int style, rop2, bkMode;
    COLORREF bk;
  };
  const Step steps[] = {
      {PS_SOLID, R2_COPYPEN, OPAQUE, kBlue},    {PS_SOLID, R2_NOT, OPAQUE, kBlue},
      {PS_SOLID, R2_XORPEN, OPAQUE, kBlue},     {PS_DOT, R2_XORPEN, OPAQUE, kBlue},
      {PS_DOT, R2_COPYPEN, OPAQUE, kBlue},      {PS_DOT, R2_COPYPEN, TRANSPARENT, kBlue},
      {PS_DOT, R2_COPYPEN, OPAQUE, kGreen},     {PS_DASH, R2_MASKPEN, OPAQUE, kGreen},
      {PS_SOLID, R2_MERGEPEN, OPAQUE, kGreen},  {PS_DASHDOT, R2_COPYPEN, OPAQUE, kBlue},
  };
  Canvas kept(24, 12), fresh(24, 12);
  for (Canvas* c : {&kept, &fresh}) c->fill(kWhite);
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& s = steps[i];
    const int y = static_cast<int>(i);
    for (Canvas* c : {&kept, &fresh}) {
      // The default palette's entry 1 is RGB(128, 0, 0).
      HPEN pen = CreatePen(s.style, 1, c == &kept ? RGB(128, 0, 0) : PALETTEINDEX(1));
      HGDIOBJ old = SelectObject(c->dc(), pen);
      SetROP2(c->dc(), s.rop2);
      SetBkMode(c->dc(), s.bkMode);
      SetBkColor(c->dc(), s.bk);
      MoveToEx(c->dc(), 0, y, nullptr);
      LineTo(c->dc(), 24, y);
      SelectObject(c->dc(), old);
      DeleteObject(pen);
    }
    int wrong = 0;
    for (int x = 0; x < 24; ++x) wrong += GetPixel(kept.dc(), x, y) != GetPixel(fresh.dc(), x, y);
    EXPECT_EQ(wrong, 0) << "step " << i;
  }
}

// A dashed pen's rhythm runs round a figure as its path does: a rectangle's from its top
// right corner leftwards, counterclockwise; an ellipse's from the middle of its right side,
// up and counterclockwise. Green shows the opaque gaps.
TEST_F(GdiLines, dotted_outlines_run_counterclockwise_from_the_paths_start) {
  Canvas rect(10, 11), ellipse(13, 13);
  const auto outlined = [](Canvas& c, auto draw) {
    c.fill(kWhite);
    Selected dot(c.dc(), CreatePen(PS_DOT, 1, kBlue), Own::Yes);
    Selected red(c.dc(), CreateSolidBrush(kRed), Own::Yes);
    SetBkColor(c.dc(), kGreen);
    draw(c.dc());
  };
  outlined(rect, [](HDC dc) { Rectangle(dc, 2, 2, 8, 9); });
  outlined(ellipse, [](HDC dc) { Ellipse(dc, 2, 2, 11, 11); });
  EXPECT_PICTURE(rect.dc(), 0, 0, BasicLegend(),
                 "XXXXXXXXXX",
                 "XXXXXXXXXX",
                 "XXGGGBBBXX",
                 "XXBRRRRGXX",
                 "XXBRRRRBXX",
                 "XXBRRRRBXX",
                 "XXGRRRRBXX",
                 "XXGRRRRGXX",
                 "XXGBBBGGXX",
                 "XXXXXXXXXX",
                 "XXXXXXXXXX");
  EXPECT_PICTURE(ellipse.dc(), 0, 0, BasicLegend(),
                 "XXXXXXXXXXXXX",
                 "XXXXXXXXXXXXX",
                 "XXXXXBBGXXXXX",
                 "XXXGBRRRGGXXX",
                 "XXXGRRRRRBXXX",
                 "XXGRRRRRRRBXX",
                 "XXBRRRRRRRBXX",
                 "XXBRRRRRRRGXX",
                 "XXXBRRRRRGXXX",
                 "XXXGGRRRBGXXX",
                 "XXXXXGBBXXXXX",
                 "XXXXXXXXXXXXX",
                 "XXXXXXXXXXXXX");
}

// Round ends: the three-pixel disc round each end point.
TEST_F(GdiLines, wide_pen_reaches_round_past_both_end_points) {
  Selected wide(canvas.dc(), CreatePen(PS_SOLID, 3, kRed), Own::Yes);
  Line(2, 2, 5, 2);
  EXPECT_PICTURE(canvas.dc(), 0, 0, BasicLegend(),
                 "XXXXXXXX",
                 "XXRRRRXX",
                 "XRRRRRRX",
                 "XXRRRRXX",
                 "XXXXXXXX",
                 "XXXXXXXX");
}

TEST_F(GdiLines, rectangle_frames_with_pen_and_fills_with_brush) {
  Selected red(canvas.dc(), CreateSolidBrush(kRed), Own::Yes);
  Rectangle(canvas.dc(), 0, 0, 4, 4);
  {
    Selected noPen(canvas.dc(), GetStockObject(NULL_PEN));
    Rectangle(canvas.dc(), 4, 0, 8, 4);  // without a pen: one pixel smaller
  }
  Selected noBrush(canvas.dc(), GetStockObject(NULL_BRUSH));
  Rectangle(canvas.dc(), 0, 4, 8, 6);
  EXPECT_PICTURE(canvas.dc(), 0, 0, BasicLegend(),
                 "KKKKRRRX",
                 "KRRKRRRX",
                 "KRRKRRRX",
                 "KKKKXXXX",
                 "KKKKKKKK",
                 "KKKKKKKK");
}

TEST_F(GdiLines, inside_frame_pen_stays_within_the_rectangle) {
  Selected frame(canvas.dc(), CreatePen(PS_INSIDEFRAME, 2, kBlue), Own::Yes);
  Rectangle(canvas.dc(), 1, 0, 7, 6);
  EXPECT_PICTURE(canvas.dc(), 0, 0, BasicLegend(),
                 "XBBBBBBX",
                 "XBBBBBBX",
                 "XBBXXBBX",
                 "XBBXXBBX",
                 "XBBBBBBX",
                 "XBBBBBBX");
}

TEST_F(GdiLines, polygon_fill_modes_differ_where_edges_wind_twice) {
  Selected red(canvas.dc(), CreateSolidBrush(kRed), Own::Yes);
  Selected noPen(canvas.dc(), GetStockObject(NULL_PEN));
  // Two nested squares traced the same way round: the inner one winds twice.
  const POINT nested[] = {{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0}, {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}};
  Polygon(canvas.dc(), nested, 10);
  EXPECT_PICTURE(canvas.dc(), 0, 0, BasicLegend(),
                 "RRRRRRXX", "RRRRRRXX", "RRXXRRXX", "RRXXRRXX", "RRRRRRXX", "RRRRRRXX");
  SetPolyFillMode(canvas.dc(), WINDING);
  Polygon(canvas.dc(), nested, 10);
  EXPECT_PICTURE(canvas.dc(), 0, 0, BasicLegend(),
                 "RRRRRRXX", "RRRRRRXX", "RRRRRRXX", "RRRRRRXX", "RRRRRRXX", "RRRRRRXX");
}

// A slanted edge keeps the pixels whose centres lie on or right of it.
// A pixel is the point of its integer coordinates: inside on a left or top edge, outside on a
// right or bottom one, so two triangles that share their long edge share no pixel and leave
// none out.
TEST_F(GdiLines, polygon_interior_takes_the_pixels_whose_points_are_inside) {
  Selected red(canvas.dc(), CreateSolidBrush(kRed), Own::Yes);
  Selected noPen(canvas.dc(), GetStockObject(NULL_PEN));
  const POINT triangle[] = {{0, 0}, {4, 0}, {0, 4}};
  Polygon(canvas.dc(), triangle, 3);
  const POINT right[] = {{8, 0}, {8, 4}, {4, 4}};  // the same shape turned round
  Polygon(canvas.dc(), right, 3);
  EXPECT_PICTURE(canvas.dc(), 0, 0, BasicLegend(),
                 "RRRRXXXX",
                 "RRRXXXXR",
                 "RRXXXXRR",
                 "RXXXXRRR",
                 "XXXXXXXX",
                 "XXXXXXXX");
  // Apex down, the first row holds the apex's point alone and is empty; the widest row is
  // the last one above the base.
  PatBlt(canvas.dc(), 0, 0, 8, 6, WHITENESS);
  const POINT down[] = {{3, 0}, {6, 4}, {0, 4}};
  Polygon(canvas.dc(), down, 3);
  const POINT touching[] = {{0, 4}, {6, 4}, {3, 0}};
  HRGN region = CreatePolygonRgn(touching, 3, ALTERNATE);
  RECT box;
  EXPECT_EQ(GetRgnBox(region, &box), COMPLEXREGION);
  EXPECT_EQ(box.top, 1);
  EXPECT_EQ(box.bottom, 4);
  DeleteObject(region);
  EXPECT_PICTURE(canvas.dc(), 0, 0, BasicLegend(),
                 "XXXXXXXX",
                 "XXXRXXXX",
                 "XXRRRXXX",
                 "XRRRRRXX",
                 "XXXXXXXX",
                 "XXXXXXXX");
}

TEST_F(GdiLines, polygon_outline_lights_every_vertex) {
  const POINT triangle[] = {{0, 0}, {4, 0}, {0, 4}};
  Selected noBrush(canvas.dc(), GetStockObject(NULL_BRUSH));
  Polygon(canvas.dc(), triangle, 3);
  EXPECT_PICTURE(canvas.dc(), 0, 0, BasicLegend(),
                 "KKKKKXXX",
                 "KXXKXXXX",
                 "KXKXXXXX",
                 "KKXXXXXX",
                 "KXXXXXXX",
                 "XXXXXXXX");
}

TEST_F(GdiLines, ellipse_is_symmetric_inside_its_box) {
  Selected red(canvas.dc(), CreateSolidBrush(kRed), Own::Yes);
  Ellipse(canvas.dc(), 0, 0, 8, 6);
  EXPECT_PICTURE(canvas.dc(), 0, 0, BasicLegend(),
                 "XXKKKKXX",
                 "XKRRRRKX",
                 "KRRRRRRK",
                 "KRRRRRRK",
                 "XKRRRRKX",
                 "XXKKKKXX");
}

// Without a pen the ellipse is not made smaller, as a rectangle is: the brush fills the shape
// the pen would outline.
TEST_F(GdiLines, ellipse_without_a_pen_fills_the_whole_traced_shape) {
  Selected red(canvas.dc(), CreateSolidBrush(kRed), Own::Yes);
  Selected noPen(canvas.dc(), GetStockObject(NULL_PEN));
  Ellipse(canvas.dc(), 0, 0, 6, 6);
  Ellipse(canvas.dc(), 5, 3, 8, 6);  // 3 x 3: a plus
  EXPECT_PICTURE(canvas.dc(), 0, 0, BasicLegend(),
                 "XXRRXXXX",
                 "XRRRRXXX",
                 "RRRRRRXX",
                 "RRRRRRRX",
                 "XRRRRRRR",
                 "XXRRXXRX");
}

// The curve is walked a row up, a column in or both at a time by its error: a flat ellipse's
// ends come out two pixels deep where its rows are too few for the curve (13 x 7), and in a
// narrow tall box the walk passes the middle column before it reaches the top row, so the
// figure stops a row short of the box (3 x 8).
TEST_F(GdiLines, ellipse_follows_the_walk_of_its_curve) {
  Canvas wide(17, 8);
  wide.fill(kWhite);
  Selected red(wide.dc(), CreateSolidBrush(kRed), Own::Yes);
  Ellipse(wide.dc(), 0, 0, 13, 7);
  Ellipse(wide.dc(), 14, 0, 17, 8);
  EXPECT_PICTURE(wide.dc(), 0, 0, BasicLegend(),
                 "XXXKKKKKKKXXXXXXX",
                 "XKKRRRRRRRKKXXXKX",
                 "KRRRRRRRRRRRKXKRK",
                 "KRRRRRRRRRRRKXKRK",
                 "KRRRRRRRRRRRKXKRK",
                 "XKKRRRRRRRKKXXKRK",
                 "XXXKKKKKKKXXXXXKX",
                 "XXXXXXXXXXXXXXXXX");
}

// A box one or two pixels across has no room for a curve: a one-pixel pen lights the whole
// box, and without a pen the brush fills it a pixel narrower and shorter, as a rectangle's,
// so a box one pixel across gets nothing.
TEST_F(GdiLines, ellipse_in_a_box_one_or_two_pixels_across_is_the_box) {
  Selected red(canvas.dc(), CreateSolidBrush(kRed), Own::Yes);
  Ellipse(canvas.dc(), 0, 0, 3, 2);  // 3 x 2 with the pen
  Ellipse(canvas.dc(), 4, 0, 5, 1);  // 1 x 1 with the pen: its one pixel
  Ellipse(canvas.dc(), 6, 0, 8, 6);  // 2 x 6 with the pen
  Selected noPen(canvas.dc(), GetStockObject(NULL_PEN));
  Ellipse(canvas.dc(), 0, 3, 6, 5);  // 6 x 2: one row of 5
  Ellipse(canvas.dc(), 0, 5, 6, 6);  // 6 x 1: nothing
  Ellipse(canvas.dc(), 4, 1, 5, 3);  // 1 x 2: nothing
  EXPECT_PICTURE(canvas.dc(), 0, 0, BasicLegend(),
                 "KKKXKXKK",
                 "KKKXXXKK",
                 "XXXXXXKK",
                 "RRRRRXKK",
                 "XXXXXXKK",
                 "XXXXXXKK");
}

}  // namespace
