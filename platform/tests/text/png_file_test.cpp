// PNG files written and read back pixel for pixel.
#include "screen/png_file.h"

#include "../../../tests/support/desktop_test.h"

#include <cstdio>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

using standin::screen::PixelImage;

class PngFileTest : public hvtest::DesktopTest {
 protected:
  // The process id keeps test processes running at once from overwriting each other's file; tests
  // within one process reuse the name.
  std::string path = "/tmp/standin_png_test_" + std::to_string(getpid()) + ".png";
  void TearDown() override {
    // The result is ignored because a test whose writes all fail leaves no file to remove.
    std::remove(path.c_str());
    hvtest::DesktopTest::TearDown();
  }
};

TEST_F(PngFileTest, pixels_survive_a_round_trip) {
  PixelImage image;
  image.width = 3;
  image.height = 2;
  // Pixels run row by row from the top, so pixel (x, y) is at y * width + x. The unequal channels
  // of RGB(1, 2, 3) would show up a red and blue swap.
  image.pixels = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255),
                  RGB(1, 2, 3), RGB(0, 0, 0), RGB(255, 255, 255)};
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

TEST_F(PngFileTest, the_screen_is_saved_as_it_reads) {
  HDC screen = GetDC(nullptr);
  // Right and bottom are exclusive: a covers x 10 to 13 and y 10 to 11, b covers x 12 to 15 and y
  // 11 to 13. They overlap at (12, 11) and (13, 11), where b, drawn later, wins.
  RECT a = {10, 10, 14, 12}, b = {12, 11, 16, 14};
  SetBkColor(screen, RGB(10, 200, 30));
  ExtTextOutA(screen, 0, 0, ETO_OPAQUE, &a, nullptr, 0, nullptr);
  SetBkColor(screen, RGB(250, 5, 120));
  ExtTextOutA(screen, 0, 0, ETO_OPAQUE, &b, nullptr, 0, nullptr);

  // One pixel of margin around both rectangles, giving 17 - 9 = 8 by 15 - 9 = 6 pixels; image
  // pixel (x, y) is screen pixel (9 + x, 9 + y).
  RECT area = {9, 9, 17, 15};
  ASSERT_TRUE(StandinSaveScreenPng(path.c_str(), &area));
  PixelImage image;
  ASSERT_TRUE(standin::screen::ReadPng(path, &image));
  ASSERT_EQ(image.width, 8);
  ASSERT_EQ(image.height, 6);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(image.pixels[static_cast<size_t>(y * 8 + x)], GetPixel(screen, 9 + x, 9 + y))
          << x << ", " << y;
  // Fixed colours back up the comparison with GetPixel: image (2, 2) is screen (11, 11), inside a
  // alone, and image (5, 4) is screen (14, 13), inside b alone.
  EXPECT_EQ(image.pixels[2 * 8 + 2], RGB(10, 200, 30));
  EXPECT_EQ(image.pixels[4 * 8 + 5], RGB(250, 5, 120));
  ReleaseDC(nullptr, screen);
  EXPECT_FALSE(StandinSaveScreenPng(nullptr, &area));

  // The whole screen without an area; an area off the screen is nothing to save.
  ASSERT_TRUE(StandinSetScreenSize(64, 48));
  ASSERT_TRUE(StandinSaveScreenPng(path.c_str(), nullptr));
  ASSERT_TRUE(standin::screen::ReadPng(path, &image));
  EXPECT_EQ(image.width, 64);
  EXPECT_EQ(image.height, 48);
  RECT outside = {-50, -50, -10, -10};
  EXPECT_FALSE(StandinSaveScreenPng(path.c_str(), &outside));
}

}  // namespace

namespace {

// Default handling erases the window with its class brush, the only source of the colour the test
// expects.
LRESULT CALLBACK PlainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

TEST_F(PngFileTest, a_window_is_saved_as_its_screen_rectangle) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = PlainProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hbrBackground = CreateSolidBrush(RGB(40, 80, 160));
  wc.lpszClassName = "PngWindowTest";
  ASSERT_NE(RegisterClassA(&wc), 0);
  // A popup without a border is all client area, so the brush covers the full 5 by 3 pixels.
  HWND hwnd = CreateWindowExA(0, "PngWindowTest", "", WS_POPUP | WS_VISIBLE, 30, 20, 5, 3, nullptr,
                              nullptr, wc.hInstance, nullptr);
  StandinPump();
  ASSERT_TRUE(StandinSaveWindowPng(hwnd, path.c_str()));
  PixelImage image;
  ASSERT_TRUE(standin::screen::ReadPng(path, &image));
  EXPECT_EQ(image.width, 5);
  EXPECT_EQ(image.height, 3);
  EXPECT_EQ(image.pixels, std::vector<COLORREF>(15, RGB(40, 80, 160)));
  DestroyWindow(hwnd);
  EXPECT_FALSE(StandinSaveWindowPng(hwnd, path.c_str())) << "no longer a window";
  UnregisterClassA("PngWindowTest", wc.hInstance);
  DeleteObject(wc.hbrBackground);
}

}  // namespace
