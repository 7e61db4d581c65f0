#include "scheme.h"

#include <system_colors.h>

namespace hvtest {

COLORREF SchemeColor(int index) {
  // Distinct for every index, never pure black or white, easy to tell apart in a hex dump.
  return RGB(0x20 + index * 6, 0x60 + (index * 37) % 150, 0xE0 - index * 5);
}

void UseDistinctScheme() {
  INT indexes[kSystemColorCount];
  COLORREF colors[kSystemColorCount];
  for (int i = 0; i < kSystemColorCount; ++i) {
    indexes[i] = kSystemColors[i].index;
    colors[i] = SchemeColor(indexes[i]);
  }
  SetSysColors(kSystemColorCount, indexes, colors);
}

Legend SchemeLegend() {
  return Legend{
      {'H', SchemeColor(COLOR_BTNHIGHLIGHT)},
      {'S', SchemeColor(COLOR_BTNSHADOW)},
      {'F', SchemeColor(COLOR_BTNFACE)},
      {'D', SchemeColor(COLOR_3DDKSHADOW)},
      {'L', SchemeColor(COLOR_3DLIGHT)},
      {'W', SchemeColor(COLOR_WINDOW)},
      {'w', SchemeColor(COLOR_WINDOWTEXT)},
      {'T', SchemeColor(COLOR_BTNTEXT)},
      {'G', SchemeColor(COLOR_GRAYTEXT)},
      {'I', SchemeColor(COLOR_HIGHLIGHT)},
      {'i', SchemeColor(COLOR_HIGHLIGHTTEXT)},
      {'N', SchemeColor(COLOR_INFOBK)},
      {'n', SchemeColor(COLOR_INFOTEXT)},
      {'K', RGB(0, 0, 0)},
      {'X', RGB(255, 255, 255)},
  };
}

}  // namespace hvtest
