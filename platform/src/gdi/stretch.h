// Resampling for StretchBlt and StretchDIBits: the source rectangle scaled to the destination
// size in the source's own format, shrinking by the DC's stretch mode.
#pragma once

#include "gdi/surface.h"
#include "gdi/visibility.h"

#include <windows.h>

namespace standin::gdi {

// Scales `from` ([sx, sx+sw) x [sy, sy+sh) of `src`, clamped to it) to a dw x dh surface whose
// (0, 0) is destination column `dx0` and row `dy0` of a dw x dh destination rectangle of
// width `fullW` and height `fullH`. Mirrored axes read the source backwards.
struct StretchRequest {
  const Surface* src;
  int sx, sy, sw, sh;    // source rectangle (positive extents)
  int fullW, fullH;      // destination rectangle size (positive)
  int dx0, dy0, dw, dh;  // the part of the destination rectangle to produce
  bool mirrorX, mirrorY;
  int mode;  // BLACKONWHITE, WHITEONBLACK, COLORONCOLOR, HALFTONE
};

STANDIN_GDI_VISIBLE void StretchSurface(const StretchRequest& r, Surface* out);

// The same worked out pixel by pixel: the path for HALFTONE and monochrome sources, and the
// reference the row-wise path is held to.
STANDIN_GDI_VISIBLE void StretchSurfaceByPixel(const StretchRequest& r, Surface* out);

}  // namespace standin::gdi
