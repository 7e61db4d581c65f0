// What the bitmap toolkit's tests share: a desktop in the distinct scheme, a legend with the
// colours the pictures are drawn in, screen-format and monochrome bitmaps made from maps, and
// bitmap resources (DIB data in several depths) fed to a module of their own.
#pragma once

#include <hvctrl32.h>

#include "desktop_test.h"
#include "picture.h"
#include "scheme.h"

#include <vector>

namespace bmtest {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kKey = RGB(128, 0, 128);

// The scheme's letters (F face, H highlight, S shadow, K black, X white, ...) and r red,
// g green, b blue, p the key colour.
hvtest::Legend Colours();

// A bitmap compatible with the screen, painted from the map.
HBITMAP MakeScreenBitmap(const hvtest::Picture& map, const hvtest::Legend& legend = Colours());
// A one-bit bitmap: 'X' white (bit 1), 'K' black (bit 0).
HBITMAP MakeMonoBitmap(const hvtest::Picture& map);

// The raw bits of a bitmap, for checking that nothing changed at all.
std::vector<BYTE> Bits(HBITMAP bitmap);

// Packed DIB data as a bitmap resource holds it: BITMAPINFOHEADER, a full colour table for 1,
// 4 and 8 bits per pixel (the map's colours in the order of first appearance), and bottom-up
// rows padded to four bytes.
std::vector<BYTE> MakeDib(const hvtest::Picture& map, int bitsPerPixel,
                          const hvtest::Legend& legend = Colours());

// Uses up a pending injected fault of `kind` with a call of that kind.
void DrainFault(UINT kind);

class BitmapTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Adds a bitmap resource of the given depth to `module`.
  void AddBitmap(LPCSTR name, const hvtest::Picture& map, int bitsPerPixel);

  HINSTANCE module = nullptr;
};

}  // namespace bmtest
