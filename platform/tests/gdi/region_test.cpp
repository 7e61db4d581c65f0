// Regions and clipping: arithmetic, tests, painting, and drawing kept inside a DC's clip.
#include "canvas.h"

#include <vector>

namespace {

using hvtest::Canvas;
using namespace hvtest;

// Checks regions first as sets of pixels, through their results and hit tests, then as shapes
// painted on a small canvas and as the clip of a DC. Each test makes its own regions, brushes and
// canvas, so none depends on another having run. Painting tests compare the whole canvas with rows
// of colour letters, which also catches pixels drawn where none should be. Throughout, a
// rectangle's right and bottom edges are exclusive, and many of the probe points sit right at such
// an edge.
class GdiRegion : public hvtest::DesktopTest {};

TEST_F(GdiRegion, combine_modes_and_results) {
  HRGN a = CreateRectRgn(0, 0, 4, 4), b = CreateRectRgn(2, 2, 6, 6), out = CreateRectRgn(0, 0, 0, 0);
  // Each row names a mode, the complexity it must return, a point that must be in the result and
  // one that must not. a covers 0 to 3 and b covers 2 to 5 on both axes, so they share 2 to 3. For
  // RGN_OR, (5, 0) lies in the bounding box but in neither square, which a result reduced to its
  // box would get wrong.
  struct Case {
    int mode;
    int result;
    POINT in, out;
  } cases[] = {
      {RGN_AND, SIMPLEREGION, {3, 3}, {1, 1}},
      {RGN_OR, COMPLEXREGION, {5, 5}, {5, 0}},
      {RGN_XOR, COMPLEXREGION, {1, 1}, {3, 3}},
      {RGN_DIFF, COMPLEXREGION, {1, 3}, {3, 3}},
      {RGN_COPY, SIMPLEREGION, {0, 0}, {4, 4}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CombineRgn(out, a, b, c.mode), c.result) << c.mode;
    EXPECT_TRUE(PtInRegion(out, c.in.x, c.in.y)) << c.mode;
    EXPECT_FALSE(PtInRegion(out, c.out.x, c.out.y)) << c.mode;
  }
  // Only RGN_COPY can do without a second source; the other modes report ERROR when it is null.
  EXPECT_EQ(CombineRgn(out, a, nullptr, RGN_AND), ERROR);
  // Equal left and right edges make b empty, so its intersection with a is empty too, whatever out
  // held before.
  SetRectRgn(b, 10, 10, 10, 20);
  EXPECT_EQ(CombineRgn(out, a, b, RGN_AND), NULLREGION);
  RECT box;
  EXPECT_EQ(GetRgnBox(out, &box), NULLREGION);
  // The offset turns a from (0, 0, 4, 4) into (5, 1, 9, 5), so its last column is 8. That is why
  // touching, which starts at 8, overlaps it and apart, which starts at 9, does not.
  EXPECT_EQ(OffsetRgn(a, 5, 1), SIMPLEREGION);
  EXPECT_EQ(GetRgnBox(a, &box), SIMPLEREGION);
  EXPECT_EQ(box.left, 5);
  EXPECT_EQ(box.bottom, 5);
  RECT touching{8, 0, 12, 2}, apart{9, 0, 12, 5};
  EXPECT_TRUE(RectInRegion(a, &touching));
  EXPECT_FALSE(RectInRegion(a, &apart));
  HRGN same = CreateRectRgn(5, 1, 9, 5);
  EXPECT_TRUE(EqualRgn(a, same));
  for (HRGN r : {a, b, out, same}) DeleteObject(r);
}

TEST_F(GdiRegion, polygon_region_follows_fill_mode) {
  // A five-pointed star: its centre winds twice.
  const POINT star[] = {{5, 0}, {8, 10}, {0, 4}, {10, 4}, {2, 10}};
  // ALTERNATE counts crossings, and the centre's two make it outside; WINDING takes a nonzero
  // winding number as inside. The point (5, 2) is in the top arm, wound once, so it belongs to the
  // region even under ALTERNATE.
  HRGN alternate = CreatePolygonRgn(star, 5, ALTERNATE), winding = CreatePolygonRgn(star, 5, WINDING);
  EXPECT_FALSE(PtInRegion(alternate, 5, 5));
  EXPECT_TRUE(PtInRegion(winding, 5, 5));
  EXPECT_TRUE(PtInRegion(alternate, 5, 2));
  const POINT square[] = {{1, 1}, {4, 1}, {4, 4}, {1, 4}};
  HRGN r = CreatePolygonRgn(square, 4, ALTERNATE);
  RECT box;
  GetRgnBox(r, &box);
  EXPECT_EQ(box.left, 1);
  EXPECT_EQ(box.right, 4);  // the right and bottom edges are outside
  EXPECT_EQ(box.bottom, 4);
  for (HRGN h : {alternate, winding, r}) DeleteObject(h);
}

// Small polygons are worked in 32-bit arithmetic, far ones in 64: the same shapes, made near
// the origin and far out, are the same region moved.
TEST_F(GdiRegion, polygon_regions_are_the_same_shape_near_and_far) {
  const std::vector<std::vector<POINT>> shapes = {
      {{0, 0}, {7, 3}, {0, 6}},                      // the changer's right arrow
      {{6, 0}, {6, 9}, {1, 4}},                      // its left arrow, an odd height
      {{2, 0}, {11, 5}, {4, 13}, {-3, 7}},           // a slanted quadrilateral
      {{0, 0}, {9, 0}, {2, 7}, {5, -4}, {8, 7}},     // a self-crossing star
      {{-5, -3}, {40, 2}, {-1, 17}, {30, 31}, {3, 9}},
  };
  const POINT offsets[] = {{20000, 0}, {0, -30000}, {-16384, 16385}, {1000000, 2000000}};
  for (int mode : {ALTERNATE, WINDING})
    for (size_t i = 0; i < shapes.size(); ++i) {
      const std::vector<POINT>& shape = shapes[i];
      HRGN near = CreatePolygonRgn(shape.data(), static_cast<int>(shape.size()), mode);
      ASSERT_NE(near, nullptr);
      RECT box;
      EXPECT_NE(GetRgnBox(near, &box), NULLREGION);
      for (const POINT& d : offsets) {
        std::vector<POINT> moved = shape;
        for (POINT& p : moved) p = POINT{p.x + d.x, p.y + d.y};
        HRGN far = CreatePolygonRgn(moved.data(), static_cast<int>(moved.size()), mode);
        OffsetRgn(far, -d.x, -d.y);
        EXPECT_TRUE(EqualRgn(near, far)) << "shape " << i << ", mode " << mode << ", offset ("
                                         << d.x << ", " << d.y << ")";
        DeleteObject(far);
      }
      DeleteObject(near);
    }
}

TEST_F(GdiRegion, fill_frame_invert_and_paint) {
  Canvas c(7, 5);
  c.fill(kWhite);
  HRGN r = CreateRectRgn(0, 0, 3, 3);
  HRGN l = CreateRectRgn(3, 1, 7, 5);
  HBRUSH red = CreateSolidBrush(kRed), blue = CreateSolidBrush(kBlue);
  FillRgn(c.dc(), r, red);
  FrameRgn(c.dc(), l, blue, 1, 1);
  InvertRgn(c.dc(), r);
  // PaintRgn takes no brush argument, unlike FillRgn and FrameRgn, and uses the one selected here.
  // The old brush goes back before the deletions because a brush still selected into a DC can't be
  // deleted.
  HGDIOBJ old = SelectObject(c.dc(), red);
  SetViewportOrgEx(c.dc(), 1, 1, nullptr);  // regions paint in logical coordinates
  HRGN dot = CreateRectRgn(3, 2, 4, 3);
  // With the origin at (1, 1), the region's single pixel (3, 2) lands on device pixel (4, 3), the
  // lone R inside the blue frame.
  PaintRgn(c.dc(), dot);
  EXPECT_EQ(GetPixel(c.dc(), -1, -1), RGB(0, 255, 255));  // inverted red, seen through the origin
  SetViewportOrgEx(c.dc(), 0, 0, nullptr);
  hvtest::Legend legend = BasicLegend();
  legend['C'] = RGB(0, 255, 255);
  EXPECT_PICTURE(c.dc(), 0, 0, legend,
                 "CCCXXXX",
                 "CCCBBBB",
                 "CCCBXXB",
                 "XXXBRXB",
                 "XXXBBBB");
  SelectObject(c.dc(), old);
  for (HGDIOBJ h : {static_cast<HGDIOBJ>(r), static_cast<HGDIOBJ>(l), static_cast<HGDIOBJ>(red),
                    static_cast<HGDIOBJ>(blue), static_cast<HGDIOBJ>(dot)})
    DeleteObject(h);
}

// A frame leaves what the region still covers moved its width left and right and its height up
// and down: a pixel whose neighbours that far away both lie in the region counts as inside,
// so a two-wide frame leaves the pixels next to a one-pixel gap unframed.
TEST_F(GdiRegion, a_wide_frame_tests_only_its_width_away) {
  Canvas c(11, 5);
  c.fill(kWhite);
  HRGN r = CreateRectRgn(0, 0, 5, 5);
  HRGN right = CreateRectRgn(6, 0, 11, 5);  // a one-pixel gap at column 5
  CombineRgn(r, r, right, RGN_OR);
  HBRUSH blue = CreateSolidBrush(kBlue);
  // In row 1, column 4 looks at columns 2 and 6, both in the region, and stays white. Column 3
  // looks at 1 and 5, and 5 is the gap, so it is framed. Rows 0 and 4 are framed throughout
  // because one step up or down leaves the region.
  FrameRgn(c.dc(), r, blue, 2, 1);
  EXPECT_PICTURE(c.dc(), 0, 0, BasicLegend(),
                 "BBBBBXBBBBB",
                 "BBXBXXXBXBB",
                 "BBXBXXXBXBB",
                 "BBXBXXXBXBB",
                 "BBBBBXBBBBB");
  DeleteObject(r);
  DeleteObject(right);
  DeleteObject(blue);
}

// A region painted through a clip region lights what the two have in common, each pixel
// once: inverting it through the clip gives what inverting the intersection, unclipped, gives,
// however the two are cut into boxes and wherever the window origin moves them.
TEST_F(GdiRegion, painting_through_a_clip_lights_the_intersection_once) {
  constexpr int kSide = 20;
  const POINT star[] = {{1, 1}, {18, 3}, {4, 18}, {10, 0}, {16, 17}};
  const POINT wedge[] = {{0, 10}, {19, 0}, {19, 19}};
  const POINT origins[] = {{0, 0}, {-3, 2}, {5, -4}, {-2147483000, 0}, {0, 2147483000}};
  for (const POINT& o : origins) {
    SCOPED_TRACE(testing::Message() << "origin (" << o.x << ", " << o.y << ")");
    Canvas through(kSide, kSide), reference(kSide, kSide);
    through.fill(kWhite);
    reference.fill(kWhite);
    // The area in logical coordinates; the clip, as SelectClipRgn takes it, in device ones.
    HRGN area = CreatePolygonRgn(star, 5, WINDING);
    OffsetRgn(area, o.x, o.y);
    HRGN clip = CreatePolygonRgn(wedge, 3, ALTERNATE);
    HRGN hole = CreateRectRgn(6, 6, 11, 9);
    CombineRgn(clip, clip, hole, RGN_DIFF);
    SetWindowOrgEx(through.dc(), o.x, o.y, nullptr);
    SelectClipRgn(through.dc(), clip);
    InvertRgn(through.dc(), area);
    InvertRgn(through.dc(), area);  // twice over restores every pixel it reached
    InvertRgn(through.dc(), area);
    HRGN common = CreateRectRgn(0, 0, 0, 0);
    OffsetRgn(area, -o.x, -o.y);
    CombineRgn(common, area, clip, RGN_AND);
    InvertRgn(reference.dc(), common);
    SelectClipRgn(through.dc(), nullptr);  // read back every pixel, from device (0, 0)
    SetWindowOrgEx(through.dc(), 0, 0, nullptr);
    int wrong = 0, inverted = 0;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        wrong += GetPixel(through.dc(), x, y) != GetPixel(reference.dc(), x, y);
        inverted += GetPixel(reference.dc(), x, y) == kBlack;
      }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(inverted, 40);
    for (HRGN h : {area, clip, hole, common}) DeleteObject(h);
  }
}

TEST_F(GdiRegion, drawing_stays_inside_the_clip_region) {
  Canvas c(6, 4);
  c.fill(kWhite);
  HRGN clip = CreateRectRgn(1, 0, 5, 3);
  EXPECT_EQ(SelectClipRgn(c.dc(), clip), SIMPLEREGION);
  DeleteObject(clip);  // the DC keeps its own copy
  // The excluded pixels (2, 1) and (3, 1) are a hole in the middle of the clip, so the result is
  // complex while its bounding box stays (1, 0, 5, 3).
  EXPECT_EQ(ExcludeClipRect(c.dc(), 2, 1, 4, 2), COMPLEXREGION);
  RECT all{0, 0, 6, 4};
  FillRect(c.dc(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  RECT box;
  EXPECT_EQ(GetClipBox(c.dc(), &box), COMPLEXREGION);
  EXPECT_EQ(box.left, 1);
  EXPECT_EQ(box.bottom, 3);
  EXPECT_FALSE(PtVisible(c.dc(), 2, 1));
  EXPECT_TRUE(PtVisible(c.dc(), 1, 1));
  // RectVisible tests the clip itself and not its box: hidden fills just the hole. The other
  // rectangle starts at row 3, one past the clip's last row, until its top moves to 2 and it meets
  // the clip at (1, 2).
  RECT hidden{2, 1, 4, 2}, partly{0, 3, 2, 5};
  EXPECT_FALSE(RectVisible(c.dc(), &hidden));
  EXPECT_FALSE(RectVisible(c.dc(), &partly));
  partly.top = 2;
  EXPECT_TRUE(RectVisible(c.dc(), &partly));
  HRGN copy = CreateRectRgn(0, 0, 0, 0);
  EXPECT_EQ(GetClipRgn(c.dc(), copy), 1);
  EXPECT_FALSE(PtInRegion(copy, 2, 1));
  EXPECT_EQ(GetPixel(c.dc(), 0, 0), CLR_INVALID);  // outside the clip
  // A null region removes the clip altogether, which GetClipRgn reports as 0 where it returned 1
  // before. Pixels outside the old clip can then be read again.
  SelectClipRgn(c.dc(), nullptr);
  EXPECT_EQ(GetClipRgn(c.dc(), copy), 0);
  EXPECT_PICTURE(c.dc(), 0, 0, BasicLegend(),
                 "XKKKKX",
                 "XKXXKX",
                 "XKKKKX",
                 "XXXXXX");
  // A clip region is in device coordinates; IntersectClipRect takes logical ones.
  SetWindowOrgEx(c.dc(), -2, 0, nullptr);
  // With the window origin at -2, logical x is device x less 2, so this clip is device column 2.
  // GetClipBox and PtVisible answer in logical units too, hence left is 0 and logical -2, device
  // column 0, is outside.
  IntersectClipRect(c.dc(), 0, 0, 1, 1);
  EXPECT_EQ(GetClipBox(c.dc(), &box), SIMPLEREGION);
  EXPECT_EQ(box.left, 0);
  EXPECT_TRUE(PtVisible(c.dc(), 0, 0));
  EXPECT_FALSE(PtVisible(c.dc(), -2, 0));
  DeleteObject(copy);
}

TEST_F(GdiRegion, selecting_a_region_sets_the_clip) {
  Canvas c(4, 1);
  HRGN r = CreateRectRgn(0, 0, 2, 1);
  // For a region SelectObject returns the clip's complexity and not a previous handle, so there is
  // nothing to select back afterwards.
  HGDIOBJ result = SelectObject(c.dc(), r);
  EXPECT_EQ(reinterpret_cast<INT_PTR>(result), SIMPLEREGION);
  EXPECT_TRUE(DeleteObject(r));  // not selected: the DC holds a copy
  EXPECT_FALSE(PtVisible(c.dc(), 2, 0));
}

TEST_F(GdiRegion, palettes_change_no_pixel_on_a_true_colour_screen) {
  // LOGPALETTE declares room for one entry; the array behind it holds the second, which the entry
  // count of 2 in the header relies on.
  struct {
    LOGPALETTE header;
    PALETTEENTRY more[1];
  } pal = {{0x300, 2, {{200, 10, 20, 0}}}, {{1, 2, 3, 0}}};
  HPALETTE palette = CreatePalette(&pal.header);
  Canvas c(2, 1);
  HPALETTE old = SelectPalette(c.dc(), palette, FALSE);
  EXPECT_EQ(old, GetStockObject(DEFAULT_PALETTE));
  EXPECT_EQ(RealizePalette(c.dc()), 0u);
  // A palette index is looked up in the selected palette, so entry 0 gives (200, 10, 20) although
  // nothing was realized.
  SetPixel(c.dc(), 0, 0, PALETTEINDEX(0));
  SetPixel(c.dc(), 1, 0, RGB(7, 8, 9));
  EXPECT_EQ(GetPixel(c.dc(), 0, 0), RGB(200, 10, 20));
  EXPECT_EQ(GetPixel(c.dc(), 1, 0), RGB(7, 8, 9));
  EXPECT_EQ(GetNearestColor(c.dc(), RGB(7, 8, 9)), RGB(7, 8, 9));
  EXPECT_EQ(GetNearestPaletteIndex(palette, RGB(0, 0, 0)), 1u);
  EXPECT_EQ(GetPaletteEntries(palette, 0, 0, nullptr), 2u);
  WORD count = 0;
  // The first 2 is the number of bytes written, one WORD; the 2 in count is the number of palette
  // entries.
  EXPECT_EQ(GetObjectA(palette, sizeof count, &count), 2);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(GetDeviceCaps(c.dc(), SIZEPALETTE), 0);
  EXPECT_FALSE(GetDeviceCaps(c.dc(), RASTERCAPS) & RC_PALETTE);
  SelectPalette(c.dc(), old, FALSE);
  EXPECT_TRUE(DeleteObject(palette));
}

}  // namespace
