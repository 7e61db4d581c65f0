// PNG files written and read back pixel for pixel.
#include "screen/png_file.h"

#include "../../../tests/support/desktop_test.h"

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

using standin::screen::PixelImage;

class PngFileTest : public hvtest::DesktopTest {
 protected:
  std::string path = "/tmp/standin_png_test_" + std::to_string(getpid()) + ".png";
  void TearDown() override {
    std::remove(path.c_str());
    hvtest::DesktopTest::TearDown();
  }
};

TEST_F(PngFileTest, pixels_survive_a_round_trip) {
  PixelImage image;
  image.width = 3;
  image.height = 2;
  image.pixels = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255),
                  RGB(1, 2, 3),   RGB(0, 0, 0),   RGB(255, 255, 255)};
  ASSERT_TRUE(standin::screen::WritePng(path, image));
  PixelImage back;
  ASSERT_TRUE(standin::screen::ReadPng(path, &back));
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.pixels, image.pixels);
}

TEST_F(PngFileTest, empty_images_and_bad_paths_fail) {
  PixelImage empty;
  EXPECT_FALSE(standin::screen::WritePng(path, empty));
  PixelImage one;
  one.width = one.height = 1;
  one.pixels = {RGB(9, 9, 9)};
  EXPECT_FALSE(standin::screen::WritePng("/nonexistent-dir/x.png", one));
  PixelImage back;
  EXPECT_FALSE(standin::screen::ReadPng("/nonexistent-dir/x.png", &back));
}

}  // namespace
