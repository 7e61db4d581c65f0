// Lines and filled shapes. Interiors are painted with the brush and outlines with the pen,
// both through the DC's ROP2.
#include "gdi/ellipse.h"
#include "gdi/lines.h"
#include "gdi/pattern.h"
#include "gdi/pen.h"
#include "gdi/polygon.h"
#include "gdi/raster.h"
#include "gdi/rop.h"
#include "gdi/state.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace standin;
using namespace standin::gdi;

namespace {

POINT ToSurface(const Target& t, POINT p) { return t.toSurface(p); }

// The pixels a wide pen lights along a figure's points, given in the target's coordinates.
Region WideOutline(const Target& t, int width, const POINT* pts, size_t n, bool closed) {
  std::vector<POINT> points(pts, pts + n);
  for (POINT& p : points) p = ToSurface(t, p);
  WideStroke stroke(width, t.clip->box());
  stroke.addPolyline(points.data(), points.size(), closed);
  return stroke.region();
}

void FillInterior(Dc& dc, const Target& t, const Region& area) {
  Pattern brush = RealizeBrush(dc, dc.state.brush, *t.surface);
  if (!brush.none) RasterRegion(t, area, &brush, RopFromRop2(dc.state.rop2));
}

// A run of connected segments; wide pens paint the union once so joins are not painted twice.
void DrawPath(const Target& t, PenDraw& pen, const POINT* pts, size_t n, bool closed) {
  if (n < 2 && !closed) return;
  if (pen.width > 1) {
    FillWithPen(t, pen, WideOutline(t, pen.width, pts, n, closed));
    return;
  }
  size_t segments = closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i)
    DrawSegment(t, pen, ToSurface(t, pts[i]), ToSurface(t, pts[(i + 1) % n]));
}

bool Prepare(HDC hdc, const char* api, Dc** dc, Target* t) {
  *dc = FindDc(hdc, api);
  return *dc && ResolveTarget(**dc, t);
}

// A wide pen's figure: a pen of PS_INSIDEFRAME draws the figure of a box shrunk so that its
// outline stays inside the box; half the width comes off the left and top, the rest (a pixel
// less, the outline's own line) off the right and bottom. A box smaller than the pen turns
// inside out, and its outline then reaches past the box, as in Windows.
RECT FigureBox(const PenDraw& pen, RECT r) {
  if (pen.style != PS_INSIDEFRAME) return r;
  const int before = pen.width / 2, after = pen.width - 1 - before;
  return RECT{r.left + before, r.top + before, r.right - after, r.bottom - after};
}

// Paints a filled figure: the brush inside it where the pen does not reach, then the pen.
void PaintFigure(Dc& dc, const Target& t, const PenDraw& pen, Region fill, const Region& outline) {
  fill.subtract(outline);
  FillInterior(dc, t, fill);
  FillWithPen(t, pen, outline);
}

}  // namespace

extern "C" {

BOOL WINAPI LineTo(HDC hdc, int x, int y) {
  Dc* dc;
  Target t;
  if (!Prepare(hdc, "LineTo", &dc, &t)) return FALSE;
  PenDraw pen = RealizePen(*dc, *t.surface);
  POINT pts[2] = {dc->state.position, POINT{x, y}};
  DrawPath(t, pen, pts, 2, false);
  dc->state.position = pts[1];
  return TRUE;
}

BOOL WINAPI Polyline(HDC hdc, const POINT* apt, int cpt) {
  Dc* dc;
  Target t;
  if (!apt || cpt < 2 || !Prepare(hdc, "Polyline", &dc, &t)) return FALSE;
  PenDraw pen = RealizePen(*dc, *t.surface);
  DrawPath(t, pen, apt, static_cast<size_t>(cpt), false);
  return TRUE;
}

BOOL WINAPI PolylineTo(HDC hdc, const POINT* apt, DWORD cpt) {
  Dc* dc;
  Target t;
  if (!apt || !Prepare(hdc, "PolylineTo", &dc, &t)) return FALSE;
  if (cpt == 0) return TRUE;
  std::vector<POINT> pts{dc->state.position};
  pts.insert(pts.end(), apt, apt + cpt);
  PenDraw pen = RealizePen(*dc, *t.surface);
  DrawPath(t, pen, pts.data(), pts.size(), false);
  dc->state.position = pts.back();
  return TRUE;
}

BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  Dc* dc;
  Target t;
  if (!Prepare(hdc, "Rectangle", &dc, &t)) return FALSE;
  RECT r = t.toSurface(NormalizedRect(left, top, right, bottom));
  PenDraw pen = RealizePen(*dc, *t.surface);
  if (pen.none) {
    // Without a pen the interior is one pixel narrower and shorter, as in Windows.
    FillInterior(*dc, t, Region(RECT{r.left, r.top, r.right - 1, r.bottom - 1}));
    return TRUE;
  }
  if (pen.width > 1) {
    // An empty rectangle draws nothing. Otherwise the outline is a closed figure through the
    // outer pixels' points, with the pen's round joins at the corners, and the brush fills
    // what a pen-less rectangle of those corners would, less the outline.
    if (RectEmpty(r)) return TRUE;
    RECT f = FigureBox(pen, r);
    const RECT corners{f.left, f.top, f.right - 1, f.bottom - 1};
    PaintFigure(*dc, t, pen, Region(NormalizedRect(f.left, f.top, f.right - 1, f.bottom - 1)),
                WideRectangleOutline(corners, pen.width, t.clip->box()));
    return TRUE;
  }
  RECT inner{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
  if (!RectEmpty(inner)) FillInterior(*dc, t, Region(inner));
  // The outline is four one-pixel lines, so dashed pens keep their rhythm around it: from the
  // top right corner counterclockwise, as the figure's path runs.
  POINT corners[4] = {
      {r.right - 1, r.top}, {r.left, r.top}, {r.left, r.bottom - 1}, {r.right - 1, r.bottom - 1}};
  if (r.right - r.left <= 1 || r.bottom - r.top <= 1) {
    FillWithPen(t, pen, Region(r));
  } else {
    for (int i = 0; i < 4; ++i) DrawSegment(t, pen, corners[i], corners[(i + 1) % 4]);
  }
  return TRUE;
}

BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  Dc* dc;
  Target t;
  if (!Prepare(hdc, "Ellipse", &dc, &t)) return FALSE;
  RECT r = t.toSurface(NormalizedRect(left, top, right, bottom));
  PenDraw pen = RealizePen(*dc, *t.surface);
  // A box one or two pixels across has no room for a curve: its figure is the box itself,
  // all outline, and without a pen the brush fills it a pixel narrower and shorter, as a
  // rectangle's (nothing at all when it is one pixel across).
  const bool thin = r.right - r.left <= 2 || r.bottom - r.top <= 2;
  // Only the rows the clip leaves are traced: a huge box costs no more memory than a small one.
  const RECT clip = t.clip->box();
  // Otherwise, without a pen the interior is the whole ellipse, not a pixel smaller.
  if (pen.none) {
    if (thin) {
      const RECT inner{r.left, r.top, r.right - 1, r.bottom - 1};
      if (!RectEmpty(inner)) FillInterior(*dc, t, Region(inner));
    } else {
      FillInterior(*dc, t,
                   TracedEllipseRegion(r.left, r.top, r.right, r.bottom, clip.top, clip.bottom));
    }
    return TRUE;
  }
  // Wide and dashed pens go along every point of the outline: past a size no screen shows,
  // the call fails rather than run out of memory.
  const bool stroked = pen.width > 1 || !(pen.style == PS_SOLID || pen.style == PS_INSIDEFRAME);
  if (stroked && !thin &&
      (static_cast<long long>(r.right) - r.left > kLargestStrokedEllipse ||
       static_cast<long long>(r.bottom) - r.top > kLargestStrokedEllipse)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return FALSE;
  }
  if (pen.width > 1) {
    // An empty box draws nothing. Otherwise the outline is the one-pixel outline's points
    // stroked as a closed figure: the round pen is not centred on them (its odd pixel falls
    // to one side), so neither is the outline. The curve runs through the outer pixels'
    // points; a box turned inside out by PS_INSIDEFRAME has them the other way round.
    if (RectEmpty(r)) return TRUE;
    RECT f = FigureBox(pen, r);
    RECT points = NormalizedRect(f.left, f.top, f.right - 1, f.bottom - 1);
    f = RECT{points.left, points.top, points.right + 1, points.bottom + 1};
    std::vector<POINT> outline = EllipseOutline(f.left, f.top, f.right, f.bottom);
    Target surfaceTarget = t;
    surfaceTarget.offset = POINT{0, 0};
    PaintFigure(*dc, t, pen,
                TracedEllipseRegion(f.left, f.top, f.right, f.bottom, clip.top, clip.bottom),
                WideOutline(surfaceTarget, pen.width, outline.data(), outline.size(), true));
    return TRUE;
  }
  if (RectEmpty(r)) return TRUE;
  EllipseFigure figure = TraceEllipse(r.left, r.top, r.right, r.bottom, clip.top, clip.bottom);
  if (pen.style == PS_SOLID || pen.style == PS_INSIDEFRAME || thin) {
    PaintFigure(*dc, t, pen, figure.area, figure.outline);
    return TRUE;
  }
  // A dashed pen keeps its rhythm along the outline's points in the path's order.
  figure.area.subtract(figure.outline);
  FillInterior(*dc, t, figure.area);
  const std::vector<POINT> outline = EllipseOutline(r.left, r.top, r.right, r.bottom);
  DrawStyledPoints(t, pen, outline.data(), outline.size());
  return TRUE;
}

BOOL WINAPI PolyPolygon(HDC hdc, const POINT* apt, const INT* asz, int csz) {
  Dc* dc;
  Target t;
  if (!apt || !asz || csz <= 0 || !Prepare(hdc, "PolyPolygon", &dc, &t)) return FALSE;
  std::vector<POINT> pts;
  std::vector<int> counts(asz, asz + csz);
  for (int c : counts) {
    if (c < 2) return FALSE;
    for (int i = 0; i < c; ++i) pts.push_back(ToSurface(t, apt[pts.size()]));
  }
  Region fill = PolygonRegion(pts, counts, dc->state.polyFillMode);
  PenDraw pen = RealizePen(*dc, *t.surface);
  // The outlines, already in surface coordinates: draw with a zero offset.
  Target surfaceTarget = t;
  surfaceTarget.offset = POINT{0, 0};
  if (pen.width > 1) {
    // The brush leaves the pixels of the wide outlines to the pen.
    Region outlines;
    size_t start = 0;
    for (int c : counts) {
      outlines.unite(
          WideOutline(surfaceTarget, pen.width, pts.data() + start, static_cast<size_t>(c), true));
      start += static_cast<size_t>(c);
    }
    PaintFigure(*dc, t, pen, fill, outlines);
    return TRUE;
  }
  FillInterior(*dc, t, fill);
  size_t start = 0;
  for (int c : counts) {
    DrawPath(surfaceTarget, pen, pts.data() + start, static_cast<size_t>(c), true);
    start += static_cast<size_t>(c);
  }
  return TRUE;
}

BOOL WINAPI Polygon(HDC hdc, const POINT* apt, int cpt) {
  INT counts[] = {cpt};
  return PolyPolygon(hdc, apt, counts, 1);
}

}  // extern "C"
