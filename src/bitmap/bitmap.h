// Shared pieces of the bitmap toolkit: the raster operations its masks are built and applied
// with, and the helpers that recolour through one-bit masks.
#ifndef HVCTRL32_BITMAP_H
#define HVCTRL32_BITMAP_H

#include <windows.h>

#include "hvctrl32.h"

// With a one-bit source drawn into a colour context whose background is white and text colour
// black, ROP_MASKBRUSH paints the brush where the mask is 1 and keeps the destination where it
// is 0; ROP_MASKKEEP does the reverse (keeps where 1, paints where 0).
#define ROP_MASKBRUSH 0x00E20746
#define ROP_MASKKEEP  0x00B8074A

// A bitmap of one plane and one bit per pixel; colour masks cannot be taken from it, since a
// transfer from it into a mask copies its bits without comparing colours.
BOOL BitmapIsMonochrome(const BITMAP *pbm);

// A one-bit bitmap of the given size with no initial bits.
HBITMAP BitmapCreateMask(int cx, int cy);

// Sets the mask selected into hdcMask to 1 where the image selected into hdcImage has the
// colour crKey and to 0 elsewhere. Leaves crKey as hdcImage's background colour.
void BitmapTakeMask(HDC hdcImage, HDC hdcMask, int cx, int cy, COLORREF crKey);

// Paints hbrPaint into the image selected into hdcImage wherever the mask selected into
// hdcMask is 1. Leaves hdcImage's background colour white and its text colour black.
void BitmapPaintMask(HDC hdcImage, HDC hdcMask, int cx, int cy, HBRUSH hbrPaint);

#endif
