// TextOutA and ExtTextOutA on a memory DC: alignment, opaque cells, the opaquing and clipping
// rectangle, spacing arrays, the current position, underline and strikeout. Runs of spaces
// show the character cells alone; an 'l' shows where a glyph lands.
#include "text_dc_fixture.h"

#include <standin.h>

#include <vector>

namespace {

using namespace texttest;

class TextOutTest : public TextDcTest {
 protected:
  // "WM" in Arial 20 at (3, 0) without its cells, wide enough to span several mask bytes, read
  // back row by row; the DC is left transparent with the run on it.
  std::vector<COLORREF> WideRunPicture() {
    UseFont("Arial", -20);
    SetBkMode(dc, TRANSPARENT);
    ExtTextOutA(dc, 3, 0, 0, nullptr, "WM", 2, nullptr);
    std::vector<COLORREF> picture;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) picture.push_back(GetPixel(dc, x, y));
    return picture;
  }
};

struct AlignCase {
  UINT align;
  int x, y;
  RECT cells;
};

// Two spaces make a run 6 wide and 12 high. Centring at x = 10 starts it at 10 - 3 = 7; baseline
// alignment at y = 15 puts its top at 15 - 10 = 5; bottom alignment at y = 20 puts it at 20 - 12 =
// 8.
TEST_F(TextOutTest, alignment_places_the_cells_around_the_reference_point) {
  UseArial();
  const AlignCase cases[] = {
      {TA_LEFT | TA_TOP, 10, 5, {10, 5, 16, 17}},
      {TA_RIGHT | TA_TOP, 10, 5, {4, 5, 10, 17}},
      {TA_CENTER | TA_TOP, 10, 5, {7, 5, 13, 17}},
      {TA_LEFT | TA_BOTTOM, 10, 20, {10, 8, 16, 20}},
      {TA_LEFT | TA_BASELINE, 10, 15, {10, 5, 16, 17}},
      {TA_CENTER | TA_BASELINE, 20, 12, {17, 2, 23, 14}},
      {TA_RIGHT | TA_BOTTOM, 30, 24, {24, 12, 30, 24}},
  };
  for (const AlignCase& c : cases) {
    Clear();
    SetTextAlign(dc, c.align);
    ASSERT_TRUE(TextOutA(dc, c.x, c.y, "  ", 2));
    EXPECT_EQ(Describe(BoundsOf(kBack)), Describe(c.cells)) << "alignment " << c.align;
  }
}

TEST_F(TextOutTest, opaque_mode_fills_the_cells_transparent_mode_only_draws_glyphs) {
  UseArial();
  TextOutA(dc, 1, 0, "l", 1);
  SetBkMode(dc, TRANSPARENT);
  TextOutA(dc, 5, 0, "l", 1);
  EXPECT_PICTURE(dc, 0, 0, TextLegend(),
                 ".BB.....",
                 ".BB.....",
                 ".TB..T..",
                 ".TB..T..",
                 ".TB..T..",
                 ".TB..T..",
                 ".TB..T..",
                 ".TB..T..",
                 ".TB..T..",
                 ".TB..T..",
                 ".BB.....",
                 ".BB.....",
                 "........");
}

TEST_F(TextOutTest, opaquing_rectangle_and_clipping) {
  UseArial();
  // The second cell starts at x = 2, exactly the box's left edge, so its stem shows in column 2,
  // while its rows 8 and 9 are cut.
  RECT box = {2, 2, 8, 8};
  // Clipped: the first 'l' falls outside, the second is cut at the bottom.
  ExtTextOutA(dc, 0, 0, ETO_OPAQUE | ETO_CLIPPED, &box, "ll", 2, nullptr);
  // Not clipped: the rectangle is filled and the text drawn over and beyond it, cells and all.
  RECT other = {20, 4, 30, 6};
  ExtTextOutA(dc, 24, 0, ETO_OPAQUE, &other, "l", 1, nullptr);
  EXPECT_PICTURE(dc, 0, 0, TextLegend(),
                 "........................BB....",
                 "........................BB....",
                 "..TBBBBB................TB....",
                 "..TBBBBB................TB....",
                 "..TBBBBB............BBBBTBBBBB",
                 "..TBBBBB............BBBBTBBBBB",
                 "..TBBBBB................TB....",
                 "..TBBBBB................TB....",
                 "........................TB....",
                 "........................TB....",
                 "........................BB....",
                 "........................BB....",
                 "..............................");
}

TEST_F(TextOutTest, opaquing_rectangle_given_the_other_way_round_is_the_same_rectangle) {
  UseArial();
  // Swapped in x, in y and in both; put in order, all three are {2, 2, 8, 8}. Taken literally they
  // would be empty and clip everything away.
  const RECT turned[] = {{8, 2, 2, 8}, {2, 8, 8, 2}, {8, 8, 2, 2}};
  for (const RECT& r : turned) {
    Clear();
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE | ETO_CLIPPED, &r, "ll", 2, nullptr);
    EXPECT_PICTURE(dc, 0, 0, TextLegend(),
                   "..........",
                   "..........",
                   "..TBBBBB..",
                   "..TBBBBB..",
                   "..TBBBBB..",
                   "..TBBBBB..",
                   "..TBBBBB..",
                   "..TBBBBB..",
                   "..........");
  }
}

TEST_F(TextOutTest, spacing_array_sets_the_distance_between_cells) {
  UseArial();
  SetBkMode(dc, TRANSPARENT);
  // An entry is the step from one cell's origin to the next and replaces the character's own
  // width: the stems land at 0, 5 and 5 + 7 = 12. The last entry moves no glyph and counts only
  // towards the run's width.
  const INT dx[] = {5, 7, 1};
  ExtTextOutA(dc, 0, 0, 0, nullptr, "lll", 3, dx);
  EXPECT_PICTURE(dc, 0, 2, TextLegend(), "T....T......T...");
  // The opaque cells follow the spacing too: 5 + 7 + 1 wide.
  SetBkMode(dc, OPAQUE);
  Clear();
  // The third space is 3 wide by itself, yet its cell ends at 13 and not 15, because the final
  // entry of 1 closes the run.
  ExtTextOutA(dc, 0, 0, 0, nullptr, "   ", 3, dx);
  EXPECT_EQ(Describe(BoundsOf(kBack)), Describe(RECT{0, 0, 13, 12}));
}

TEST_F(TextOutTest, update_cp_draws_at_and_moves_the_current_position) {
  UseArial();
  MoveToEx(dc, 3, 1, nullptr);
  SetTextAlign(dc, TA_UPDATECP);
  TextOutA(dc, 40, 20, "  ", 2);  // the given point is ignored
  POINT at;
  GetCurrentPositionEx(dc, &at);
  EXPECT_EQ(at.x, 9);
  EXPECT_EQ(at.y, 1);
  TextOutA(dc, 0, 0, " ", 1);
  GetCurrentPositionEx(dc, &at);
  EXPECT_EQ(at.x, 12);
  EXPECT_EQ(Describe(BoundsOf(kBack)), Describe(RECT{3, 1, 12, 13}));

  // Right-aligned, the text ends at the current position, which moves to its left end.
  Clear();
  MoveToEx(dc, 30, 0, nullptr);
  SetTextAlign(dc, TA_UPDATECP | TA_RIGHT);
  TextOutA(dc, 0, 0, "  ", 2);
  GetCurrentPositionEx(dc, &at);
  EXPECT_EQ(at.x, 24);
  EXPECT_EQ(Describe(BoundsOf(kBack)), Describe(RECT{24, 0, 30, 12}));
}

TEST_F(TextOutTest, underline_and_strikeout_cross_the_whole_run) {
  // Spaces have no ink, so the two text-coloured rows are the lines alone: row 7 strikes through,
  // row 11 underlines just below the baseline.
  UseFont("Arial", -11, TRUE, TRUE);
  TextOutA(dc, 0, 0, "  ", 2);
  EXPECT_PICTURE(dc, 0, 0, TextLegend(),
                 "BBBBBB.",
                 "BBBBBB.",
                 "BBBBBB.",
                 "BBBBBB.",
                 "BBBBBB.",
                 "BBBBBB.",
                 "BBBBBB.",
                 "TTTTTT.",
                 "BBBBBB.",
                 "BBBBBB.",
                 "BBBBBB.",
                 "TTTTTT.",
                 ".......");
}

// Glyphs are painted from their masks a byte at a time: a clip edge at any column, inside a
// mask byte or on its boundary, keeps exactly the glyph's pixels on its side.
TEST_F(TextOutTest, a_clip_edge_at_any_column_keeps_exactly_the_glyph_pixels_inside) {
  const std::vector<COLORREF> whole = WideRunPicture();
  ASSERT_GT(BoundsOf(kInk).right - BoundsOf(kInk).left, 16) << "the run spans several mask bytes";
  for (int left = 0; left < 24; ++left) {
    const int right = left + 1 + left % 11;
    Clear();
    SetBkMode(dc, TRANSPARENT);
    RECT clip = {left, 2, right, kHeight - 3};
    ExtTextOutA(dc, 3, 0, ETO_CLIPPED, &clip, "WM", 2, nullptr);
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const bool inside = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
        const COLORREF expected = inside ? whole[static_cast<size_t>(y * kWidth + x)] : kPaper;
        wrong += GetPixel(dc, x, y) != expected;
      }
    EXPECT_EQ(wrong, 0) << "clip from column " << left << " to " << right;
  }
}

// Glyphs that run off either side of the bitmap keep exactly the pixels that stay on it: the
// run moved by any amount is the same picture moved.
TEST_F(TextOutTest, glyphs_over_the_bitmap_edges_keep_the_pixels_on_it) {
  const std::vector<COLORREF> whole = WideRunPicture();
  for (int dx = -30; dx <= 45; ++dx) {
    Clear();
    SetBkMode(dc, TRANSPARENT);
    ExtTextOutA(dc, 3 + dx, 0, 0, nullptr, "WM", 2, nullptr);
    int wrong = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const int from = x - dx;
        const COLORREF expected =
            from >= 0 && from < kWidth ? whole[static_cast<size_t>(y * kWidth + from)] : kPaper;
        wrong += GetPixel(dc, x, y) != expected;
      }
    EXPECT_EQ(wrong, 0) << "moved by " << dx;
  }
}

// Opaque cells that reach out of the opaquing rectangle are filled there too, and only where
// they lie; inside it they are the rectangle's colour either way.
TEST_F(TextOutTest, opaque_cells_beyond_the_opaquing_rectangle_are_still_filled) {
  UseArial();
  RECT box = {4, 3, 9, 6};
  ExtTextOutA(dc, 2, 0, ETO_OPAQUE, &box, "  ", 2, nullptr);
  EXPECT_EQ(Describe(BoundsOf(kBack)), Describe(RECT{2, 0, 9, 12}));
  EXPECT_EQ(GetPixel(dc, 7, 11), kBack);
  EXPECT_EQ(GetPixel(dc, 8, 11), kPaper);
  EXPECT_EQ(GetPixel(dc, 2, 0), kBack);
}

TEST_F(TextOutTest, bad_arguments_fail_and_draw_nothing) {
  UseArial();
  EXPECT_FALSE(TextOutA(dc, 0, 0, nullptr, 3));
  EXPECT_FALSE(TextOutA(dc, 0, 0, "abc", -1));
  EXPECT_FALSE(TextOutA(nullptr, 0, 0, "abc", 3));
  EXPECT_TRUE(TextOutA(dc, 0, 0, "abc", 0));
  EXPECT_EQ(Describe(BoundsOf(kPaper)), Describe(RECT{0, 0, kWidth, kHeight}));
  // The paper's bounds would still span the bitmap if a run were painted in its middle, so the
  // absence of background pixels is checked as well.
  EXPECT_EQ(Describe(BoundsOf(kBack)), Describe(RECT{0, 0, 0, 0}));
}

}  // namespace

namespace {

// The hook is a plain function without a context argument, so its record has to live in a global.
std::vector<RECT> g_runs;
void RecordRun(HDC, const RECT* cells) { g_runs.push_back(*cells); }

// The host's hook hears of every run painted, in the DC's logical coordinates, whichever call
// painted it, and of nothing once removed.
TEST_F(TextOutTest, the_text_hook_is_told_where_each_run_lies) {
  UseArial();
  g_runs.clear();
  StandinSetTextHook(RecordRun);
  SIZE hi;
  GetTextExtentPoint32A(dc, "Hi", 2, &hi);
  TextOutA(dc, 5, 6, "Hi", 2);
  ASSERT_EQ(g_runs.size(), 1u);
  EXPECT_EQ(texttest::Describe(g_runs[0]), texttest::Describe(RECT{5, 6, 5 + hi.cx, 6 + hi.cy}));

  SetTextAlign(dc, TA_RIGHT | TA_BOTTOM);
  ExtTextOutA(dc, 40, 20, 0, nullptr, "Hi", 2, nullptr);
  // DrawTextA expects left and top alignment, so the flags set above must be undone before the
  // third run.
  SetTextAlign(dc, TA_LEFT | TA_TOP);
  ASSERT_EQ(g_runs.size(), 2u);
  EXPECT_EQ(texttest::Describe(g_runs[1]), texttest::Describe(RECT{40 - hi.cx, 20 - hi.cy, 40, 20}));

  RECT box = {0, 0, 48, 24};
  DrawTextA(dc, "Hi", -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  ASSERT_EQ(g_runs.size(), 3u);
  int left = (48 - hi.cx) / 2, top = (24 - hi.cy) / 2;
  EXPECT_EQ(texttest::Describe(g_runs[2]), texttest::Describe(RECT{left, top, left + hi.cx, top + hi.cy}));

  ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &box, "", 0, nullptr);  // no text, no run
  StandinSetTextHook(nullptr);
  TextOutA(dc, 5, 6, "Hi", 2);
  // Still three: neither the empty string nor the run painted after the hook's removal was
  // reported.
  EXPECT_EQ(g_runs.size(), 3u);
}

}  // namespace
