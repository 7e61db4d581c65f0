// The picture comparison itself: a match passes, and a mismatch leaves the evidence a reader
// needs (the expected, actual and diff maps, the first differing pixel, colours the legend
// does not name).
#include "canvas.h"
#include "desktop_test.h"
#include "host_window.h"
#include "picture.h"

#include <string>

namespace {

constexpr COLORREF kPaper = RGB(0x10, 0x20, 0x30);
constexpr COLORREF kInk = RGB(0x40, 0x50, 0x60);
constexpr COLORREF kStray = RGB(0x12, 0x34, 0x56);

class PictureTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    HDC screen = GetDC(nullptr);
    dc = CreateCompatibleDC(screen);
    bitmap = CreateCompatibleBitmap(screen, 6, 4);
    ReleaseDC(nullptr, screen);
    oldBitmap = SelectObject(dc, bitmap);
    // Paper, an ink pixel at (2, 1) and a pixel of a colour the legend lacks at (4, 2).
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 6; ++x) SetPixel(dc, x, y, kPaper);
    SetPixel(dc, 2, 1, kInk);
    SetPixel(dc, 4, 2, kStray);
  }
  void TearDown() override {
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    DesktopTest::TearDown();
  }

  const hvtest::Legend legend = {{'.', kPaper}, {'T', kInk}};
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ oldBitmap = nullptr;
};

TEST_F(PictureTest, matching_map_passes_and_question_mark_matches_anything) {
  EXPECT_PICTURE(dc, 1, 1, legend,
                 ".T...",
                 "...?.");
  EXPECT_EQ(hvtest::ReadPicture(dc, 1, 1, 5, 2, legend), (hvtest::Picture{".T...", "...#."}));
  // A bitmap is read through a DC of its own, so it must not be selected anywhere else.
  SelectObject(dc, oldBitmap);
  EXPECT_BITMAP(bitmap, 0, 0, legend, "......", "..T...");
  SelectObject(dc, bitmap);
}

TEST_F(PictureTest, mismatch_shows_the_maps_the_diff_and_the_first_differing_pixel) {
  const ::testing::AssertionResult result =
      hvtest::PictureMatches(dc, 1, 1, legend, {"..T..", "....."});
  ASSERT_FALSE(result);
  const std::string message = result.message();
  EXPECT_NE(message.find("first at (2, 1)"), std::string::npos) << message;
  EXPECT_NE(message.find("expected:\n    ..T..\n    .....\n"), std::string::npos) << message;
  EXPECT_NE(message.find("actual:\n    .T...\n    ...#.\n"), std::string::npos) << message;
  EXPECT_NE(message.find("diff:\n    .!!..\n    ...!.\n"), std::string::npos) << message;
  EXPECT_NE(message.find("'#' colours: #123456"), std::string::npos) << message;
}

TEST_F(PictureTest, ragged_or_empty_maps_are_faults_of_the_test) {
  // A short row would otherwise leave the pixels past its end unchecked.
  const ::testing::AssertionResult ragged = hvtest::PictureMatches(dc, 0, 0, legend, {"......", "..T"});
  ASSERT_FALSE(ragged);
  EXPECT_NE(std::string(ragged.message()).find("row 1"), std::string::npos) << ragged.message();
  EXPECT_FALSE(hvtest::PictureMatches(dc, 0, 0, legend, {}));
  EXPECT_FALSE(hvtest::PictureMatches(dc, 0, 0, legend, {""}));
}

// What a window drew is read back from the screen as drawn, also while a message waits in
// the queue (a late event of the display server does so unasked): a read that showed the
// screen as it was before would compare a stale picture.
class ScreenReadTest : public hvtest::DesktopTest {};

TEST_F(ScreenReadTest, a_window_drawing_shows_at_once_with_a_message_pending) {
  constexpr int kX = 30, kY = 40;
  HWND window = hvtest::CreateHostWindow("ScreenRead", DefWindowProcA, kX, kY, 40, 30);
  ASSERT_NE(window, nullptr);
  StandinPump();
  const struct {
    COLORREF color;
    char letter;
  } fills[] = {{RGB(255, 0, 0), 'R'}, {RGB(0, 0, 255), 'B'}, {RGB(0, 255, 0), 'G'}};
  for (const auto& fill : fills) {
    SCOPED_TRACE(fill.letter);
    PostMessageA(window, WM_USER, 0, 0);
    HDC dc = GetDC(window);
    HBRUSH brush = CreateSolidBrush(fill.color);
    RECT rc = {0, 0, 40, 30};
    FillRect(dc, &rc, brush);
    DeleteObject(brush);
    ReleaseDC(window, dc);
    const std::string row(4, fill.letter);
    EXPECT_TRUE(hvtest::PictureMatches(nullptr, kX + 18, kY + 13, hvtest::BasicLegend(),
                                       {row, row, row}));
  }
  StandinPump();
  DestroyWindow(window);
}

}  // namespace
