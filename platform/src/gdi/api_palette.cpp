// Logical palettes. The screen is true colour, so selecting and realizing a palette changes no
// pixel; palettes only give meaning to PALETTEINDEX colours and to DIB_PAL_COLORS tables.
#include "gdi/color.h"
#include "gdi/pattern.h"
#include "gdi/state.h"

#include <algorithm>

using namespace standin;
using namespace standin::gdi;

namespace {

// Keeps logical palettes as plain lists of entries and answers colour questions against them.
// CreatePalette stores the list, SelectPalette puts its handle into the DC's state under the same
// reference counting as other objects, and the entry calls read or change it in place. Distance
// ranks entries by the sum of squared channel differences, which needs no square root just to
// compare.
int Distance(COLORREF a, const PALETTEENTRY& e) {
  int dr = GetRValue(a) - e.peRed, dg = GetGValue(a) - e.peGreen, db = GetBValue(a) - e.peBlue;
  return dr * dr + dg * dg + db * db;
}

}  // namespace

extern "C" {

HPALETTE WINAPI CreatePalette(const LOGPALETTE* plpal) {
  if (!plpal || plpal->palNumEntries == 0) return nullptr;
  PaletteObject palette;
  // palPalEntry is declared with one element but followed by palNumEntries of them, so the
  // caller's memory must hold that many.
  palette.entries.assign(plpal->palPalEntry, plpal->palPalEntry + plpal->palNumEntries);
  GdiObject o;
  o.data = std::move(palette);
  return static_cast<HPALETTE>(AddObject(std::move(o)));
}

HPALETTE WINAPI SelectPalette(HDC hdc, HPALETTE hPal, BOOL) {
  Dc* dc = FindDc(hdc, "SelectPalette");
  if (!dc || !Find<PaletteObject>(hPal)) return nullptr;
  HPALETTE old = dc->state.palette;
  // Retain comes before Release so that reselecting the current palette never takes its count to
  // zero.
  Retain(hPal);
  Release(old);
  dc->state.palette = hPal;
  return old;
}

UINT WINAPI RealizePalette(HDC hdc) {
  // No system palette entries change on a true-colour device.
  return FindDc(hdc, "RealizePalette") ? 0 : static_cast<UINT>(GDI_ERROR);
}

COLORREF WINAPI GetNearestColor(HDC hdc, COLORREF color) {
  Dc* dc = FindDc(hdc, "GetNearestColor");
  if (!dc) return CLR_INVALID;
  COLORREF c = ResolveColor(*dc, color);
  Surface* s = DcSurface(*dc);
  // A monochrome surface can show two colours only, so the answer is white or black.
  if (s && s->mono()) return MonoFromColor(c) ? RGB(255, 255, 255) : RGB(0, 0, 0);
  return c;
}

UINT WINAPI GetNearestPaletteIndex(HPALETTE h, COLORREF color) {
  const PaletteObject* p = Find<PaletteObject>(h);
  if (!p) return CLR_INVALID;
  // Ties go to the lowest index: for red 10, entries with red 8 and 12 both score 4 and the first
  // wins.
  auto best = std::min_element(
      p->entries.begin(), p->entries.end(),
      [color](const auto& a, const auto& b) { return Distance(color, a) < Distance(color, b); });
  return static_cast<UINT>(best - p->entries.begin());
}

UINT WINAPI GetPaletteEntries(HPALETTE hpal, UINT iStart, UINT cEntries,
                              LPPALETTEENTRY pPalEntries) {
  const PaletteObject* p = Find<PaletteObject>(hpal);
  if (!p) return 0;
  UINT size = static_cast<UINT>(p->entries.size());
  if (!pPalEntries) return size;
  if (iStart >= size) return 0;
  // The subtraction cannot wrap, since iStart is below size here. With 16 entries, a start of 14
  // and a count of 5, two are copied.
  UINT n = std::min(cEntries, size - iStart);
  std::copy_n(p->entries.begin() + iStart, n, pPalEntries);
  return n;
}

UINT WINAPI SetPaletteEntries(HPALETTE hpal, UINT iStart, UINT cEntries,
                              const PALETTEENTRY* pPalEntries) {
  PaletteObject* p = Find<PaletteObject>(hpal);
  // Stock palettes are read-only. FindObject is dereferenced only once Find has shown the handle
  // to be live.
  if (!p || !pPalEntries || FindObject(hpal)->stock) return 0;
  UINT size = static_cast<UINT>(p->entries.size());
  if (iStart >= size) return 0;
  UINT n = std::min(cEntries, size - iStart);
  std::copy_n(pPalEntries, n, p->entries.begin() + iStart);
  return n;
}

UINT WINAPI GetSystemPaletteEntries(HDC hdc, UINT, UINT, LPPALETTEENTRY) {
  // Only palette devices have a system palette.
  FindDc(hdc, "GetSystemPaletteEntries");
  return 0;
}

}  // extern "C"
