// CopyBitmap: a new bitmap of the same description and bits, copied in one read and one
// write through a single movable block.
#include <windows.h>

#include "bitmap/bitmap.h"

extern "C" HBITMAP WINAPI CopyBitmap(HBITMAP hbmSource)
{
    BITMAP bm;
    if (hbmSource == NULL || GetObjectA(hbmSource, sizeof(bm), &bm) != sizeof(bm))
        return NULL;

    LONG cbBits = bm.bmWidthBytes * bm.bmHeight;
    HGLOBAL hBits = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (SIZE_T)cbBits);
    if (hBits == NULL)
        return NULL;

    // The copy takes its bits from the block below, never from whatever the description's
    // bits pointer may point at.
    bm.bmBits = NULL;
    HBITMAP hbmCopy = CreateBitmapIndirect(&bm);
    if (hbmCopy == NULL) {
        GlobalFree(hBits);
        return NULL;
    }

    void *pBits = GlobalLock(hBits);
    if (pBits == NULL) {
        DeleteObject(hbmCopy);
        GlobalFree(hBits);
        return NULL;
    }
    GetBitmapBits(hbmSource, cbBits, pBits);
    SetBitmapBits(hbmCopy, (DWORD)cbBits, pBits);
    GlobalUnlock(hBits);
    GlobalFree(hBits);
    return hbmCopy;
}
