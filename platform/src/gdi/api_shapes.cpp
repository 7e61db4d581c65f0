// Lines and filled shapes. Interiors are painted with the brush and outlines with the pen,
// both through the DC's ROP2.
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

void FillInterior(Dc& dc, const Target& t, const Region& area) {
  Pattern brush = RealizeBrush(dc, dc.state.brush, *t.surface);
  if (!brush.none) RasterRegion(t, area, &brush, RopFromRop2(dc.state.rop2));
}

// A run of connected segments; wide pens paint the union once so joins are not painted twice.
void DrawPath(const Target& t, PenDraw& pen, const POINT* pts, size_t n, bool closed) {
  if (n < 2 && !closed) return;
  size_t segments = closed ? n : n - 1;
  if (pen.width > 1) {
    std::vector<pixman_box32_t> boxes;
    for (size_t i = 0; i < segments; ++i)
      AddWideSegment(ToSurface(t, pts[i]), ToSurface(t, pts[(i + 1) % n]), pen.width, &boxes);
    FillWithPen(t, pen, RegionFromBoxes(boxes));
    return;
  }
  for (size_t i = 0; i < segments; ++i)
    DrawSegment(t, pen, ToSurface(t, pts[i]), ToSurface(t, pts[(i + 1) % n]));
}

bool Prepare(HDC hdc, const char* api, Dc** dc, Target* t) {
  *dc = FindDc(hdc, api);
  return *dc && ResolveTarget(**dc, t);
}

// The ellipse inscribed in [l, r) x [t, b): pixels whose centres lie inside it.
Region EllipseRegion(double l, double top, double r, double b) {
  Region result;
  double a = (r - l) / 2, c = (b - top) / 2, cx = (l + r) / 2, cy = (top + b) / 2;
  if (a <= 0 || c <= 0) return result;
  std::vector<pixman_box32_t> boxes;
  for (int y = static_cast<int>(std::floor(top)); y < static_cast<int>(std::ceil(b)); ++y) {
    double dy = (y + 0.5 - cy) / c;
    if (dy * dy > 1) continue;
    double half = a * std::sqrt(1 - dy * dy);
    int x0 = static_cast<int>(std::ceil(cx - half - 0.5));
    int x1 = static_cast<int>(std::floor(cx + half - 0.5)) + 1;
    if (x1 > x0) boxes.push_back(pixman_box32_t{x0, y, x1, y + 1});
  }
  return RegionFromBoxes(boxes);
}

// The ellipse of the box [l, r) x [t, b) traced as its outline is: through the centres of
// the box's outer pixels, radii a = (w - 1) / 2 and b = (h - 1) / 2. Where the curve is flatter
// than 45 degrees each column takes the row nearest the curve, where it is steeper each row
// takes the column nearest it (ties toward the centre), as an incremental ellipse walks its
// quadrant; every row is filled between its outermost points.
Region TracedEllipseRegion(int l, int t, int r, int b) {
  Region result;
  const int w = r - l, h = b - t;
  if (w <= 0 || h <= 0) return result;
  const double a = (w - 1) / 2.0, c = (h - 1) / 2.0;
  // Offsets from the centre are whole for an odd size and halves for an even one; `nearest`
  // picks the grid value nearest v, a tie going toward the centre.
  const double xOff = (w % 2) ? 0.0 : 0.5, yOff = (h % 2) ? 0.0 : 0.5;
  auto nearest = [](double v, double off) { return std::ceil(v - off - 0.5) + off; };
  auto curveY = [&](double dx) {
    return a > 0 ? c * std::sqrt(std::max(0.0, 1 - (dx / a) * (dx / a))) : c;
  };
  auto curveX = [&](double dy) {
    return c > 0 ? a * std::sqrt(std::max(0.0, 1 - (dy / c) * (dy / c))) : a;
  };
  const int rows = (h + 1) / 2;  // the upper half, centre row included
  std::vector<double> extent(static_cast<size_t>(rows), -1);
  auto rowOf = [&](double dy) { return static_cast<int>(std::lround(c - dy)); };  // 0 = top row
  // The flat part: columns from the centre out while the curve falls by less than a pixel a
  // pixel, judged half a row below the column's height.
  for (double dx = xOff; dx <= a; dx += 1) {
    const double y = curveY(dx);
    if (dx > xOff && c * c * dx >= a * a * (y - 0.5)) break;
    const double dy = std::max(yOff, nearest(y, yOff));
    for (int row = rowOf(dy); row < rows; ++row) {
      double& e = extent[static_cast<size_t>(row)];
      e = std::max(e, dx);
    }
  }
  // The steep part: each row's own nearest column.
  for (int row = 0; row < rows; ++row) {
    double& e = extent[static_cast<size_t>(row)];
    e = std::max(e, std::max(xOff, nearest(curveX(c - row), xOff)));
  }
  std::vector<pixman_box32_t> boxes;
  const double cx = l + a;
  for (int row = 0; row < h; ++row) {
    const int half = row < rows ? row : h - 1 - row;
    const double e = extent[static_cast<size_t>(half)];
    const int x0 = static_cast<int>(std::lround(cx - e)),
              x1 = static_cast<int>(std::lround(cx + e)) + 1;
    boxes.push_back(pixman_box32_t{x0, t + row, x1, t + row + 1});
  }
  return RegionFromBoxes(boxes);
}

// The pixels of `area` with a 4-neighbour outside it: a one-pixel outline.
Region Rim(const Region& area) {
  Region inner(area);
  for (POINT d : {POINT{1, 0}, POINT{-1, 0}, POINT{0, 1}, POINT{0, -1}}) {
    Region moved(area);
    moved.offset(d.x, d.y);
    inner.intersect(moved);
  }
  Region rim(area);
  rim.subtract(inner);
  return rim;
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
  int w = pen.width, half = pen.style == PS_INSIDEFRAME ? 0 : w / 2;
  RECT outer{r.left - half, r.top - half, r.right + (w - 1 - half), r.bottom + (w - 1 - half)};
  if (pen.style == PS_INSIDEFRAME) outer = r;
  if (w == 1) outer = r;
  RECT inner{outer.left + w, outer.top + w, outer.right - w, outer.bottom - w};
  Region interior(inner);
  FillInterior(*dc, t, interior);
  Region frame(outer);
  frame.subtract(interior);
  if (w > 1) {
    FillWithPen(t, pen, frame);
  } else {
    // The outline is four one-pixel lines, so dashed pens keep their rhythm around it.
    POINT corners[4] = {
        {r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
    if (r.right - r.left <= 1 || r.bottom - r.top <= 1) {
      FillWithPen(t, pen, Region(r));
    } else {
      for (int i = 0; i < 4; ++i) DrawSegment(t, pen, corners[i], corners[(i + 1) % 4]);
    }
  }
  return TRUE;
}

BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  Dc* dc;
  Target t;
  if (!Prepare(hdc, "Ellipse", &dc, &t)) return FALSE;
  RECT r = t.toSurface(NormalizedRect(left, top, right, bottom));
  PenDraw pen = RealizePen(*dc, *t.surface);
  // Without a pen the interior is the whole ellipse, not a pixel smaller as a rectangle's.
  if (pen.none) {
    FillInterior(*dc, t, TracedEllipseRegion(r.left, r.top, r.right, r.bottom));
    return TRUE;
  }
  int w = pen.width;
  double grow = pen.style == PS_INSIDEFRAME || w == 1 ? 0 : w / 2.0 - 0.5;
  Region outer = w == 1
                     ? TracedEllipseRegion(r.left, r.top, r.right, r.bottom)
                     : EllipseRegion(r.left - grow, r.top - grow, r.right + grow, r.bottom + grow);
  Region interior;
  if (w == 1) {
    Region rim = Rim(outer);
    interior = outer;
    interior.subtract(rim);
    FillInterior(*dc, t, interior);
    FillWithPen(t, pen, rim);
    return TRUE;
  }
  interior =
      EllipseRegion(r.left - grow + w, r.top - grow + w, r.right + grow - w, r.bottom + grow - w);
  FillInterior(*dc, t, interior);
  outer.subtract(interior);
  FillWithPen(t, pen, outer);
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
  FillInterior(*dc, t, fill);
  PenDraw pen = RealizePen(*dc, *t.surface);
  // The outlines, already in surface coordinates: draw with a zero offset.
  Target surfaceTarget = t;
  surfaceTarget.offset = POINT{0, 0};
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
