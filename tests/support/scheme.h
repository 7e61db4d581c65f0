// A colour scheme in which every system colour is distinct and none is black or white, so a
// pixel tells highlight from face from window; and the legend that names them in pictures.
#pragma once

#include "picture.h"

namespace hvtest {

// Sets every system colour to a distinct value with SetSysColors.
void UseDistinctScheme();

// The scheme's colour of a system-colour index.
COLORREF SchemeColor(int index);

// H button highlight, S button shadow, F button face, D 3-D dark shadow, L 3-D light,
// W window, w window text, T button text, G grey text, I selection highlight,
// i highlight text, N info background, n info text, K black, X white.
Legend SchemeLegend();

}  // namespace hvtest
