// Pictures compared as small ASCII maps with a legend. A map row is a string, one character a
// pixel; the legend names the colour of each character. '?' in a map matches any colour.
// On failure the message shows the expected map, the actual map (colours not in the legend
// shown as '#', and listed), a diff map with '!' at mismatches, and the first differing pixel.
// Every row of a map is as wide as the first; an empty or ragged map fails.
#pragma once

#include <windows.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace hvtest {

using Legend = std::map<char, COLORREF>;
using Picture = std::vector<std::string>;

// Reads width x height pixels at (x, y) of `hdc` with GetPixel (a null DC is the screen).
::testing::AssertionResult PictureMatches(HDC hdc, int x, int y, const Legend& legend,
                                          const Picture& expected);

// The same for a bitmap, read through a memory DC of its own.
::testing::AssertionResult BitmapMatches(HBITMAP bitmap, int x, int y, const Legend& legend,
                                         const Picture& expected);

// The map a region of a DC reads as, for building expectations and for messages.
Picture ReadPicture(HDC hdc, int x, int y, int width, int height, const Legend& legend);

}  // namespace hvtest

#define EXPECT_PICTURE(hdc, x, y, legend, ...) \
  EXPECT_TRUE(::hvtest::PictureMatches((hdc), (x), (y), (legend), ::hvtest::Picture{__VA_ARGS__}))
#define EXPECT_BITMAP(bitmap, x, y, legend, ...) \
  EXPECT_TRUE(::hvtest::BitmapMatches((bitmap), (x), (y), (legend), ::hvtest::Picture{__VA_ARGS__}))
