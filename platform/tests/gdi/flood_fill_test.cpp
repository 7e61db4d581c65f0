// ExtFloodFill and FloodFill: the area bounded by a colour or made of one, spreading to the
// four neighbours of each pixel only, inside the clip region, painted with the brush through
// the ROP2; and the calls that fail.
#include "canvas.h"

#include <standin.h>

namespace {

using namespace hvtest;

class GdiFloodFill : public hvtest::DesktopTest {};

// A frame with a pixel inside it, and a diamond of pixels that touch only at their corners.
void DrawFixture(HDC dc) {
  RECT frame{0, 0, 5, 5};
  FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  SetPixel(dc, 2, 2, kBlack);
  for (POINT p : {POINT{7, 0}, POINT{8, 1}, POINT{7, 2}, POINT{6, 1}}) SetPixel(dc, p.x, p.y, kBlack);
}

TEST_F(GdiFloodFill, border_fill_stops_at_the_colour_and_does_not_leak_through_corners) {
  Canvas c(9, 5);
  c.fill(kWhite);
  DrawFixture(c.dc());
  HBRUSH red = CreateSolidBrush(kRed);
  HGDIOBJ old = SelectObject(c.dc(), red);
  EXPECT_TRUE(FloodFill(c.dc(), 1, 1, kBlack));
  EXPECT_TRUE(ExtFloodFill(c.dc(), 7, 1, kBlack, FLOODFILLBORDER));
  EXPECT_PICTURE(c.dc(), 0, 0, BasicLegend(),
                 "KKKKKXXKX",
                 "KRRRKXKRK",
                 "KRKRKXXKX",
                 "KRRRKXXXX",
                 "KKKKKXXXX");
  SelectObject(c.dc(), old);
  DeleteObject(red);
}

TEST_F(GdiFloodFill, surface_fill_covers_the_colour_around_the_point) {
  Canvas c(9, 5);
  c.fill(kWhite);
  DrawFixture(c.dc());
  HBRUSH blue = CreateSolidBrush(kBlue);
  HGDIOBJ old = SelectObject(c.dc(), blue);
  EXPECT_TRUE(ExtFloodFill(c.dc(), 5, 4, kWhite, FLOODFILLSURFACE));
  // The top right pixel touches the rest only at a corner and stays white.
  EXPECT_PICTURE(c.dc(), 0, 0, BasicLegend(),
                 "KKKKKBBKX",
                 "KXXXKBKXK",
                 "KXKXKBBKB",
                 "KXXXKBBBB",
                 "KKKKKBBBB");
  SelectObject(c.dc(), old);
  DeleteObject(blue);
}

TEST_F(GdiFloodFill, the_clip_region_bounds_the_fill_and_the_rop2_applies) {
  Canvas c(6, 3);
  c.fill(kWhite);
  HRGN clip = CreateRectRgn(1, 0, 4, 2);
  SelectClipRgn(c.dc(), clip);
  DeleteObject(clip);
  SelectObject(c.dc(), GetStockObject(BLACK_BRUSH));
  EXPECT_FALSE(ExtFloodFill(c.dc(), 5, 2, kWhite, FLOODFILLSURFACE)) << "outside the clip";
  SetROP2(c.dc(), R2_NOT);
  EXPECT_TRUE(ExtFloodFill(c.dc(), 2, 1, kWhite, FLOODFILLSURFACE));
  SelectClipRgn(c.dc(), nullptr);
  EXPECT_PICTURE(c.dc(), 0, 0, BasicLegend(), "XKKKXX", "XKKKXX", "XXXXXX");
}

TEST_F(GdiFloodFill, fails_where_there_is_nothing_to_fill) {
  Canvas c(4, 4);
  c.fill(kWhite);
  SetPixel(c.dc(), 1, 1, kBlack);
  EXPECT_FALSE(FloodFill(c.dc(), 1, 1, kBlack)) << "the point has the border colour";
  EXPECT_FALSE(ExtFloodFill(c.dc(), 0, 0, kBlack, FLOODFILLSURFACE)) << "the point lacks the colour";
  EXPECT_FALSE(FloodFill(c.dc(), 9, 0, kBlack)) << "outside the bitmap";
  SetLastError(0);
  EXPECT_FALSE(ExtFloodFill(c.dc(), 0, 0, kBlack, 7));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_PICTURE(c.dc(), 0, 0, BasicLegend(), "XXXX", "XKXX", "XXXX", "XXXX");
  // With the null brush the fill succeeds and paints nothing.
  SelectObject(c.dc(), GetStockObject(NULL_BRUSH));
  EXPECT_TRUE(FloodFill(c.dc(), 0, 0, kBlack));
  EXPECT_PICTURE(c.dc(), 0, 0, BasicLegend(), "XXXX", "XKXX", "XXXX", "XXXX");
  EXPECT_EQ(GetDeviceCaps(c.dc(), RASTERCAPS) & RC_FLOODFILL, RC_FLOODFILL);
}

}  // namespace
