// Creating, inspecting, selecting and deleting GDI objects.
#include "core/diagnostics.h"
#include "gdi/state.h"

#include <algorithm>
#include <cstring>

using namespace standin;
using namespace standin::gdi;

namespace {

// Callers name both T and H, because H appears only in the return type and cannot be deduced from
// the argument. The data is moved into the new GdiObject, and AddObject's untyped handle is cast
// to H.
template <typename T, typename H>
H Create(T data) {
  GdiObject o;
  o.data = std::move(data);
  return static_cast<H>(AddObject(std::move(o)));
}

// A null buffer asks for the size needed. A buffer smaller than T gets nothing and 0 comes back,
// so a caller never sees half a structure; a larger one is filled only up to sizeof(T).
template <typename T>
int CopyOut(const T& value, int c, LPVOID pv) {
  if (!pv) return static_cast<int>(sizeof(T));
  if (c < static_cast<int>(sizeof(T))) return 0;
  std::memcpy(pv, &value, sizeof(T));
  return static_cast<int>(sizeof(T));
}

// The brush is given a Surface constructed from the bitmap's, and its LOGBRUSH keeps hbm only as a
// value to report. No reference is counted on the bitmap, so the brush does not stop DeleteObject
// from removing it.
HBRUSH CreatePattern(HBITMAP hbm) {
  const BitmapObject* b = Find<BitmapObject>(hbm);
  if (!b || b->surface.width == 0 || b->surface.height == 0) return nullptr;
  BrushObject brush;
  brush.log = LOGBRUSH{BS_PATTERN, 0, reinterpret_cast<ULONG_PTR>(hbm)};
  brush.pattern = std::make_shared<const Surface>(b->surface);
  return Create<BrushObject, HBRUSH>(std::move(brush));
}

// A bitmap that is not stock belongs to one memory DC at a time, recorded in selectedInto.
// Selecting it again into the same DC is allowed, while another DC gets null and a misuse report.
HGDIOBJ SelectBitmap(Dc& dc, HBITMAP hbm, BitmapObject& bitmap, bool stock) {
  if (dc.kind != DcKind::Memory) return nullptr;
  if (!stock && bitmap.selectedInto && bitmap.selectedInto != dc.handle) {
    ReportMisuse("SelectObject: bitmap %p is already selected into DC %p", static_cast<void*>(hbm),
                 static_cast<void*>(bitmap.selectedInto));
    return nullptr;
  }
  HBITMAP old = dc.state.bitmap;
  // The new reference is taken before the old one is dropped, so that reselecting the current
  // bitmap goes from 1 to 2 and back to 1, never through 0.
  Retain(hbm);
  if (!stock) bitmap.selectedInto = dc.handle;
  Release(old);
  // The old bitmap is free for another DC only once no references remain. When old and hbm are the
  // same, the count is still above 0 and the owner set just above survives.
  if (GdiObject* o = FindObject(old); o && !o->stock && o->references == 0)
    std::get<BitmapObject>(o->data).selectedInto = nullptr;
  dc.state.bitmap = hbm;
  // The clip depends on the surface behind the DC, and the new bitmap may differ in size from the
  // old one.
  InvalidateClip(dc);
  return old;
}

// `o` is the object behind `h`, found already.
template <typename H>
HGDIOBJ Swap(H& slot, HGDIOBJ h, GdiObject& o) {
  H old = slot;
  // Stock objects are not counted, since DeleteObject leaves them alone anyway. Counting up before
  // Release keeps an object that replaces itself from reaching 0 in between.
  if (!o.stock) ++o.references;
  Release(old);
  slot = static_cast<H>(h);
  return old;
}

}  // namespace

extern "C" {

// Styles outside PS_SOLID to PS_INSIDEFRAME give null; PS_NULL lies within that range and makes a
// real pen object. The width goes into the x of lopnWidth as given, and y stays 0.
HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color) {
  if (iStyle < PS_SOLID || iStyle > PS_INSIDEFRAME) return nullptr;
  return Create<PenObject, HPEN>(
      PenObject{LOGPEN{static_cast<UINT>(iStyle), POINT{cWidth, 0}, color}});
}

HPEN WINAPI CreatePenIndirect(const LOGPEN* plpen) {
  if (!plpen) return nullptr;
  return CreatePen(static_cast<int>(plpen->lopnStyle), plpen->lopnWidth.x, plpen->lopnColor);
}

HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
  return Create<BrushObject, HBRUSH>(BrushObject{LOGBRUSH{BS_SOLID, color, 0}, nullptr});
}

HBRUSH WINAPI CreateHatchBrush(int iHatch, COLORREF color) {
  if (iHatch < HS_HORIZONTAL || iHatch > HS_DIAGCROSS) return nullptr;
  return Create<BrushObject, HBRUSH>(
      BrushObject{LOGBRUSH{BS_HATCHED, color, static_cast<ULONG_PTR>(iHatch)}, nullptr});
}

HBRUSH WINAPI CreatePatternBrush(HBITMAP hbm) { return CreatePattern(hbm); }

// The meaning of lbHatch depends on the style: a hatch index for BS_HATCHED, a bitmap handle for
// the two pattern styles, and ignored for the others. Styles not listed, such as the DIB patterns,
// give null.
HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* plbrush) {
  if (!plbrush) return nullptr;
  switch (plbrush->lbStyle) {
    case BS_SOLID: return CreateSolidBrush(plbrush->lbColor);
    case BS_NULL: return Create<BrushObject, HBRUSH>(BrushObject{LOGBRUSH{BS_NULL, 0, 0}, nullptr});
    case BS_HATCHED: return CreateHatchBrush(static_cast<int>(plbrush->lbHatch), plbrush->lbColor);
    case BS_PATTERN:
    case BS_PATTERN8X8: return CreatePattern(reinterpret_cast<HBITMAP>(plbrush->lbHatch));
    default: return nullptr;
  }
}

HFONT WINAPI CreateFontIndirectA(const LOGFONTA* lplf) {
  if (!lplf) return nullptr;
  FontObject font;
  font.log = *lplf;
  // The caller's face name may fill the whole array without a terminator, so the last character is
  // overwritten to end the string.
  font.log.lfFaceName[LF_FACESIZE - 1] = '\0';
  return Create<FontObject, HFONT>(font);
}

HFONT WINAPI CreateFontA(int cHeight, int cWidth, int cEscapement, int cOrientation, int cWeight,
                         DWORD bItalic, DWORD bUnderline, DWORD bStrikeOut, DWORD iCharSet,
                         DWORD iOutPrecision, DWORD iClipPrecision, DWORD iQuality,
                         DWORD iPitchAndFamily, LPCSTR pszFaceName) {
  // Zeroing the structure matters: strncpy copies at most LF_FACESIZE - 1 characters and may add
  // no terminator, and a null face name has to leave an empty string.
  LOGFONTA lf{};
  lf.lfHeight = cHeight;
  lf.lfWidth = cWidth;
  lf.lfEscapement = cEscapement;
  lf.lfOrientation = cOrientation;
  lf.lfWeight = cWeight;
  lf.lfItalic = static_cast<BYTE>(bItalic);
  lf.lfUnderline = static_cast<BYTE>(bUnderline);
  lf.lfStrikeOut = static_cast<BYTE>(bStrikeOut);
  lf.lfCharSet = static_cast<BYTE>(iCharSet);
  lf.lfOutPrecision = static_cast<BYTE>(iOutPrecision);
  lf.lfClipPrecision = static_cast<BYTE>(iClipPrecision);
  lf.lfQuality = static_cast<BYTE>(iQuality);
  lf.lfPitchAndFamily = static_cast<BYTE>(iPitchAndFamily);
  if (pszFaceName) std::strncpy(lf.lfFaceName, pszFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectA(&lf);
}

HGDIOBJ WINAPI GetStockObject(int i) { return StockObject(i); }

int WINAPI GetObjectA(HANDLE h, int c, LPVOID pv) {
  GdiObject* o = FindObject(h);
  if (!o) return 0;
  if (auto* pen = std::get_if<PenObject>(&o->data)) return CopyOut(pen->log, c, pv);
  if (auto* brush = std::get_if<BrushObject>(&o->data)) return CopyOut(brush->log, c, pv);
  if (auto* bitmap = std::get_if<BitmapObject>(&o->data)) {
    const Surface& s = bitmap->surface;
    // Depth and stride both derive from nominalBits, so they agree with each other. The bits
    // pointer is null, so callers cannot reach the pixels through this structure.
    BITMAP bm{0,        s.width,
              s.height, DdbStride(s.width, s.nominalBits),
              1,        static_cast<WORD>(s.nominalBits),
              nullptr};
    return CopyOut(bm, c, pv);
  }
  if (auto* font = std::get_if<FontObject>(&o->data)) {
    // A short buffer receives the start of the LOGFONT, as callers that skip the face expect.
    if (!pv) return static_cast<int>(sizeof(LOGFONTA));
    // The clamp also turns a negative c into 0; cast straight to size_t, -1 would ask memcpy for
    // an enormous copy.
    int n = std::clamp(c, 0, static_cast<int>(sizeof(LOGFONTA)));
    std::memcpy(pv, &font->log, static_cast<size_t>(n));
    return n;
  }
  // For a palette the answer is the number of entries as one WORD, not the entries themselves.
  if (auto* palette = std::get_if<PaletteObject>(&o->data))
    return CopyOut(static_cast<WORD>(palette->entries.size()), c, pv);
  return 0;
}

DWORD WINAPI GetObjectType(HGDIOBJ h) {
  if (GdiObject* o = FindObject(h)) return o->type();
  if (Dc* dc = FindDc(static_cast<HDC>(h))) return dc->kind == DcKind::Memory ? OBJ_MEMDC : OBJ_DC;
  return 0;
}

// Pens, brushes, fonts and bitmaps return the handle they replace, which the caller selects back
// when done. A null h fails quietly, while a dead handle is also reported.
HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h) {
  Dc* dc = FindDc(hdc, "SelectObject");
  if (!dc) return nullptr;
  GdiObject* o = FindObject(h);
  if (!o) {
    if (h) ReportMisuse("SelectObject: %p is not a live GDI object", h);
    return nullptr;
  }
  switch (o->type()) {
    case OBJ_PEN: return Swap(dc->state.pen, h, *o);
    case OBJ_BRUSH: return Swap(dc->state.brush, h, *o);
    case OBJ_FONT: return Swap(dc->state.font, h, *o);
    case OBJ_BITMAP:
      return SelectBitmap(*dc, static_cast<HBITMAP>(h), std::get<BitmapObject>(o->data), o->stock);
    case OBJ_REGION:
      // A region yields SelectClipRgn's result code cast to a handle, not a previous object, so it
      // must not be selected back or deleted.
      return reinterpret_cast<HGDIOBJ>(
          static_cast<INT_PTR>(SelectClipRgn(hdc, static_cast<HRGN>(h))));
    default: return nullptr;  // palettes go through SelectPalette
  }
}

// The handle is only lent: no reference is counted for the caller. Asking a DC that is not a
// memory DC for its bitmap gives null.
HGDIOBJ WINAPI GetCurrentObject(HDC hdc, UINT type) {
  Dc* dc = FindDc(hdc, "GetCurrentObject");
  if (!dc) return nullptr;
  switch (type) {
    case OBJ_PEN: return dc->state.pen;
    case OBJ_BRUSH: return dc->state.brush;
    case OBJ_FONT: return dc->state.font;
    case OBJ_BITMAP: return dc->kind == DcKind::Memory ? dc->state.bitmap : nullptr;
    case OBJ_PAL: return dc->state.palette;
    default: return nullptr;
  }
}

BOOL WINAPI DeleteObject(HGDIOBJ ho) {
  if (!ho) return FALSE;
  GdiObject* o = FindObject(ho);
  if (!o) {
    // A DC handle fails just as an unknown one does; the lookup only picks the more helpful
    // message.
    if (FindDc(static_cast<HDC>(ho)))
      ReportMisuse("DeleteObject: %p is a device context (use DeleteDC or ReleaseDC)", ho);
    else
      ReportMisuse("DeleteObject: %p is not a live GDI object", ho);
    return FALSE;
  }
  // Deleting a stock object succeeds and does nothing, so this test has to come before the
  // reference check and RemoveObject.
  if (o->stock) return TRUE;
  // Refusing here keeps the handles stored in DC states valid. The caller must select something
  // else first and then delete again.
  if (o->references > 0) {
    ReportMisuse("DeleteObject: %p is still selected into a device context", ho);
    return FALSE;
  }
  RemoveObject(ho);
  return TRUE;
}

// Nothing is reset here; the result only says whether h is a live brush or palette.
BOOL WINAPI UnrealizeObject(HGDIOBJ h) {
  GdiObject* o = FindObject(h);
  return o && (o->type() == OBJ_BRUSH || o->type() == OBJ_PAL);
}

DWORD WINAPI GetGuiResources(HANDLE, DWORD uiFlags) {
  StandinCounts counts;
  StandinGetCounts(&counts);
  // DCs are counted apart from the other objects and added here: 5 objects and 2 DCs report 7. The
  // process handle is ignored.
  if (uiFlags == GR_GDIOBJECTS) return static_cast<DWORD>(counts.gdiObjects + counts.dcs);
  if (uiFlags == GR_USEROBJECTS)
    return static_cast<DWORD>(counts.windows + counts.cursors + counts.icons);
  return 0;
}

}  // extern "C"
