// DrawBevel in its three modes, on a canvas larger than the rectangle so that every pixel a
// line reaches shows, and with a mode it does not know.
#include <standin.h>

#include <optional>

#include "canvas.h"
#include "desktop_test.h"
#include "frame/frame.h"
#include "scheme.h"

namespace {

class DrawBevelTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    hvtest::UseDistinctScheme();
    legend = hvtest::SchemeLegend();
    legend['.'] = kCanvas;
    canvas.emplace(8, 7);
    canvas->fill(kCanvas);
    dc = canvas->dc();
  }
  void TearDown() override {
    canvas.reset();
    DesktopTest::TearDown();
  }
  static constexpr COLORREF kCanvas = RGB(1, 2, 3);
  hvtest::Legend legend;
  std::optional<hvtest::Canvas> canvas;
  HDC dc = nullptr;
};

// The rectangle (1, 1)-(7, 5): the first pen starts one row below it, at (1, 5), since a
// window's client rectangle would clip that pixel; the second pen overpaints the top row's
// last pixel. Raised is light top left and dark bottom right, sunken the other way round, flat
// face all round.
TEST_F(DrawBevelTest, each_mode_in_its_colours) {
  const struct {
    const char* name;
    int mode;
    hvtest::Picture picture;
  } cases[] = {
      {"raised", BEVEL_RAISED,
       {"........",
        ".HHHHHS.",
        ".H....S.",
        ".H....S.",
        ".HSSSSS.",
        ".H......",
        "........"}},
      {"sunken", BEVEL_SUNKEN,
       {"........",
        ".SSSSSH.",
        ".S....H.",
        ".S....H.",
        ".SHHHHH.",
        ".S......",
        "........"}},
      {"flat", BEVEL_FLAT,
       {"........",
        ".FFFFFF.",
        ".F....F.",
        ".F....F.",
        ".FFFFFF.",
        ".F......",
        "........"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    canvas->fill(kCanvas);
    DrawBevel(dc, 1, 1, 7, 5, c.mode);
    EXPECT_TRUE(hvtest::PictureMatches(dc, 0, 0, legend, c.picture));
  }
}

TEST_F(DrawBevelTest, unknown_mode_draws_nothing_and_keeps_the_pen) {
  HPEN mine = CreatePen(PS_SOLID, 1, RGB(9, 9, 9));
  HGDIOBJ before = SelectObject(dc, mine);
  for (int mode : {-1, 3, 100}) DrawBevel(dc, 1, 1, 7, 5, mode);
  EXPECT_PICTURE(dc, 0, 0, legend,
                 "........", "........", "........", "........", "........", "........", "........");
  EXPECT_EQ(SelectObject(dc, before), mine);
  DeleteObject(mine);
}

TEST_F(DrawBevelTest, every_mode_gives_the_pen_back) {
  HPEN mine = CreatePen(PS_SOLID, 1, RGB(9, 9, 9));
  HGDIOBJ before = SelectObject(dc, mine);
  for (int mode : {BEVEL_FLAT, BEVEL_SUNKEN, BEVEL_RAISED}) {
    DrawBevel(dc, 1, 1, 7, 5, mode);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), mine) << "mode " << mode;
  }
  SelectObject(dc, before);
  DeleteObject(mine);
}

// One pixel high: both pens share the row, the second one wins from the right end.
TEST_F(DrawBevelTest, one_row_rectangle) {
  DrawBevel(dc, 2, 3, 6, 4, BEVEL_RAISED);
  EXPECT_PICTURE(dc, 0, 2, legend,
                 "........",
                 "..HSSS..",
                 "..H.....");
}

// The pens are made highlight, face, shadow; a refused one loses its own lines and no
// others, which are never drawn with the pen that happened to be selected.
TEST_F(DrawBevelTest, a_refused_pen_loses_only_its_own_lines) {
  struct Case {
    int mode;
    int refused;  // 0 highlight, 1 face, 2 shadow
    hvtest::Picture picture;
  };
  const Case cases[] = {
      {BEVEL_RAISED, 0, {"........", "......S.", "......S.", "......S.", "..SSSSS.", "........", "........"}},
      {BEVEL_RAISED, 2, {"........", ".HHHHHH.", ".H......", ".H......", ".H......", ".H......", "........"}},
      {BEVEL_SUNKEN, 2, {"........", "......H.", "......H.", "......H.", "..HHHHH.", "........", "........"}},
      {BEVEL_RAISED, 1, {"........", ".HHHHHS.", ".H....S.", ".H....S.", ".HSSSSS.", ".H......", "........"}},
      {BEVEL_FLAT, 1, {"........", "........", "........", "........", "........", "........", "........"}},
  };
  HPEN mine = CreatePen(PS_SOLID, 1, RGB(9, 9, 9));
  HGDIOBJ before = SelectObject(dc, mine);
  for (const Case& c : cases) {
    canvas->fill(kCanvas);
    StandinFailNext(STANDIN_FAULT_GDIOBJECT, c.refused);
    DrawBevel(dc, 1, 1, 7, 5, c.mode);
    EXPECT_FALSE(StandinFaultPending());
    EXPECT_TRUE(hvtest::PictureMatches(dc, 0, 0, legend, c.picture))
        << "mode " << c.mode << ", pen " << c.refused << " refused";
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), mine);
  }
  SelectObject(dc, before);
  DeleteObject(mine);
}

}  // namespace
