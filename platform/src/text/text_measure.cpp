// The measuring calls: text metrics, extents, character widths and the face name of the font
// selected into a DC.
#include "text/dc_text.h"

#include <cstring>

using namespace standin;
using namespace standin::text;

namespace {

BOOL CharWidths(HDC hdc, UINT first, UINT last, LPINT buffer) {
  if (!buffer || first > last) return FALSE;
  DcText dc;
  if (!DcTextOf(hdc, &dc)) return FALSE;
  // Codes beyond a byte are not characters of 8-bit text; they get the default character.
  const unsigned char fallback = dc.font->Metrics().tmDefaultChar;
  for (UINT code = first; code <= last; ++code) {
    *buffer++ = dc.font->Advance(code <= 0xFF ? static_cast<unsigned char>(code) : fallback);
    if (code == 0xFFFFFFFFu) break;
  }
  return TRUE;
}

BOOL Extent(HDC hdc, LPCSTR text, int count, LPSIZE size) {
  if (!size || count < 0 || (count > 0 && !text)) return FALSE;
  DcText dc;
  if (!DcTextOf(hdc, &dc)) return FALSE;
  size->cx = RunWidth(*dc.font, text, count, nullptr);
  size->cy = dc.font->Metrics().tmHeight;
  return TRUE;
}

}  // namespace

extern "C" {

BOOL WINAPI GetTextMetricsA(HDC hdc, LPTEXTMETRICA lptm) {
  if (!lptm) return FALSE;
  DcText dc;
  if (!DcTextOf(hdc, &dc)) return FALSE;
  *lptm = dc.font->Metrics();
  return TRUE;
}

BOOL WINAPI GetTextExtentPointA(HDC hdc, LPCSTR lpString, int c, LPSIZE lpsz) {
  return Extent(hdc, lpString, c, lpsz);
}

BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl) {
  return Extent(hdc, lpString, c, psizl);
}

BOOL WINAPI GetTextExtentExPointA(HDC hdc, LPCSTR lpszString, int cchString, int nMaxExtent,
                                  LPINT lpnFit, LPINT lpnDx, LPSIZE lpSize) {
  if (!lpSize || cchString < 0 || (cchString > 0 && !lpszString)) return FALSE;
  DcText dc;
  if (!DcTextOf(hdc, &dc)) return FALSE;
  int extent = 0, fit = 0;
  for (int i = 0; i < cchString; ++i) {
    extent += dc.font->Advance(static_cast<unsigned char>(lpszString[i]));
    if (lpnDx) lpnDx[i] = extent;
    if (extent <= nMaxExtent && fit == i) fit = i + 1;
  }
  if (lpnFit) *lpnFit = fit;
  lpSize->cx = extent;
  lpSize->cy = dc.font->Metrics().tmHeight;
  return TRUE;
}

int WINAPI GetTextFaceA(HDC hdc, int c, LPSTR lpName) {
  DcText dc;
  if (!DcTextOf(hdc, &dc)) return 0;
  const std::string& face = dc.font->FaceName();
  const int length = static_cast<int>(face.size());
  // Without a buffer the answer is the size one needs, terminator included; with one, the
  // count of characters copied before the terminator.
  if (!lpName) return length + 1;
  if (c <= 0) return 0;
  const int copied = length < c - 1 ? length : c - 1;
  std::memcpy(lpName, face.data(), static_cast<size_t>(copied));
  lpName[copied] = 0;
  return copied;
}

BOOL WINAPI GetCharWidthA(HDC hdc, UINT iFirst, UINT iLast, LPINT lpBuffer) {
  return CharWidths(hdc, iFirst, iLast, lpBuffer);
}

BOOL WINAPI GetCharWidth32A(HDC hdc, UINT iFirst, UINT iLast, LPINT lpBuffer) {
  return CharWidths(hdc, iFirst, iLast, lpBuffer);
}

}  // extern "C"
