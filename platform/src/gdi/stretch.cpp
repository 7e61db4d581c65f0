#include "gdi/stretch.h"

#include <algorithm>

namespace standin::gdi {
namespace {

// The source span [first, last) that destination index i covers along one axis.
void Span(int i, int full, int srcLen, bool mirror, int* first, int* last) {
  int j = mirror ? full - 1 - i : i;
  long long a = static_cast<long long>(j) * srcLen / full;
  long long b = static_cast<long long>(j + 1) * srcLen / full;
  if (b <= a) b = a + 1;  // enlarging: each source pixel repeats
  *first = static_cast<int>(a);
  *last = static_cast<int>(b);
}

}  // namespace

void StretchSurface(const StretchRequest& r, Surface* out) {
  const Surface& s = *r.src;
  MakeSurface(r.dw, r.dh, s.mono() ? 1 : 32, out);
  std::vector<int> x0(static_cast<size_t>(r.dw)), x1(static_cast<size_t>(r.dw));
  for (int i = 0; i < r.dw; ++i) Span(r.dx0 + i, r.fullW, r.sw, r.mirrorX, &x0[static_cast<size_t>(i)], &x1[static_cast<size_t>(i)]);
  auto clampX = [&](int v) { return std::clamp(r.sx + v, 0, s.width - 1); };
  auto clampY = [&](int v) { return std::clamp(r.sy + v, 0, s.height - 1); };
  if (s.width == 0 || s.height == 0) return;
  for (int y = 0; y < r.dh; ++y) {
    int y0, y1;
    Span(r.dy0 + y, r.fullH, r.sh, r.mirrorY, &y0, &y1);
    for (int x = 0; x < r.dw; ++x) {
      int a = x0[static_cast<size_t>(x)], b = x1[static_cast<size_t>(x)];
      std::uint32_t value;
      if (r.mode == COLORONCOLOR || (b - a == 1 && y1 - y0 == 1)) {
        // The first pixel of the span stands for it, mirrored spans read from their far end.
        int px = r.mirrorX ? b - 1 : a, py = r.mirrorY ? y1 - 1 : y0;
        value = s.pixel(clampX(px), clampY(py));
      } else if (r.mode == HALFTONE) {
        unsigned long long sum[3] = {0, 0, 0}, n = 0;
        for (int sy = y0; sy < y1; ++sy)
          for (int sx = a; sx < b; ++sx) {
            std::uint32_t p = s.pixel(clampX(sx), clampY(sy));
            if (s.mono()) p = p ? 0xFFFFFF : 0;
            sum[0] += (p >> 16) & 0xFF;
            sum[1] += (p >> 8) & 0xFF;
            sum[2] += p & 0xFF;
            ++n;
          }
        std::uint32_t avg = static_cast<std::uint32_t>(((sum[0] + n / 2) / n) << 16 |
                                                       ((sum[1] + n / 2) / n) << 8 | ((sum[2] + n / 2) / n));
        value = s.mono() ? ((((avg >> 16) & 0xFF) + ((avg >> 8) & 0xFF) + (avg & 0xFF)) >= 383 ? 1 : 0) : avg;
      } else {
        // BLACKONWHITE keeps dark pixels by and-ing, WHITEONBLACK keeps light ones by or-ing.
        bool andMode = r.mode == BLACKONWHITE;
        std::uint32_t acc = andMode ? (s.mono() ? 1u : 0xFFFFFFu) : 0u;
        for (int sy = y0; sy < y1; ++sy)
          for (int sx = a; sx < b; ++sx) {
            std::uint32_t p = s.pixel(clampX(sx), clampY(sy));
            acc = andMode ? (acc & p) : (acc | p);
          }
        value = acc;
      }
      out->setPixel(x, y, value);
    }
  }
}

}  // namespace standin::gdi
