#include "scheme.h"

namespace hvtest {

COLORREF SchemeColor(int index) {
  // Distinct for every index, never pure black or white, easy to tell apart in a hex dump.
  return RGB(0x20 + index * 6, 0x60 + (index * 37) % 150, 0xE0 - index * 5);
}

void UseDistinctScheme() {
  INT indexes[31];
  COLORREF colors[31];
  for (int i = 0; i < 31; ++i) {
    indexes[i] = i;
    colors[i] = SchemeColor(i);
  }
  SetSysColors(31, indexes, colors);
}

Legend SchemeLegend() {
  return Legend{
      {'H', SchemeColor(20)},
      {'S', SchemeColor(16)},
      {'F', SchemeColor(15)},
      {'D', SchemeColor(21)},
      {'L', SchemeColor(22)},
      {'W', SchemeColor(5)},
      {'w', SchemeColor(8)},
      {'T', SchemeColor(18)},
      {'G', SchemeColor(17)},
      {'I', SchemeColor(13)},
      {'i', SchemeColor(14)},
      {'N', SchemeColor(24)},
      {'n', SchemeColor(23)},
      {'K', RGB(0, 0, 0)},
      {'X', RGB(255, 255, 255)},
  };
}

}  // namespace hvtest
