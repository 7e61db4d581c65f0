// Objects, DCs and their accounting: what a host creates it must delete, and the stand-in
// tells when it does not.
#include "canvas.h"

#include <standin.h>

namespace {

using hvtest::Canvas;

// These tests compare absolute totals rather than differences, so each one relies on no objects or
// DCs being alive when it starts.
class GdiObjects : public hvtest::DesktopTest {};

// Returns a snapshot by value: objects made or deleted afterwards do not change it, so a test
// calls this again after each step it wants to measure.
StandinCounts Counts() {
  StandinCounts c;
  StandinGetCounts(&c);
  return c;
}

TEST_F(GdiObjects, memory_dc_starts_with_one_pixel_monochrome_bitmap) {
  // A null source asks for a DC compatible with the screen. Even so, the bitmap it starts with is
  // monochrome, not of the screen's depth.
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ bitmap = GetCurrentObject(dc, OBJ_BITMAP);
  BITMAP bm{};
  ASSERT_EQ(GetObjectA(bitmap, sizeof bm, &bm), static_cast<int>(sizeof(BITMAP)));
  EXPECT_EQ(bm.bmWidth, 1);
  EXPECT_EQ(bm.bmHeight, 1);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  EXPECT_EQ(GetObjectType(dc), static_cast<DWORD>(OBJ_MEMDC));
  // A bitmap compatible with this DC is monochrome too, the classic surprise.
  HBITMAP compatible = CreateCompatibleBitmap(dc, 8, 2);
  GetObjectA(compatible, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  // Eight pixels of 1 bpp fit in one byte, and padding to a WORD makes the row two.
  EXPECT_EQ(bm.bmWidthBytes, 2);
  EXPECT_TRUE(DeleteObject(compatible));
  EXPECT_TRUE(DeleteDC(dc));
}

TEST_F(GdiObjects, get_object_reports_what_was_created) {
  HPEN pen = CreatePen(PS_DASH, 1, RGB(1, 2, 3));
  LOGPEN lp{};
  EXPECT_EQ(GetObjectA(pen, sizeof lp, &lp), static_cast<int>(sizeof lp));
  EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_DASH));
  EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));
  HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(4, 5, 6));
  LOGBRUSH lb{};
  EXPECT_EQ(GetObjectA(hatch, sizeof lb, &lb), static_cast<int>(sizeof lb));
  EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_HATCHED));
  EXPECT_EQ(lb.lbHatch, static_cast<ULONG_PTR>(HS_CROSS));
  HFONT font = CreateFontA(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  LOGFONTA lf{};
  EXPECT_EQ(GetObjectA(font, sizeof lf, &lf), static_cast<int>(sizeof lf));
  EXPECT_EQ(lf.lfHeight, -12);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_STREQ(lf.lfFaceName, "Arial");
  HBITMAP colour = CreateBitmap(3, 2, 1, 32, nullptr);
  BITMAP bm{};
  GetObjectA(colour, sizeof bm, &bm);
  // Three pixels of four bytes each are 12, already even, so no padding is added.
  EXPECT_EQ(bm.bmWidthBytes, 12);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  EXPECT_EQ(GetObjectType(pen), static_cast<DWORD>(OBJ_PEN));
  EXPECT_EQ(GetObjectType(hatch), static_cast<DWORD>(OBJ_BRUSH));
  EXPECT_EQ(GetObjectType(font), static_cast<DWORD>(OBJ_FONT));
  EXPECT_EQ(GetObjectType(colour), static_cast<DWORD>(OBJ_BITMAP));
  StandinCounts c = Counts();
  EXPECT_EQ(c.pens, 1);
  EXPECT_EQ(c.brushes, 1);
  EXPECT_EQ(c.fonts, 1);
  EXPECT_EQ(c.bitmaps, 1);
  // One pen, brush, font and bitmap add up to four. DCs have a counter of their own and are not
  // part of this total.
  EXPECT_EQ(c.gdiObjects, 4);
  for (HGDIOBJ h : {static_cast<HGDIOBJ>(pen), static_cast<HGDIOBJ>(hatch), static_cast<HGDIOBJ>(font),
                    static_cast<HGDIOBJ>(colour)})
    EXPECT_TRUE(DeleteObject(h));
}

TEST_F(GdiObjects, stock_objects_are_never_deleted) {
  // Walks the whole range of stock indices. Index 9 has no object and must give null; the others
  // must give a live handle.
  for (int i = WHITE_BRUSH; i <= DC_PEN; ++i) {
    HGDIOBJ stock = GetStockObject(i);
    if (i == 9) {
      EXPECT_EQ(stock, nullptr);
      continue;
    }
    ASSERT_NE(stock, nullptr) << i;
    // Deleting a stock object reports success but has no effect: the next two checks find the same
    // handle, still with a valid type.
    EXPECT_TRUE(DeleteObject(stock));
    EXPECT_EQ(GetStockObject(i), stock);
    EXPECT_NE(GetObjectType(stock), 0u) << i;
  }
  EXPECT_EQ(GetObjectType(GetStockObject(DEFAULT_PALETTE)), static_cast<DWORD>(OBJ_PAL));
  EXPECT_EQ(GetObjectType(GetStockObject(SYSTEM_FONT)), static_cast<DWORD>(OBJ_FONT));
  EXPECT_EQ(Counts().gdiObjects, 0);
}

TEST_F(GdiObjects, select_returns_previous_and_selected_object_cannot_be_deleted) {
  // Allows for the one refused DeleteObject below, which counts as misuse.
  expectedMisuse = 1;
  HDC dc = CreateCompatibleDC(nullptr);
  HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
  HGDIOBJ old = SelectObject(dc, brush);
  EXPECT_EQ(old, GetStockObject(WHITE_BRUSH));
  EXPECT_FALSE(DeleteObject(brush));  // misuse: still selected
  EXPECT_EQ(GetObjectType(brush), static_cast<DWORD>(OBJ_BRUSH));
  // Putting the old brush back is what frees the new one for deletion. Without this step the next
  // DeleteObject would fail as the first did.
  EXPECT_EQ(SelectObject(dc, old), brush);
  EXPECT_TRUE(DeleteObject(brush));
  DeleteDC(dc);
}

TEST_F(GdiObjects, save_and_restore_bring_back_objects_and_attributes) {
  Canvas canvas(4, 4);
  HDC dc = canvas.dc();
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 1, 1));
  SetTextColor(dc, RGB(10, 20, 30));
  // SaveDC returns the depth of the saved stack, counting from 1, so the second save below returns
  // 2.
  int level = SaveDC(dc);
  EXPECT_EQ(level, 1);
  HGDIOBJ before = SelectObject(dc, pen);
  SetTextColor(dc, RGB(40, 50, 60));
  SetBkMode(dc, TRANSPARENT);
  IntersectClipRect(dc, 1, 1, 2, 2);
  EXPECT_EQ(SaveDC(dc), 2);
  // A positive argument names a level, not a number of steps back. Going to level 1 discards level
  // 2 as well and uses up level 1 itself, leaving the stack empty.
  EXPECT_TRUE(RestoreDC(dc, 1));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), before);
  EXPECT_EQ(GetTextColor(dc), RGB(10, 20, 30));
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  RECT box;
  EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
  // The clip is the whole 4 x 4 bitmap again; had the intersected rectangle survived, the right
  // edge would be 2.
  EXPECT_EQ(box.right, 4);
  EXPECT_FALSE(RestoreDC(dc, 1));  // that level is gone
  // Succeeds only because the restore took the pen out of the DC; a pen still selected would be
  // refused.
  EXPECT_TRUE(DeleteObject(pen));
}

TEST_F(GdiObjects, leaked_objects_and_dcs_are_counted_and_misuse_reported) {
  HBRUSH leaked = CreateSolidBrush(RGB(1, 2, 3));
  HDC dc = CreateCompatibleDC(nullptr);
  HDC screen = GetDC(nullptr);
  StandinCounts c = Counts();
  EXPECT_EQ(c.brushes, 1);
  EXPECT_EQ(c.dcs, 2);
  // The resource count covers both kinds: one brush and two DCs.
  EXPECT_EQ(GetGuiResources(nullptr, GR_GDIOBJECTS), 3u);
  // Must run while the brush and DCs are still alive, since they are what it has to describe.
  EXPECT_NE(hvtest::DescribeLeaksAndMisuse(), "");
  EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
  EXPECT_EQ(ReleaseDC(nullptr, screen), 0);                    // twice
  // The first deletion succeeds, so the second runs on a dead handle and makes the whole
  // expression false.
  EXPECT_FALSE(DeleteObject(leaked) && DeleteObject(leaked));  // deleted twice
  EXPECT_FALSE(DeleteObject(dc));                              // a DC is not an object
  // One each for the second ReleaseDC, the second DeleteObject and the DeleteObject on a DC.
  EXPECT_EQ(StandinMisuseCount(), 3);
  // The refused DeleteObject left the DC alive, so it still has to go through DeleteDC.
  DeleteDC(dc);
  expectedMisuse = 3;
}

TEST_F(GdiObjects, injected_faults_fail_creation_once) {
  // The number is how many creations pass before the failure: with 1 the first brush is made, the
  // second is null and the third is made again. With 0, as below, the very next call fails.
  StandinFailNext(STANDIN_FAULT_GDIOBJECT, 1);
  HBRUSH first = CreateSolidBrush(RGB(1, 1, 1));
  HBRUSH second = CreateSolidBrush(RGB(1, 1, 1));
  HBRUSH third = CreateSolidBrush(RGB(1, 1, 1));
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(second, nullptr);
  EXPECT_NE(third, nullptr);
  DeleteObject(first);
  DeleteObject(third);
  StandinFailNext(STANDIN_FAULT_CREATEDC, 0);
  EXPECT_EQ(CreateCompatibleDC(nullptr), nullptr);
  StandinFailNext(STANDIN_FAULT_GETDC, 0);
  EXPECT_EQ(GetDC(nullptr), nullptr);
  // Each injected fault was used up by the one call it failed, so none is left to hit a later
  // test.
  EXPECT_FALSE(StandinFaultPending());
}

TEST_F(GdiObjects, bitmap_bits_use_even_byte_rows) {
  // 9 pixels of 1 bpp take two bytes a row; rows are padded to a WORD.
  const BYTE bits[] = {0xA5, 0x80, 0xFF, 0x00};
  HBITMAP mono = CreateBitmap(9, 2, 1, 1, bits);
  BYTE out[4] = {};
  EXPECT_EQ(GetBitmapBits(mono, sizeof out, out), 4);
  EXPECT_EQ(out[0], 0xA5);
  EXPECT_EQ(out[1], 0x80);
  EXPECT_EQ(out[2], 0xFF);
  // A set bit is white and the highest bit is leftmost: 0xA5 is 10100101, giving XKXKKXKX, and the
  // top bit of 0x80 adds the ninth X. The other seven bits of that byte are padding.
  EXPECT_BITMAP(mono, 0, 0, hvtest::BasicLegend(), "XKXKKXKXX", "XXXXXXXXK");
  const BYTE colour[] = {0x00, 0x00, 0xFF, 0x77, 0xFF, 0x00, 0x00, 0x00};  // red, blue (B, G, R, x)
  HBITMAP rgb = CreateBitmap(2, 1, 1, 32, nullptr);
  EXPECT_EQ(SetBitmapBits(rgb, sizeof colour, colour), 8);
  EXPECT_BITMAP(rgb, 0, 0, hvtest::BasicLegend(), "RB");
  DeleteObject(mono);
  DeleteObject(rgb);
}

TEST_F(GdiObjects, screen_dc_reports_the_display) {
  HDC dc = GetDC(nullptr);
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 1024);
  EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 768);
  EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 32);
  EXPECT_EQ(GetDeviceCaps(dc, PLANES), 1);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
  StandinSetLogPixels(120);
  // The DC was opened before the change, so it reads the current setting rather than a copy taken
  // at GetDC. The screen size below behaves the same way.
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 120);
  // Devices deeper than 8 bits per pixel report -1 instead of a colour count.
  EXPECT_EQ(GetDeviceCaps(dc, NUMCOLORS), -1);
  EXPECT_TRUE(GetDeviceCaps(dc, RASTERCAPS) & RC_STRETCHBLT);
  EXPECT_TRUE(StandinSetScreenSize(64, 32));
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 64);
  RECT box;
  GetClipBox(dc, &box);
  EXPECT_EQ(box.right, 64);
  EXPECT_EQ(box.bottom, 32);
  ReleaseDC(nullptr, dc);
  HDC display = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(GetObjectType(display), static_cast<DWORD>(OBJ_DC));
  EXPECT_EQ(SelectObject(display, GetStockObject(WHITE_BRUSH)), GetStockObject(WHITE_BRUSH));
  // A DC from CreateDC is ended with DeleteDC, unlike the one from GetDC above, which is released.
  EXPECT_TRUE(DeleteDC(display));
  EXPECT_EQ(CreateDCA("PRINTER", nullptr, nullptr, nullptr), nullptr);
}

TEST_F(GdiObjects, other_depths_keep_their_own_row_layout) {
  // 3 pixels of 24 bpp are 9 bytes, padded to 10; of 16 bpp (5-5-5) 6 bytes.
  const BYTE rgb24[] = {0, 0, 255, 0, 255, 0, 255, 0, 0, 0xEE};
  HBITMAP deep = CreateBitmap(3, 1, 1, 24, rgb24);
  BITMAP bm{};
  GetObjectA(deep, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 24);
  EXPECT_EQ(bm.bmWidthBytes, 10);
  EXPECT_BITMAP(deep, 0, 0, hvtest::BasicLegend(), "RGB");
  BYTE back[10] = {};
  EXPECT_EQ(GetBitmapBits(deep, sizeof back, back), 10);
  // Bytes run blue, green, red, so index 2 is the first pixel's red and index 4 the second pixel's
  // green. The padding byte at index 9 is not compared.
  EXPECT_EQ(back[2], 255);
  EXPECT_EQ(back[4], 255);
  // Five bits a channel with red highest: 0x7C00 is full red, 0x03E0 full green and 0x001F full
  // blue.
  const WORD rgb16[] = {0x7C00, 0x03E0, 0x001F};
  HBITMAP mid = CreateBitmap(3, 1, 1, 16, rgb16);
  GetObjectA(mid, sizeof bm, &bm);
  EXPECT_EQ(bm.bmWidthBytes, 6);
  EXPECT_BITMAP(mid, 0, 0, hvtest::BasicLegend(), "RGB");
  HBITMAP odd = CreateBitmap(2, 2, 1, 3, nullptr);  // odd depths round up
  GetObjectA(odd, sizeof bm, &bm);
  EXPECT_EQ(bm.bmBitsPixel, 4);
  EXPECT_EQ(CreateBitmap(2, 2, 1, 33, nullptr), nullptr);
  // An empty bitmap is the shared one-pixel monochrome bitmap, not a new object.
  HBITMAP empty = CreateBitmap(0, 5, 1, 32, nullptr);
  GetObjectA(empty, sizeof bm, &bm);
  EXPECT_EQ(bm.bmWidth, 1);
  EXPECT_EQ(bm.bmBitsPixel, 1);
  // Only deep, mid and odd count; the refused 33-bit bitmap and the shared empty one add nothing.
  EXPECT_EQ(Counts().bitmaps, 3);
  for (HBITMAP b : {deep, mid, odd, empty}) DeleteObject(b);
}

TEST_F(GdiObjects, reset_clears_the_screen_and_frees_what_was_left) {
  HDC screen = GetDC(nullptr);
  SetPixel(screen, 3, 4, RGB(1, 2, 3));
  CreateSolidBrush(RGB(1, 1, 1));  // left behind on purpose
  HDC memory = CreateCompatibleDC(screen);
  // The pen's only handle is dropped while it is selected, so the reset has to free an object that
  // an ordinary DeleteObject would refuse.
  SelectObject(memory, CreatePen(PS_SOLID, 1, 0));
  EXPECT_EQ(Counts().gdiObjects, 2);
  EXPECT_EQ(Counts().dcs, 2);
  StandinReset();
  StandinCounts after = Counts();
  EXPECT_EQ(after.gdiObjects, 0);
  EXPECT_EQ(after.dcs, 0);
  // The reset also ends handles the test still holds, so the old DC has no type any more and a new
  // screen DC is needed to read the pixel.
  EXPECT_EQ(GetObjectType(memory), 0u);
  HDC fresh = GetDC(nullptr);
  EXPECT_EQ(GetPixel(fresh, 3, 4), RGB(0, 0, 0));
  ReleaseDC(nullptr, fresh);
}

}  // namespace
