// StretchBlt's row-wise resampling of colour sources against the pixel-by-pixel one: every
// scale, mirror, mode and visible part gives the same pixels.
#include "gdi/stretch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using standin::gdi::StretchRequest;
using standin::gdi::StretchSurface;
using standin::gdi::StretchSurfaceByPixel;
using standin::gdi::Surface;

// A colour surface of a few colours with overlapping bits, so that and-ing and or-ing groups
// of them gives values of its own; the top byte is set in one of them, as no pixel's should
// be, to see that it never comes through.
Surface Source(int width, int height) {
  static const std::uint32_t kColours[] = {0x00FF0000, 0x0000FF00, 0x00F0F0F0,
                                           0x000F0F0F, 0x00FFFFFF, 0xAA123456};
  Surface s;
  s.width = width;
  s.height = height;
  s.bitsPixel = s.nominalBits = 32;
  s.stride = width * 4;
  s.words.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      s.words[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
          kColours[static_cast<size_t>((x * 7 + y * 13 + x * y) % 6)];
  return s;
}

std::string FirstDifference(const Surface& expected, const Surface& actual) {
  if (expected.width != actual.width || expected.height != actual.height)
    return "sizes differ";
  for (int y = 0; y < expected.height; ++y)
    for (int x = 0; x < expected.width; ++x)
      if (expected.row32(y)[x] != actual.row32(y)[x])
        return "first difference at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return "";
}

struct Scale {
  const char* name;
  int sw, sh, fullW, fullH;
};

// Whole-pixel enlargements, the one-pixel shrink of a button's picture, halving and worse,
// uneven factors both ways, a single row and column.
constexpr Scale kScales[] = {
    {"same_size", 9, 7, 9, 7},         {"double", 8, 6, 16, 12},
    {"triple_wide", 5, 4, 15, 4},      {"one_pixel_shrink", 40, 28, 39, 27},
    {"halving", 16, 12, 8, 6},         {"to_a_third_and_more", 23, 17, 7, 5},
    {"uneven_enlarge", 7, 5, 17, 13},  {"wider_and_lower", 6, 20, 19, 7},
    {"to_one_pixel", 9, 9, 1, 1},      {"one_source_pixel", 1, 1, 5, 4},
};

TEST(GdiStretchRows, row_wise_matches_pixel_by_pixel_in_every_case) {
  for (const Scale& scale : kScales)
    for (int mode : {BLACKONWHITE, WHITEONBLACK, COLORONCOLOR})
      for (int mirror = 0; mirror < 4; ++mirror)
        for (bool part : {false, true}) {
          // The source is larger than the rectangle read, which starts inside it; the part is
          // what a clip leaves of the destination rectangle.
          const Surface src = Source(scale.sw + 3, scale.sh + 2);
          StretchRequest r{&src,       2,           1,          scale.sw, scale.sh,
                           scale.fullW, scale.fullH, 0,          0,        scale.fullW,
                           scale.fullH, (mirror & 1) != 0, (mirror & 2) != 0, mode};
          if (part && scale.fullW > 2 && scale.fullH > 2) {
            r.dx0 = 1;
            r.dy0 = scale.fullH / 3;
            r.dw = scale.fullW - 2;
            r.dh = scale.fullH - r.dy0 - 1;
          }
          Surface expected, actual;
          StretchSurfaceByPixel(r, &expected);
          StretchSurface(r, &actual);
          EXPECT_EQ(FirstDifference(expected, actual), "")
              << scale.name << ", mode " << mode << ", mirror " << mirror << ", part " << part;
        }
}

// A source rectangle reaching past the source's edges reads its edge pixels again.
TEST(GdiStretchRows, source_past_its_edges_is_clamped_alike) {
  const Surface src = Source(6, 5);
  for (int mode : {BLACKONWHITE, WHITEONBLACK, COLORONCOLOR}) {
    StretchRequest r{&src, -3, -2, 12, 10, 7, 13, 0, 0, 7, 13, false, true, mode};
    Surface expected, actual;
    StretchSurfaceByPixel(r, &expected);
    StretchSurface(r, &actual);
    EXPECT_EQ(FirstDifference(expected, actual), "") << "mode " << mode;
  }
}

}  // namespace
