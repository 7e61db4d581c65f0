// Recolouring in place: replacing one colour, exchanging two, and loading a transparent
// picture whose key colour is exchanged for a background colour. Every recolouring is done
// with whole-image transfers through one-bit masks, never pixel by pixel.
#include <windows.h>

#include "bitmap/bitmap.h"

extern "C" void WINAPI ChangeBitmapColorDC(HDC hdcTarget, LPBITMAP pbm, COLORREF crOld,
                                           COLORREF crNew)
{
    if (hdcTarget == NULL || pbm == NULL || BitmapIsMonochrome(pbm))
        return;

    int cx = pbm->bmWidth;
    int cy = pbm->bmHeight;
    HBITMAP hbmMask = BitmapCreateMask(cx, cy);
    HDC hdcMask = CreateCompatibleDC(hdcTarget);
    // Without its brush the masked transfer would paint whatever brush the target holds, so a
    // brush that cannot be made leaves the image as it is, like a missing mask or context.
    HBRUSH hbrNew = CreateSolidBrush(crNew);
    if (hbmMask != NULL && hdcMask != NULL && hbrNew != NULL) {
        HBITMAP hbmOld = (HBITMAP)SelectObject(hdcMask, hbmMask);
        BitmapTakeMask(hdcTarget, hdcMask, cx, cy, crOld);
        BitmapPaintMask(hdcTarget, hdcMask, cx, cy, hbrNew);
        SelectObject(hdcMask, hbmOld);
    }
    if (hbrNew != NULL)
        DeleteObject(hbrNew);
    if (hdcMask != NULL)
        DeleteDC(hdcMask);
    if (hbmMask != NULL)
        DeleteObject(hbmMask);
}

extern "C" BOOL WINAPI ChangeBitmapColor(HBITMAP hbm, COLORREF crOld, COLORREF crNew, HPALETTE hpal)
{
    HDC hdcScreen = GetDC(NULL);
    if (hdcScreen == NULL)
        return FALSE;

    // The result only tells whether the screen could be had; a context or bitmap that cannot
    // be used leaves the image unchanged without saying so.
    HDC hdcImage = CreateCompatibleDC(hdcScreen);
    if (hdcImage != NULL) {
        BITMAP bm;
        HBITMAP hbmOld = NULL;
        if (hbm != NULL && GetObjectA(hbm, sizeof(bm), &bm) == sizeof(bm))
            hbmOld = (HBITMAP)SelectObject(hdcImage, hbm);
        if (hbmOld != NULL) {
            HPALETTE hpalOld = NULL;
            if (hpal != NULL) {
                hpalOld = SelectPalette(hdcImage, hpal, FALSE);
                RealizePalette(hdcImage);
            }
            ChangeBitmapColorDC(hdcImage, &bm, crOld, crNew);
            if (hpalOld != NULL)
                SelectPalette(hdcImage, hpalOld, FALSE);
            SelectObject(hdcImage, hbmOld);
        }
        DeleteDC(hdcImage);
    }
    ReleaseDC(NULL, hdcScreen);
    return TRUE;
}

// What an exchange needs besides the image: both masks, their contexts and both brushes.
// All of them are had before the image is touched, so the exchange is done whole or not at
// all; half of it would leave both colours the same.
typedef struct SwapTools {
    HDC hdcMaskA;
    HDC hdcMaskB;
    HBITMAP hbmMaskA;
    HBITMAP hbmMaskB;
    HBITMAP hbmOldA;
    HBITMAP hbmOldB;
    HBRUSH hbrA;
    HBRUSH hbrB;
} SwapTools;

static BOOL SwapCreateTools(SwapTools *pTools, HDC hdcScreen, int cx, int cy, COLORREF crA,
                            COLORREF crB)
{
    pTools->hdcMaskA = CreateCompatibleDC(hdcScreen);
    pTools->hdcMaskB = CreateCompatibleDC(hdcScreen);
    pTools->hbmMaskA = BitmapCreateMask(cx, cy);
    pTools->hbmMaskB = BitmapCreateMask(cx, cy);
    pTools->hbrA = CreateSolidBrush(crA);
    pTools->hbrB = CreateSolidBrush(crB);
    if (pTools->hdcMaskA == NULL || pTools->hdcMaskB == NULL || pTools->hbmMaskA == NULL ||
        pTools->hbmMaskB == NULL || pTools->hbrA == NULL || pTools->hbrB == NULL)
        return FALSE;
    pTools->hbmOldA = (HBITMAP)SelectObject(pTools->hdcMaskA, pTools->hbmMaskA);
    pTools->hbmOldB = (HBITMAP)SelectObject(pTools->hdcMaskB, pTools->hbmMaskB);
    return TRUE;
}

static void SwapDeleteTools(SwapTools *pTools)
{
    if (pTools->hbmOldA != NULL)
        SelectObject(pTools->hdcMaskA, pTools->hbmOldA);
    if (pTools->hbmOldB != NULL)
        SelectObject(pTools->hdcMaskB, pTools->hbmOldB);
    if (pTools->hbrA != NULL)
        DeleteObject(pTools->hbrA);
    if (pTools->hbrB != NULL)
        DeleteObject(pTools->hbrB);
    if (pTools->hbmMaskA != NULL)
        DeleteObject(pTools->hbmMaskA);
    if (pTools->hbmMaskB != NULL)
        DeleteObject(pTools->hbmMaskB);
    if (pTools->hdcMaskA != NULL)
        DeleteDC(pTools->hdcMaskA);
    if (pTools->hdcMaskB != NULL)
        DeleteDC(pTools->hdcMaskB);
}

extern "C" BOOL WINAPI SwapBitmapColors(HBITMAP hbm, COLORREF crA, COLORREF crB, HPALETTE hpal)
{
    BITMAP bm;
    if (hbm == NULL || GetObjectA(hbm, sizeof(bm), &bm) != sizeof(bm))
        return FALSE;
    // A transfer from a monochrome image into a mask copies bits instead of comparing
    // colours, so the masks would not say where A and B are; such images are left alone.
    if (BitmapIsMonochrome(&bm))
        return TRUE;

    HDC hdcScreen = GetDC(NULL);
    if (hdcScreen == NULL)
        return FALSE;
    BOOL fDone = FALSE;
    HDC hdcImage = CreateCompatibleDC(hdcScreen);
    SwapTools tools = {};
    if (hdcImage != NULL && SwapCreateTools(&tools, hdcScreen, bm.bmWidth, bm.bmHeight, crA, crB)) {
        HBITMAP hbmOld = (HBITMAP)SelectObject(hdcImage, hbm);
        if (hbmOld != NULL) {
            HPALETTE hpalOld = NULL;
            if (hpal != NULL) {
                hpalOld = SelectPalette(hdcImage, hpal, FALSE);
                RealizePalette(hdcImage);
            }
            // Both masks come from the unchanged image, so no pixel is changed twice.
            BitmapTakeMask(hdcImage, tools.hdcMaskA, bm.bmWidth, bm.bmHeight, crA);
            BitmapTakeMask(hdcImage, tools.hdcMaskB, bm.bmWidth, bm.bmHeight, crB);
            BitmapPaintMask(hdcImage, tools.hdcMaskA, bm.bmWidth, bm.bmHeight, tools.hbrB);
            BitmapPaintMask(hdcImage, tools.hdcMaskB, bm.bmWidth, bm.bmHeight, tools.hbrA);
            if (hpalOld != NULL)
                SelectPalette(hdcImage, hpalOld, FALSE);
            SelectObject(hdcImage, hbmOld);
            fDone = TRUE;
        }
    }
    SwapDeleteTools(&tools);
    if (hdcImage != NULL)
        DeleteDC(hdcImage);
    ReleaseDC(NULL, hdcScreen);
    return fDone;
}

extern "C" HBITMAP __cdecl LoadTransparentBitmap(HINSTANCE hInstance, LPCSTR lpszName,
                                                 COLORREF crBackground)
{
    HBITMAP hbm = LoadBitmapA(hInstance, lpszName);
    if (hbm == NULL)
        return NULL;
    // A picture still showing its key colour is not what the caller asked for; without the
    // exchange there is no picture to give.
    if (!SwapBitmapColors(hbm, HV_TRANSPARENT_KEY, crBackground,
                          (HPALETTE)GetStockObject(DEFAULT_PALETTE))) {
        DeleteObject(hbm);
        return NULL;
    }
    return hbm;
}
