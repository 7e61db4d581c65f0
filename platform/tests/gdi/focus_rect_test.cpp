// DrawFocusRect on rectangles of every small shape: whatever it inverts, a second call with the
// same rectangle inverts back, and nothing outside the rectangle is touched.
#include "canvas.h"

#include <standin.h>

#include <string>

namespace {

using namespace hvtest;

class GdiFocusRect : public hvtest::DesktopTest {};

std::string Snapshot(HDC dc, int cx, int cy) {
  std::string s;
  for (int y = 0; y < cy; ++y)
    for (int x = 0; x < cx; ++x) s += GetPixel(dc, x, y) == kWhite ? 'X' : GetPixel(dc, x, y) == kBlack ? 'K'
                                                                                                        : '#';
  return s;
}

TEST_F(GdiFocusRect, every_small_rectangle_undoes_itself_and_stays_inside) {
  for (int cx = 1; cx <= 4; ++cx) {
    for (int cy = 1; cy <= 4; ++cy) {
      for (int origin = 0; origin < 2; ++origin) {  // both phases of the dots
        SCOPED_TRACE(testing::Message() << cx << " x " << cy << " at " << 2 + origin);
        Canvas c(8, 8);
        c.fill(kWhite);
        std::string before = Snapshot(c.dc(), 8, 8);
        RECT r{2 + origin, 2, 2 + origin + cx, 2 + cy};
        EXPECT_TRUE(DrawFocusRect(c.dc(), &r));
        std::string once = Snapshot(c.dc(), 8, 8);
        int inverted = 0;
        for (int y = 0; y < 8; ++y)
          for (int x = 0; x < 8; ++x) {
            if (once[y * 8 + x] == before[y * 8 + x]) continue;
            ++inverted;
            POINT p{x, y};
            EXPECT_TRUE(PtInRect(&r, p)) << "touched " << x << "," << y;
          }
        // Dots on every other pixel: a rectangle of more than one pixel shows at least one.
        if (cx * cy > 1) {
          EXPECT_GT(inverted, 0);
        }
        DrawFocusRect(c.dc(), &r);
        EXPECT_EQ(Snapshot(c.dc(), 8, 8), before);
      }
    }
  }
}

TEST_F(GdiFocusRect, empty_rectangle_draws_nothing_and_a_missing_one_fails) {
  Canvas c(4, 4);
  c.fill(kWhite);
  RECT empty{3, 1, 1, 3};
  EXPECT_TRUE(DrawFocusRect(c.dc(), &empty));
  EXPECT_PICTURE(c.dc(), 0, 0, BasicLegend(), "XXXX", "XXXX", "XXXX", "XXXX");
  EXPECT_FALSE(DrawFocusRect(c.dc(), nullptr));
}

}  // namespace
