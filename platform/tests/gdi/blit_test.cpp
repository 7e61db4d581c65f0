// Block transfers: every ternary raster operation against its truth table, and Windows'
// colour and monochrome conversion rules.
#include "canvas.h"

#include <standin.h>

#include "scheme.h"

#include <string>
#include <vector>

namespace {

using hvtest::Canvas;
using namespace hvtest;

class GdiBlit : public hvtest::DesktopTest {};

// Eight pixels, one per combination of pattern, source and destination bits (P*4 + S*2 + D),
// on a colour and a monochrome target. Each pixel must read as the ROP's table bit.
void CheckAllRops(int bits, int sourceBits) {
  Canvas dst(8, 1, bits), src(8, 1, sourceBits);
  HBRUSH brush = nullptr;
  {
    const BYTE patternBits[] = {0x0F, 0, 0x0F, 0, 0x0F, 0, 0x0F, 0, 0x0F, 0, 0x0F, 0, 0x0F, 0, 0x0F, 0};
    HBITMAP tile = CreateBitmap(8, 8, 1, 1, patternBits);  // columns 4..7 are 1: P
    brush = CreatePatternBrush(tile);
    DeleteObject(tile);
  }
  for (int i = 0; i < 8; ++i) SetPixel(src.dc(), i, 0, (i & 2) ? kWhite : kBlack);
  // A mono pattern takes the text colour for 0 and the background colour for 1.
  SetTextColor(dst.dc(), kBlack);
  SetBkColor(dst.dc(), kWhite);
  HGDIOBJ old = SelectObject(dst.dc(), brush);
  std::string failures;
  for (int rop = 0; rop < 256; ++rop) {
    for (int i = 0; i < 8; ++i) SetPixel(dst.dc(), i, 0, (i & 1) ? kWhite : kBlack);
    BitBlt(dst.dc(), 0, 0, 8, 1, src.dc(), 0, 0, static_cast<DWORD>(rop) << 16);
    for (int i = 0; i < 8; ++i) {
      COLORREF want = (rop >> i) & 1 ? kWhite : kBlack;
      if (GetPixel(dst.dc(), i, 0) != want) failures += " " + std::to_string(rop) + "/" + std::to_string(i);
    }
  }
  EXPECT_EQ(failures, "") << bits << " bpp from " << sourceBits
                          << " bpp: rop/combination that differ from the truth table";
  SelectObject(dst.dc(), old);
  DeleteObject(brush);
}

TEST_F(GdiBlit, every_rop_follows_its_truth_table_on_colour) { CheckAllRops(32, 32); }
TEST_F(GdiBlit, every_rop_follows_its_truth_table_on_monochrome) { CheckAllRops(1, 1); }
// A monochrome source becomes black (text colour) and white (background) on the colour target.
TEST_F(GdiBlit, every_rop_follows_its_truth_table_from_monochrome_onto_colour) { CheckAllRops(32, 1); }

// Copies and constant fills into a clip of one rectangle take a short way to the rows; a clip
// of two rectangles covering the same pixels takes the general one. Both agree for every size
// and place, whole rows and parts of them, sources reaching past their bitmap, and small and
// large blocks alike.
TEST_F(GdiBlit, short_and_general_ways_paint_the_same_pixels) {
  struct Case {
    int x, y, w, h, sx, sy;
  };
  const Case cases[] = {
      {0, 0, 40, 30, 0, 0},   {3, 2, 16, 16, 5, 1},    {0, 4, 40, 9, 0, 2},
      {-5, -3, 20, 12, 0, 0}, {30, 20, 25, 25, 10, 6}, {7, 5, 1, 1, 39, 29},
      {2, 1, 33, 27, -6, -4}, {0, 0, 40, 30, 8, 9},    {11, 0, 3, 30, 36, 0},
  };
  const DWORD rops[] = {SRCCOPY, PATCOPY, BLACKNESS, WHITENESS};
  for (int side : {40, 160})
    for (const Case& c : cases)
      for (DWORD rop : rops) {
        SCOPED_TRACE(testing::Message() << "canvas " << side << ", at (" << c.x << ", " << c.y
                                        << ") " << c.w << " x " << c.h << ", rop " << rop);
        const int scale = side / 40;
        Canvas src(side, side), one(side, side), two(side, side);
        for (int y = 0; y < side; y += 3)
          for (int x = 0; x < side; x += 2) SetPixel(src.dc(), x, y, RGB(x * 6, y * 5, 77));
        HRGN whole = CreateRectRgn(2, 1, side - 3, side - 2);
        HRGN top = CreateRectRgn(2, 1, side - 3, side / 2);
        HRGN bottom = CreateRectRgn(2, side / 2, side - 3, side - 2);
        HRGN split = CreateRectRgn(0, 0, 0, 0);
        CombineRgn(split, top, bottom, RGN_OR);
        HBRUSH brush = CreateSolidBrush(RGB(9, 99, 199));
        for (Canvas* canvas : {&one, &two}) {
          canvas->fill(kGreen);
          SelectClipRgn(canvas->dc(), canvas == &one ? whole : split);
          HGDIOBJ old = SelectObject(canvas->dc(), brush);
          BitBlt(canvas->dc(), c.x * scale, c.y * scale, c.w * scale, c.h * scale, src.dc(),
                 c.sx * scale, c.sy * scale, rop);
          SelectObject(canvas->dc(), old);
          SelectClipRgn(canvas->dc(), nullptr);
        }
        int wrong = 0, changed = 0;
        for (int y = 0; y < side; ++y)
          for (int x = 0; x < side; ++x) {
            wrong += GetPixel(one.dc(), x, y) != GetPixel(two.dc(), x, y);
            changed += GetPixel(one.dc(), x, y) != kGreen;
          }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(changed, 0);
        for (HGDIOBJ h : {static_cast<HGDIOBJ>(whole), static_cast<HGDIOBJ>(top),
                          static_cast<HGDIOBJ>(bottom), static_cast<HGDIOBJ>(split),
                          static_cast<HGDIOBJ>(brush)})
          DeleteObject(h);
      }
}

// Small copies between two bitmaps go row by row, forwards or backwards by where the two lie
// in memory: bitmaps of many sizes, made one after the other, put their pixels at many
// distances. Every copy moves exactly its rectangle of pixels, whatever its width.
TEST_F(GdiBlit, small_copies_move_exactly_their_pixels_between_any_two_bitmaps) {
  std::string failures;
  for (int side = 8; side <= 72; side += 4) {
    Canvas src(side, side), dst(side, side);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) SetPixel(src.dc(), x, y, RGB(x * 3, y * 3, (x + y) & 0xFF));
    for (int width : {1, 3, 4, 5, 15, 16, 17, 31, 33, side - 2}) {
      if (width > side - 2) continue;
      dst.fill(kGreen);
      BitBlt(dst.dc(), 1, 2, width, side - 3, src.dc(), side - 1 - width, 0, SRCCOPY);
      for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
          const bool inside = x >= 1 && x < 1 + width && y >= 2 && y < side - 1;
          const COLORREF want = inside ? GetPixel(src.dc(), x - 1 + side - 1 - width, y - 2) : kGreen;
          if (GetPixel(dst.dc(), x, y) != want) {
            failures += " " + std::to_string(side) + "/" + std::to_string(width);
            y = side;
            break;
          }
        }
    }
  }
  EXPECT_EQ(failures, "") << "bitmap side/copy width that differ";
}

TEST_F(GdiBlit, every_rop_follows_its_truth_table_from_colour_onto_monochrome) {
  CheckAllRops(1, 32);
}

// From colour onto monochrome with a solid pattern, the source's key bits are combined with the
// destination a byte at a time; a pattern brush of all ones, the same pattern, takes the pixel
// by pixel way. Both agree for every operation at bit offsets and widths inside a byte, across
// bytes and across the byte path's chunks.
TEST_F(GdiBlit, colour_onto_monochrome_bytewise_matches_pixel_by_pixel) {
  constexpr int kWidth = 2200;
  Canvas colour(kWidth, 1), bytewise(kWidth, 1, 1), pixelwise(kWidth, 1, 1);
  for (int x = 0; x < kWidth; ++x) SetPixel(colour.dc(), x, 0, (x * 7 + x / 5) % 3 ? kRed : kGreen);
  SetBkColor(colour.dc(), kGreen);
  const BYTE ones[16] = {0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0};
  HBITMAP tile = CreateBitmap(8, 8, 1, 1, ones);
  HBRUSH tiled = CreatePatternBrush(tile);
  DeleteObject(tile);
  // On a monochrome target a pattern bitmap's 1 bits are white, as the solid white brush is.
  HGDIOBJ oldSolid = SelectObject(bytewise.dc(), GetStockObject(WHITE_BRUSH));
  HGDIOBJ oldTiled = SelectObject(pixelwise.dc(), tiled);
  struct Span {
    int x, width;
  };
  const Span spans[] = {{0, 1}, {3, 5}, {7, 9}, {1, 8}, {5, 17}, {0, 64}, {6, 2049}, {2, 2190}};
  std::vector<BYTE> a(kWidth / 8 + 2), b(kWidth / 8 + 2);
  std::string failures;
  for (int rop = 0; rop < 256; ++rop)
    for (const Span& span : spans) {
      for (Canvas* c : {&bytewise, &pixelwise}) {
        c->fill(kBlack);
        for (int x = 0; x < kWidth; x += 3) SetPixel(c->dc(), x, 0, kWhite);
        BitBlt(c->dc(), span.x, 0, span.width, 1, colour.dc(), span.x + 1, 0,
               static_cast<DWORD>(rop) << 16);
      }
      GetBitmapBits(bytewise.bitmap(), static_cast<LONG>(a.size()), a.data());
      GetBitmapBits(pixelwise.bitmap(), static_cast<LONG>(b.size()), b.data());
      if (a != b) failures += " " + std::to_string(rop) + "@" + std::to_string(span.x);
    }
  EXPECT_EQ(failures, "") << "rop@offset that differ";
  SelectObject(bytewise.dc(), oldSolid);
  SelectObject(pixelwise.dc(), oldTiled);
  DeleteObject(tiled);
}

TEST_F(GdiBlit, rops_work_on_each_colour_bit) {
  Canvas dst(2, 1), src(2, 1);
  SetPixel(src.dc(), 0, 0, RGB(0xF0, 0x0F, 0x55));
  SetPixel(src.dc(), 1, 0, RGB(0x12, 0x34, 0x56));
  SetPixel(dst.dc(), 0, 0, RGB(0xFF, 0xFF, 0x00));
  SetPixel(dst.dc(), 1, 0, RGB(0x0F, 0xF0, 0xAA));
  BitBlt(dst.dc(), 0, 0, 2, 1, src.dc(), 0, 0, SRCINVERT);
  EXPECT_EQ(GetPixel(dst.dc(), 0, 0), RGB(0x0F, 0xF0, 0x55));
  EXPECT_EQ(GetPixel(dst.dc(), 1, 0), RGB(0x1D, 0xC4, 0xFC));
  BitBlt(dst.dc(), 0, 0, 2, 1, src.dc(), 0, 0, SRCAND);
  EXPECT_EQ(GetPixel(dst.dc(), 0, 0), RGB(0x00, 0x00, 0x55));
}

TEST_F(GdiBlit, colour_to_monochrome_makes_the_source_background_white) {
  Canvas colour(4, 1), mono(4, 1, 1);
  SetPixel(colour.dc(), 0, 0, kRed);
  SetPixel(colour.dc(), 1, 0, kGreen);
  SetPixel(colour.dc(), 2, 0, kWhite);
  SetPixel(colour.dc(), 3, 0, kRed);
  SetBkColor(colour.dc(), kRed);
  BitBlt(mono.dc(), 0, 0, 4, 1, colour.dc(), 0, 0, SRCCOPY);
  EXPECT_PICTURE(mono.dc(), 0, 0, BasicLegend(), "XKKX");
}

TEST_F(GdiBlit, monochrome_to_colour_uses_destination_text_and_background) {
  Canvas mono(4, 1, 1), colour(4, 1);
  SetPixel(mono.dc(), 1, 0, kWhite);
  SetPixel(mono.dc(), 2, 0, kWhite);
  SetTextColor(colour.dc(), kBlue);  // 0 bits
  SetBkColor(colour.dc(), kGreen);   // 1 bits
  BitBlt(colour.dc(), 0, 0, 4, 1, mono.dc(), 0, 0, SRCCOPY);
  EXPECT_PICTURE(colour.dc(), 0, 0, BasicLegend(), "BGGB");
}

TEST_F(GdiBlit, overlapping_copy_within_one_bitmap_reads_the_old_pixels) {
  Canvas c(5, 1);
  c.fill(kBlack);
  SetPixel(c.dc(), 0, 0, kRed);
  SetPixel(c.dc(), 1, 0, kGreen);
  SetPixel(c.dc(), 2, 0, kBlue);
  BitBlt(c.dc(), 1, 0, 4, 1, c.dc(), 0, 0, SRCCOPY);
  EXPECT_PICTURE(c.dc(), 0, 0, BasicLegend(), "RRGBK");
}

// Bands as wide as their bitmaps: copied from other rows of another bitmap, filled, and
// scrolled up within one bitmap; the rows around each band keep their pixels.
TEST_F(GdiBlit, whole_row_bands_move_only_their_rows) {
  Canvas src(4, 5), dst(4, 6);
  const COLORREF rows[] = {kRed, kGreen, kBlue, kBlack, kRed};
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 4; ++x) SetPixel(src.dc(), x, y, rows[y]);
  dst.fill(kWhite);
  BitBlt(dst.dc(), 0, 1, 4, 2, src.dc(), 0, 2, SRCCOPY);
  HBRUSH green = CreateSolidBrush(kGreen);
  HGDIOBJ old = SelectObject(dst.dc(), green);
  PatBlt(dst.dc(), 0, 4, 4, 1, PATCOPY);
  EXPECT_PICTURE(dst.dc(), 0, 0, BasicLegend(), "XXXX", "BBBB", "KKKK", "XXXX", "GGGG", "XXXX");
  BitBlt(dst.dc(), 0, 0, 4, 3, dst.dc(), 0, 1, SRCCOPY);
  EXPECT_PICTURE(dst.dc(), 0, 0, BasicLegend(), "BBBB", "KKKK", "XXXX", "XXXX", "GGGG", "XXXX");
  SelectObject(dst.dc(), old);
  DeleteObject(green);
}

// A negative extent reaches back from the given points, on the destination and the source
// alike, and mirrors nothing: the pixels at and before each point are copied in order.
TEST_F(GdiBlit, negative_extents_reach_back_from_both_points) {
  Canvas src(4, 1), c(6, 2);
  c.fill(kWhite);
  SetPixel(src.dc(), 0, 0, kRed);
  SetPixel(src.dc(), 1, 0, kGreen);
  SetPixel(src.dc(), 2, 0, kBlue);
  SetPixel(src.dc(), 3, 0, kBlack);
  BitBlt(c.dc(), 4, 0, -3, 1, src.dc(), 3, 0, SRCCOPY);   // source 1 to 3 onto 2 to 4
  BitBlt(c.dc(), 1, 1, -3, -1, src.dc(), 0, 0, SRCCOPY);  // only source 0 lies inside
  EXPECT_PICTURE(c.dc(), 0, 0, BasicLegend(), "XXGBKX", "XRXXXX");
}

TEST_F(GdiBlit, pattern_blits_and_fills) {
  Canvas c(6, 3);
  c.fill(kWhite);
  HBRUSH red = CreateSolidBrush(kRed);
  HGDIOBJ old = SelectObject(c.dc(), red);
  PatBlt(c.dc(), 1, 0, 2, 2, PATCOPY);
  // Negative extents reach back from the given point, which is filled itself: (4, 1) and (4, 2).
  PatBlt(c.dc(), 4, 2, -1, -2, BLACKNESS);
  RECT blue{3, 2, 6, 3};
  FillRect(c.dc(), &blue, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  RECT inv{0, 2, 2, 3};
  InvertRect(c.dc(), &inv);
  EXPECT_PICTURE(c.dc(), 0, 0, BasicLegend(),
                 "XRRXXX",
                 "XRRXKX",
                 "KKXKKK");
  EXPECT_FALSE(PatBlt(c.dc(), 0, 0, 1, 1, SRCCOPY));  // needs a source
  SelectObject(c.dc(), old);
  DeleteObject(red);
}

TEST_F(GdiBlit, hatch_background_follows_background_mode) {
  Canvas c(8, 8);
  c.fill(kGreen);
  HBRUSH hatch = CreateHatchBrush(HS_HORIZONTAL, kRed);
  SetBkColor(c.dc(), kBlue);
  RECT top{0, 0, 8, 4}, bottom{0, 4, 8, 8};
  FillRect(c.dc(), &top, hatch);
  SetBkMode(c.dc(), TRANSPARENT);
  FillRect(c.dc(), &bottom, hatch);
  EXPECT_PICTURE(c.dc(), 0, 0, BasicLegend(),
                 "BBBBBBBB", "BBBBBBBB", "BBBBBBBB", "RRRRRRRR",
                 "GGGGGGGG", "GGGGGGGG", "GGGGGGGG", "GGGGGGGG");
  DeleteObject(hatch);
}

TEST_F(GdiBlit, focus_rectangle_inverts_alternate_pixels_and_undoes_itself) {
  Canvas c(6, 4);
  c.fill(kWhite);
  RECT r{0, 0, 6, 4};
  DrawFocusRect(c.dc(), &r);
  // Dots on the checkerboard squares of the top right corner.
  EXPECT_PICTURE(c.dc(), 0, 0, BasicLegend(),
                 "XKXKXK",
                 "KXXXXX",
                 "XXXXXK",
                 "KXKXKX");
  DrawFocusRect(c.dc(), &r);
  EXPECT_PICTURE(c.dc(), 0, 0, BasicLegend(), "XXXXXX", "XXXXXX", "XXXXXX", "XXXXXX");
}

TEST_F(GdiBlit, brushes_on_monochrome_take_the_nearer_of_black_and_white) {
  Canvas mono(4, 2, 1);
  HBRUSH light = CreateSolidBrush(RGB(200, 180, 160)), dark = CreateSolidBrush(RGB(100, 90, 80));
  RECT left{0, 0, 2, 2}, right{2, 0, 4, 2};
  FillRect(mono.dc(), &left, light);
  FillRect(mono.dc(), &right, dark);
  EXPECT_PICTURE(mono.dc(), 0, 0, BasicLegend(), "XXKK", "XXKK");
  // A monochrome pattern on a monochrome target keeps its bits whatever the DC colours.
  const BYTE checker[] = {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};
  HBITMAP tile = CreateBitmap(8, 8, 1, 1, checker);
  HBRUSH pattern = CreatePatternBrush(tile);
  DeleteObject(tile);  // the brush keeps its own copy
  SetTextColor(mono.dc(), kRed);
  SetBkColor(mono.dc(), kBlue);
  RECT all{0, 0, 4, 2};
  FillRect(mono.dc(), &all, pattern);
  EXPECT_PICTURE(mono.dc(), 0, 0, BasicLegend(), "XKXK", "KXKX");
  // On a colour target its 0 bits take the text colour and its 1 bits the background.
  Canvas colour(4, 1);
  SetTextColor(colour.dc(), kRed);
  SetBkColor(colour.dc(), kBlue);
  FillRect(colour.dc(), &all, pattern);
  EXPECT_PICTURE(colour.dc(), 0, 0, BasicLegend(), "BRBR");
  for (HBRUSH b : {light, dark, pattern}) DeleteObject(b);
}

TEST_F(GdiBlit, fill_rect_takes_system_colour_indexes_and_frame_rect_one_pixel) {
  hvtest::UseDistinctScheme();
  Canvas c(5, 4);
  RECT all{0, 0, 5, 4}, inner{1, 1, 4, 3};
  FillRect(c.dc(), &all, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
  FrameRect(c.dc(), &inner, reinterpret_cast<HBRUSH>(COLOR_BTNSHADOW + 1));
  EXPECT_PICTURE(c.dc(), 0, 0, hvtest::SchemeLegend(),
                 "WWWWW",
                 "WSSSW",
                 "WSSSW",
                 "WWWWW");
}

TEST_F(GdiBlit, a_bitmap_lives_in_one_dc_at_a_time) {
  expectedMisuse = 2;
  HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, nullptr);
  HDC first = CreateCompatibleDC(nullptr), second = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(first, bitmap);
  EXPECT_NE(old, nullptr);
  EXPECT_EQ(SelectObject(second, bitmap), nullptr);  // misuse: selected elsewhere
  EXPECT_FALSE(DeleteObject(bitmap));                // misuse: still selected
  EXPECT_EQ(GetCurrentObject(first, OBJ_BITMAP), bitmap);
  DeleteDC(first);  // deleting the DC lets the bitmap go
  EXPECT_NE(SelectObject(second, bitmap), nullptr);
  SelectObject(second, old);
  EXPECT_TRUE(DeleteObject(bitmap));
  DeleteDC(second);
}

// The conversions run eight pixels at a time inside a row; every start bit and width must give
// what the pixel-by-pixel rule gives, and leave the pixels around the rectangle alone.
TEST_F(GdiBlit, conversions_hold_at_every_bit_offset_and_width) {
  Canvas colour(40, 1), mono(40, 1, 1), back(40, 1);
  for (int x = 0; x < 40; ++x) SetPixel(colour.dc(), x, 0, (x * 7) % 3 ? kRed : kGreen);
  SetBkColor(colour.dc(), kGreen);
  SetTextColor(back.dc(), kBlue);
  SetBkColor(back.dc(), kWhite);
  std::string failures;
  for (int offset = 0; offset < 10; ++offset)
    for (int width = 1; width <= 24; ++width) {
      mono.fill(kBlack);
      back.fill(kBlack);
      BitBlt(mono.dc(), offset, 0, width, 1, colour.dc(), offset + 3, 0, SRCCOPY);
      BitBlt(back.dc(), offset + 1, 0, width, 1, mono.dc(), offset, 0, SRCCOPY);
      for (int x = 0; x < 40; ++x) {
        bool inside = x >= offset && x < offset + width;
        bool key = inside && GetPixel(colour.dc(), x + 3, 0) == kGreen;
        COLORREF wantMono = key ? kWhite : kBlack;
        bool insideBack = x >= offset + 1 && x < offset + 1 + width;
        COLORREF wantBack = !insideBack ? kBlack : GetPixel(mono.dc(), x - 1, 0) == kWhite ? kWhite
                                                                                           : kBlue;
        if (GetPixel(mono.dc(), x, 0) != wantMono || GetPixel(back.dc(), x, 0) != wantBack)
          failures += " " + std::to_string(offset) + "/" + std::to_string(width) + "@" + std::to_string(x);
      }
    }
  EXPECT_EQ(failures, "") << "offset/width@pixel that differ";
}

}  // namespace
