// Flood fills: the area around a point that is bounded by one colour (FLOODFILLBORDER) or
// made of one colour (FLOODFILLSURFACE), painted with the DC's brush. The area spreads to the
// four neighbours of each pixel and never past the clip region, so a point outside it fails.
#include "gdi/lines.h"
#include "gdi/pattern.h"
#include "gdi/raster.h"
#include "gdi/rop.h"
#include "gdi/state.h"

#include <algorithm>
#include <vector>

using namespace standin;
using namespace standin::gdi;

namespace {

// The pixels connected to `start` that `inside` accepts, as rows of runs, found a run at a
// time: each run is grown left and right, then the rows above and below it are searched.
template <typename Inside>
std::vector<pixman_box32_t> ConnectedRuns(const RECT& bounds, POINT start, Inside inside) {
  const int width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
  std::vector<std::uint8_t> seen(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  auto mark = [&](int x, int y) -> std::uint8_t& {
    return seen[static_cast<size_t>(y - bounds.top) * static_cast<size_t>(width) +
                static_cast<size_t>(x - bounds.left)];
  };
  std::vector<pixman_box32_t> runs;
  std::vector<POINT> pending{start};
  while (!pending.empty()) {
    const POINT p = pending.back();
    pending.pop_back();
    if (mark(p.x, p.y) || !inside(p.x, p.y)) continue;
    int left = p.x, right = p.x + 1;
    while (left > bounds.left && !mark(left - 1, p.y) && inside(left - 1, p.y)) --left;
    while (right < bounds.right && !mark(right, p.y) && inside(right, p.y)) ++right;
    for (int x = left; x < right; ++x) mark(x, p.y) = 1;
    runs.push_back(pixman_box32_t{left, p.y, right, p.y + 1});
    for (int y : {p.y - 1, p.y + 1}) {
      if (y < bounds.top || y >= bounds.bottom) continue;
      // One seed for each stretch of acceptable pixels next to the run.
      bool inStretch = false;
      for (int x = left; x < right; ++x) {
        const bool ok = !mark(x, y) && inside(x, y);
        if (ok && !inStretch) pending.push_back(POINT{x, y});
        inStretch = ok;
      }
    }
  }
  return runs;
}

}  // namespace

extern "C" {

BOOL WINAPI ExtFloodFill(HDC hdc, int x, int y, COLORREF color, UINT type) {
  Dc* dc = FindDc(hdc, "ExtFloodFill");
  Target t;
  if (!dc || !ResolveTarget(*dc, &t)) return FALSE;
  if (type != FLOODFILLBORDER && type != FLOODFILLSURFACE) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const POINT start = t.toSurface(POINT{x, y});
  if (!t.clip->contains(start.x, start.y)) return FALSE;
  Surface& s = *t.surface;
  RECT bounds = t.clip->box();
  bounds.left = std::max(bounds.left, 0L);
  bounds.top = std::max(bounds.top, 0L);
  bounds.right = std::min(bounds.right, static_cast<LONG>(s.width));
  bounds.bottom = std::min(bounds.bottom, static_cast<LONG>(s.height));
  const std::uint32_t wanted = ExpandColor(*dc, color, s.mono());
  auto valueAt = [&s](int px, int py) {
    return s.mono() ? (s.pixel(px, py) ? 0xFFFFFFu : 0u) : s.pixel(px, py);
  };
  const bool border = type == FLOODFILLBORDER;
  auto inside = [&](int px, int py) {
    return t.clip->contains(px, py) && ((valueAt(px, py) == wanted) != border);
  };
  if (!inside(start.x, start.y)) return FALSE;
  const Region area = RegionFromBoxes(ConnectedRuns(bounds, start, inside));
  Pattern brush = RealizeBrush(*dc, dc->state.brush, s);
  if (!brush.none) RasterRegion(t, area, &brush, RopFromRop2(dc->state.rop2));
  return TRUE;
}

BOOL WINAPI FloodFill(HDC hdc, int x, int y, COLORREF color) {
  return ExtFloodFill(hdc, x, y, color, FLOODFILLBORDER);
}

}  // extern "C"
