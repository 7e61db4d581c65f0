#include "user/controls/mark_layout.h"

#include <algorithm>

namespace standin::user::controls {
namespace {

constexpr int kBoxSize = 13;

// C's division, which rounds toward zero, and the division that rounds down.
int Half(int n) { return n / 2; }
int HalfDown(int n) { return n >= 0 ? n / 2 : (n - 1) / 2; }

}  // namespace

UINT VerticalOf(UINT style) {
  UINT v = style & BS_VCENTER;
  return v ? v : BS_VCENTER;
}

MarkLayout LayOutMark(UINT vertical, bool multiline, int height, int textHeight, bool hasText) {
  MarkLayout l{0, height, 0, 0};
  if (hasText) {
    if (vertical == BS_TOP) {
      l.textTop = 1;
      l.labelTop = 1;
      l.labelBottom = 1 + textHeight;
    } else if (vertical == BS_BOTTOM) {
      l.textTop = height - 1 - textHeight;
      l.labelTop = multiline ? l.textTop : 0;
      l.labelBottom = height - 1;
    } else if (multiline) {
      l.textTop = Half(height - textHeight);
      l.labelTop = l.textTop;
      l.labelBottom = l.textTop + textHeight;
    } else {
      // A single line is centred twice: the band is the client less half the room the
      // line leaves (its halves taken from the top and the bottom), the line centred in it.
      int shrink = Half(height + 1) - Half(textHeight + 1);
      l.labelTop = Half(shrink);
      l.labelBottom = height - (shrink - Half(shrink));
      l.textTop = l.labelTop + Half(l.labelBottom - l.labelTop) - Half(textHeight);
    }
  }
  // The box follows the band. Centred: of the room the band leaves beyond 14 rows, the
  // half rounded down goes above it -- save that a band of the box's own 13 rows holds it
  // exactly. At the top: at the band's top, or higher by what centring puts above it in a
  // band too low. At the bottom: on the band's bottom, but not above the band's top; without
  // text (the band is the whole client) not above where a 12-row box would be centred,
  // rounding down.
  int band = l.labelBottom - l.labelTop;
  if (vertical == BS_TOP)
    l.boxTop = l.labelTop + std::min(0, HalfDown(band - kBoxSize - 1));
  else if (vertical == BS_BOTTOM)
    l.boxTop = std::max(l.labelBottom - kBoxSize,
                        hasText ? l.labelTop : l.labelTop - HalfDown(kBoxSize - 1 - band));
  else
    l.boxTop = l.labelTop + (band == kBoxSize ? 0 : HalfDown(band - kBoxSize - 1));
  return l;
}

}  // namespace standin::user::controls
