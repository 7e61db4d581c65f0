// One-bit masks: taken from a colour image by the colour-to-monochrome rule of a block
// transfer (a pixel of the source context's background colour becomes 1, any other 0) and
// painted back through a brush, two whole-image transfers whatever the size.
#include <windows.h>

#include "bitmap/bitmap.h"

BOOL BitmapIsMonochrome(const BITMAP *pbm)
{
    return pbm->bmPlanes == 1 && pbm->bmBitsPixel == 1;
}

HBITMAP BitmapCreateMask(int cx, int cy)
{
    return CreateBitmap(cx, cy, 1, 1, NULL);
}

void BitmapTakeMask(HDC hdcImage, HDC hdcMask, int cx, int cy, COLORREF crKey)
{
    SetBkColor(hdcImage, crKey);
    BitBlt(hdcMask, 0, 0, cx, cy, hdcImage, 0, 0, SRCCOPY);
}

void BitmapPaintMask(HDC hdcImage, HDC hdcMask, int cx, int cy, HBRUSH hbrPaint)
{
    // White background and black text make mask bit 1 all ones and bit 0 all zeros on the
    // way into the colour image, which is what the masked-brush operation selects with.
    HBRUSH hbrOld = (HBRUSH)SelectObject(hdcImage, hbrPaint);
    SetBkColor(hdcImage, RGB(255, 255, 255));
    SetTextColor(hdcImage, RGB(0, 0, 0));
    BitBlt(hdcImage, 0, 0, cx, cy, hdcMask, 0, 0, ROP_MASKBRUSH);
    SelectObject(hdcImage, hbrOld);
}
