// Device-dependent bitmaps: creation and their bits.
#include "core/diagnostics.h"
#include "gdi/ddb_format.h"
#include "gdi/state.h"

using namespace standin;
using namespace standin::gdi;

namespace {

// The depths a device bitmap can have; others round up to the next of these.
int NormalizedDepth(long long bits) {
  if (bits == 1) return 1;
  if (bits >= 2 && bits <= 4) return 4;
  if (bits >= 5 && bits <= 8) return 8;
  if (bits >= 9 && bits <= 16) return 16;
  if (bits >= 17 && bits <= 24) return 24;
  if (bits >= 25 && bits <= 32) return 32;
  // Zero bits, or more than 32, have no depth to round up to; CreateBitmap turns this 0 into a
  // null handle.
  return 0;
}

}  // namespace

namespace standin::gdi {

// The zero test comes first, so 0 by -5 yields the default bitmap while 3 by -5 yields null. The
// surface is made before the object is added, so a failed allocation leaves nothing behind in the
// object table.
HBITMAP NewBitmap(int width, int height, int depth) {
  if (width == 0 || height == 0) return DefaultBitmap();
  BitmapObject b;
  if (width < 0 || height < 0 || !MakeSurface(width, height, depth, &b.surface)) return nullptr;
  GdiObject o;
  o.data = std::move(b);
  return static_cast<HBITMAP>(AddObject(std::move(o)));
}

}  // namespace standin::gdi

extern "C" {

HBITMAP WINAPI CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount,
                            const VOID* lpBits) {
  // Planes and bits count together: 4 planes of 1 bit make depth 4, 3 planes of 8 bits make 24.
  // The product is taken in 64 bits because 0x80000001 planes of 2 bits would wrap to 2 in 32 bits
  // and pass as a valid depth.
  int depth = NormalizedDepth(static_cast<long long>(nPlanes) * nBitCount);
  if (!depth) return nullptr;
  HBITMAP h = NewBitmap(nWidth, nHeight, depth);
  // Requests with a zero dimension share the default bitmap, so its bits are left alone. For a new
  // bitmap lpBits must hold DdbSize bytes, the only length passed on.
  if (h && lpBits && h != DefaultBitmap()) {
    Surface& s = Find<BitmapObject>(h)->surface;
    WriteDdb(s, static_cast<const std::uint8_t*>(lpBits), DdbSize(s));
  }
  return h;
}

HBITMAP WINAPI CreateBitmapIndirect(const BITMAP* pbm) {
  if (!pbm) return nullptr;
  return CreateBitmap(pbm->bmWidth, pbm->bmHeight, pbm->bmPlanes, pbm->bmBitsPixel, pbm->bmBits);
}

HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy) {
  int depth = 32;
  if (hdc) {
    Dc* dc = FindDc(hdc, "CreateCompatibleBitmap");
    if (!dc) return nullptr;
    // A memory DC makes bitmaps like the one selected into it: monochrome at first.
    if (dc->kind == DcKind::Memory)
      if (const BitmapObject* b = Find<BitmapObject>(dc->state.bitmap))
        depth = b->surface.nominalBits;
  }
  return NewBitmap(cx, cy, depth);
}

HBITMAP WINAPI CreateDiscardableBitmap(HDC hdc, int cx, int cy) {
  return CreateCompatibleBitmap(hdc, cx, cy);
}

LONG WINAPI GetBitmapBits(HBITMAP hbit, LONG cb, LPVOID lpvBits) {
  const BitmapObject* b = Find<BitmapObject>(hbit);
  // A negative count has to be refused before the cast to size_t below, which would make it huge.
  if (!b || cb < 0) return 0;
  if (!lpvBits) return static_cast<LONG>(DdbSize(b->surface));
  return static_cast<LONG>(
      ReadDdb(b->surface, static_cast<std::uint8_t*>(lpvBits), static_cast<size_t>(cb)));
}

LONG WINAPI SetBitmapBits(HBITMAP hbm, DWORD cb, const VOID* pvBits) {
  BitmapObject* b = Find<BitmapObject>(hbm);
  // Find has to succeed before FindObject's result is dereferenced, so the order of these tests
  // matters.
  if (!b || !pvBits || FindObject(hbm)->stock) return 0;
  return static_cast<LONG>(WriteDdb(b->surface, static_cast<const std::uint8_t*>(pvBits), cb));
}

}  // extern "C"
