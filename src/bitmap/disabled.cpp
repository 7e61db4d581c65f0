// Inactive looks of a colour picture in the 3-D colours: the dimmed image (five colours by
// brightness, pixel by pixel, for small images) and the embossed image of a disabled control
// (one-bit masks and whole-image transfers). Both take the picture's background from its
// top-left pixel and leave the source as it was.
#include <windows.h>

#include "bitmap/bitmap.h"

// Brightness bands of the dimmed image, on the sum of the red, green and blue parts.
#define DIM_WHITE_FROM     554
#define DIM_HIGHLIGHT_FROM 232
#define DIM_SHADOW_FROM    58

static COLORREF DimColor(COLORREF cr, COLORREF crKey)
{
    if (cr == crKey)
        return GetSysColor(COLOR_BTNFACE);
    int sum = GetRValue(cr) + GetGValue(cr) + GetBValue(cr);
    if (sum >= DIM_WHITE_FROM)
        return RGB(255, 255, 255);
    if (sum >= DIM_HIGHLIGHT_FROM)
        return GetSysColor(COLOR_BTNHIGHLIGHT);
    if (sum >= DIM_SHADOW_FROM)
        return GetSysColor(COLOR_BTNSHADOW);
    return RGB(0, 0, 0);
}

extern "C" void WINAPI DimBitmap(HBITMAP hbmSource, HBITMAP *phbmResult)
{
    if (hbmSource == NULL || phbmResult == NULL)
        return;

    // Every way out below stores a handle: the dimmed image, or null when there is none.
    *phbmResult = NULL;
    BITMAP bm;
    if (GetObjectA(hbmSource, sizeof(bm), &bm) != sizeof(bm))
        return;
    HDC hdcSource = CreateCompatibleDC(NULL);
    HDC hdcResult = CreateCompatibleDC(NULL);
    HBITMAP hbmOldSource = NULL;
    if (hdcSource != NULL && hdcResult != NULL)
        hbmOldSource = (HBITMAP)SelectObject(hdcSource, hbmSource);
    if (hbmOldSource != NULL) {
        BYTE planes = (BYTE)GetDeviceCaps(hdcSource, PLANES);
        BYTE bitsPixel = (BYTE)GetDeviceCaps(hdcSource, BITSPIXEL);
        HBITMAP hbmResult = CreateBitmap(bm.bmWidth, bm.bmHeight, planes, bitsPixel, NULL);
        HBITMAP hbmOldResult = NULL;
        if (hbmResult != NULL)
            hbmOldResult = (HBITMAP)SelectObject(hdcResult, hbmResult);
        if (hbmOldResult != NULL) {
            COLORREF crKey = GetPixel(hdcSource, 0, 0);
            for (int x = 0; x < bm.bmWidth; x++) {
                for (int y = 0; y < bm.bmHeight; y++)
                    SetPixelV(hdcResult, x, y, DimColor(GetPixel(hdcSource, x, y), crKey));
            }
            // Each context gets its own previous bitmap back: one bitmap cannot be selected
            // into two contexts.
            SelectObject(hdcResult, hbmOldResult);
            *phbmResult = hbmResult;
        } else if (hbmResult != NULL) {
            DeleteObject(hbmResult);
        }
        SelectObject(hdcSource, hbmOldSource);
    }
    if (hdcSource != NULL)
        DeleteDC(hdcSource);
    if (hdcResult != NULL)
        DeleteDC(hdcResult);
}

// The transfers that turn the source into masks of its background (1) and shape (0). A
// colour source is compared with its background colour on the way into a mask; a monochrome
// one is copied bit for bit, so when its background is black its bits must be inverted.
typedef struct DisabledRops {
    DWORD copy;   // mask = background
    DWORD keep;   // mask = mask AND background
    DWORD merge;  // mask = mask OR shape
} DisabledRops;

// destination = destination AND NOT source
#define ROP_DSNA 0x00220326

static const DisabledRops g_ropsBackgroundOne = { SRCCOPY, SRCAND, MERGEPAINT };
static const DisabledRops g_ropsBackgroundZero = { NOTSRCCOPY, ROP_DSNA, SRCPAINT };

// What the embossed image needs: the two contexts, the two masks, the result and its three
// brushes, all had before drawing so that a failure gives no image rather than a wrong one.
typedef struct DisabledTools {
    HDC hdcMask;
    HDC hdcImage;
    HBITMAP hbmMask1;
    HBITMAP hbmMask2;
    HBITMAP hbmResult;
    HBRUSH hbrFace;
    HBRUSH hbrShadow;
    HBRUSH hbrHighlight;
} DisabledTools;

static BOOL DisabledCreateTools(DisabledTools *pTools, HDC hdcScreen, int cx, int cy)
{
    pTools->hbmMask1 = BitmapCreateMask(cx, cy);
    pTools->hbmMask2 = BitmapCreateMask(cx, cy);
    pTools->hbmResult = CreateCompatibleBitmap(hdcScreen, cx, cy);
    pTools->hbrFace = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    pTools->hbrShadow = CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
    pTools->hbrHighlight = CreateSolidBrush(GetSysColor(COLOR_BTNHIGHLIGHT));
    return pTools->hbmMask1 != NULL && pTools->hbmMask2 != NULL && pTools->hbmResult != NULL &&
           pTools->hbrFace != NULL && pTools->hbrShadow != NULL && pTools->hbrHighlight != NULL;
}

// Frees the tools; the result too unless it is being returned.
static void DisabledDeleteTools(DisabledTools *pTools, BOOL fKeepResult)
{
    HGDIOBJ objects[] = { pTools->hbrFace,      pTools->hbrShadow,
                          pTools->hbrHighlight, pTools->hbmMask1,
                          pTools->hbmMask2,     fKeepResult ? NULL : pTools->hbmResult };
    for (UINT i = 0; i < sizeof(objects) / sizeof(objects[0]); i++) {
        if (objects[i] != NULL)
            DeleteObject(objects[i]);
    }
    if (pTools->hdcMask != NULL)
        DeleteDC(pTools->hdcMask);
    if (pTools->hdcImage != NULL)
        DeleteDC(pTools->hdcImage);
}

// Draws the embossed image into the result, the source being selected into the image context
// with its background colour as that context's background colour. Below, "shape" is where a
// pixel differs from the background; positions outside the picture are background.
static void DisabledDraw(const DisabledTools *pTools, const DisabledRops *pRops, int cx, int cy)
{
    HDC hdcMask = pTools->hdcMask;
    HDC hdcImage = pTools->hdcImage;

    // Mask 1 is 0 where the shape is at (x, y) or at (x + 1, y + 1): the shadow.
    HBITMAP hbmOldMask = (HBITMAP)SelectObject(hdcMask, pTools->hbmMask1);
    PatBlt(hdcMask, 0, 0, cx, cy, WHITENESS);
    BitBlt(hdcMask, 0, 0, cx - 1, cy - 1, hdcImage, 1, 1, pRops->copy);
    BitBlt(hdcMask, 0, 0, cx, cy, hdcImage, 0, 0, pRops->keep);

    // Mask 2 is 0 where the shape is at (x, y) but not at (x + 1, y + 1): the highlight.
    SelectObject(hdcMask, pTools->hbmMask2);
    BitBlt(hdcMask, 0, 0, cx, cy, hdcImage, 0, 0, pRops->copy);
    BitBlt(hdcMask, 0, 0, cx - 1, cy - 1, hdcImage, 1, 1, pRops->merge);

    SelectObject(hdcImage, pTools->hbmResult);
    HBRUSH hbrOld = (HBRUSH)SelectObject(hdcImage, pTools->hbrFace);
    PatBlt(hdcImage, 0, 0, cx, cy, PATCOPY);
    SetBkColor(hdcImage, RGB(255, 255, 255));
    SetTextColor(hdcImage, RGB(0, 0, 0));
    SelectObject(hdcImage, pTools->hbrShadow);
    SelectObject(hdcMask, pTools->hbmMask1);
    BitBlt(hdcImage, 0, 0, cx, cy, hdcMask, 0, 0, ROP_MASKKEEP);
    SelectObject(hdcImage, pTools->hbrHighlight);
    SelectObject(hdcMask, pTools->hbmMask2);
    BitBlt(hdcImage, 0, 0, cx, cy, hdcMask, 0, 0, ROP_MASKKEEP);
    SelectObject(hdcImage, hbrOld);
    SelectObject(hdcMask, hbmOldMask);
}

extern "C" HBITMAP __cdecl CreateDisabledBitmap(HBITMAP hbmSource)
{
    BITMAP bm;
    if (hbmSource == NULL || GetObjectA(hbmSource, sizeof(bm), &bm) != sizeof(bm))
        return NULL;
    HDC hdcScreen = GetDC(NULL);
    if (hdcScreen == NULL)
        return NULL;

    DisabledTools tools = {};
    tools.hdcMask = CreateCompatibleDC(hdcScreen);
    tools.hdcImage = CreateCompatibleDC(hdcScreen);
    BOOL fDone = FALSE;
    if (tools.hdcMask != NULL && tools.hdcImage != NULL &&
        DisabledCreateTools(&tools, hdcScreen, bm.bmWidth, bm.bmHeight)) {
        HBITMAP hbmOld = (HBITMAP)SelectObject(tools.hdcImage, hbmSource);
        if (hbmOld != NULL) {
            COLORREF crBackground = GetPixel(tools.hdcImage, 0, 0);
            SetBkColor(tools.hdcImage, crBackground);
            const DisabledRops *pRops = &g_ropsBackgroundOne;
            if (BitmapIsMonochrome(&bm) && crBackground == RGB(0, 0, 0))
                pRops = &g_ropsBackgroundZero;
            DisabledDraw(&tools, pRops, bm.bmWidth, bm.bmHeight);
            SelectObject(tools.hdcImage, hbmOld);
            fDone = TRUE;
        }
    }
    DisabledDeleteTools(&tools, fDone);
    ReleaseDC(NULL, hdcScreen);
    return fDone ? tools.hbmResult : NULL;
}
