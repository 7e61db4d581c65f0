// TextOutA and ExtTextOutA: a run placed by the DC's text alignment, from the given point or
// from the current position.
#include "text/dc_text.h"

#include <algorithm>
#include <climits>

namespace standin::text {
namespace {

// The top-left corner of the run's cells for a reference point and the DC's alignment.
// TA_CENTER contains the bits of TA_RIGHT and TA_BASELINE those of TA_BOTTOM, so the wider
// value is tested first.
POINT CellOrigin(UINT align, POINT reference, int width, const TEXTMETRICA& tm) {
  POINT origin = reference;
  if ((align & TA_CENTER) == TA_CENTER)
    origin.x -= width / 2;
  else if (align & TA_RIGHT)
    origin.x -= width;
  if ((align & TA_BASELINE) == TA_BASELINE)
    origin.y -= tm.tmAscent;
  else if (align & TA_BOTTOM)
    origin.y -= tm.tmHeight;
  return origin;
}

// With TA_UPDATECP the current position moves past the run: to its right end for left
// alignment, to its left end for right alignment; centred text leaves it where it is.
LONG NextPositionX(UINT align, LONG x, int width) {
  if ((align & TA_CENTER) == TA_CENTER) return x;
  return (align & TA_RIGHT) ? x - width : x + width;
}

}  // namespace
}  // namespace standin::text

using namespace standin;
using namespace standin::text;

extern "C" {

BOOL WINAPI ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* lprect, LPCSTR lpString,
                        UINT c, const INT* lpDx) {
  if (c > INT_MAX || (c > 0 && !lpString)) return FALSE;
  DcText dc;
  if (!DcTextOf(hdc, &dc)) return FALSE;
  const int count = static_cast<int>(c);
  const UINT align = dc.state.textAlign;
  const bool updateCp = (align & TA_UPDATECP) != 0;
  POINT reference = updateCp ? dc.state.currentPosition : POINT{x, y};

  // The rectangle is taken with its corners in order, whichever way round they are given;
  // the opaquing rectangle is filled whatever the background mode, before the text.
  RECT rect{};
  if (lprect)
    rect = {std::min(lprect->left, lprect->right), std::min(lprect->top, lprect->bottom),
            std::max(lprect->left, lprect->right), std::max(lprect->top, lprect->bottom)};
  const bool opaque = (options & ETO_OPAQUE) && lprect;
  if (opaque) bridge::FillSolidRect(hdc, rect, dc.state.bkColor, nullptr);
  const RECT* clip = (options & ETO_CLIPPED) && lprect ? &rect : nullptr;
  const int width = RunWidth(*dc.font, lpString, count, lpDx);
  if (count > 0) {
    POINT origin = CellOrigin(align, reference, width, dc.font->Metrics());
    // The opaquing rectangle is in the background colour already: the cells it holds are not
    // filled a second time.
    PaintRun(hdc, dc, origin.x, origin.y, lpString, count, lpDx, clip, opaque ? &rect : nullptr);
  }
  if (updateCp)
    bridge::SetCurrentPosition(hdc, {NextPositionX(align, reference.x, width), reference.y});
  return TRUE;
}

BOOL WINAPI TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c) {
  if (c < 0) return FALSE;
  return ExtTextOutA(hdc, x, y, 0, nullptr, lpString, static_cast<UINT>(c), nullptr);
}

}  // extern "C"
