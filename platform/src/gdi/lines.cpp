#include "gdi/lines.h"

#include <algorithm>
#include <cmath>

namespace standin::gdi {

void AddWideSegment(POINT a, POINT b, int width, std::vector<pixman_box32_t>* boxes) {
  double r = width / 2.0;
  double ax = a.x, ay = a.y, bx = b.x, by = b.y;
  double vx = bx - ax, vy = by - ay, len2 = vx * vx + vy * vy;
  int top = static_cast<int>(std::floor(std::min(ay, by) - r));
  int bottom = static_cast<int>(std::ceil(std::max(ay, by) + r));
  int left = static_cast<int>(std::floor(std::min(ax, bx) - r));
  int right = static_cast<int>(std::ceil(std::max(ax, bx) + r));
  for (int y = top; y <= bottom; ++y) {
    int runStart = 0;
    bool inRun = false;
    for (int x = left; x <= right + 1; ++x) {
      bool inside = false;
      if (x <= right) {
        double t = len2 > 0 ? ((x - ax) * vx + (y - ay) * vy) / len2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        double ex = ax + t * vx - x, ey = ay + t * vy - y;
        inside = ex * ex + ey * ey <= r * r;
      }
      if (inside && !inRun) {
        runStart = x;
        inRun = true;
      } else if (!inside && inRun) {
        boxes->push_back(pixman_box32_t{runStart, y, x, y + 1});
        inRun = false;
      }
    }
  }
}

Region RegionFromBoxes(const std::vector<pixman_box32_t>& boxes) {
  Region r;
  if (boxes.empty()) return r;
  // pixman validates an arbitrary list of boxes, overlapping ones included.
  pixman_region32_fini(r.raw());
  pixman_region32_init_rects(r.raw(), boxes.data(), static_cast<int>(boxes.size()));
  return r;
}

}  // namespace standin::gdi
