#include "gdi/stretch.h"

#include <algorithm>

namespace standin::gdi {
namespace {

// The source pixels that destination index i stands for along one axis: [first, last), and
// the one of them a pixel-deleting mode keeps. Source and destination pixels are matched by a
// line from the first pixel to the last of the longer axis: enlarging, index i takes source
// (2is + s - 1) / 2d; shrinking, source j lands on (2jd + d - 1) / 2s, and the pixels that land
// on one destination pixel are its group, of which a row keeps the last and a column the first
// (a row shrunk to one pixel, the last but one).
struct Span {
  int first, last, kept;
};

Span SpanOf(int i, int full, int srcLen, bool mirror, bool column) {
  const long long j = mirror ? full - 1 - i : i;
  const long long s = srcLen, d = full;
  Span span;
  if (d >= s) {
    span.first = static_cast<int>((2 * j * s + s - 1) / (2 * d));
    span.last = span.first + 1;
    span.kept = span.first;
    return span;
  }
  // The first source pixel that lands on k or beyond: ceil((2ks - d + 1) / 2d), which is
  // floor((2ks + d) / 2d).
  auto firstLanding = [&](long long k) { return (2 * k * s + d) / (2 * d); };
  span.first = static_cast<int>(std::max(0LL, firstLanding(j)));
  span.last = static_cast<int>(std::min(s, firstLanding(j + 1)));
  if (span.last <= span.first) span.last = span.first + 1;
  span.kept = column ? span.first : span.last - 1;
  // A row shrunk to a single pixel keeps its last pixel but one (the first of two).
  if (!column && d == 1) span.kept = std::max(span.first, span.last - 2);
  return span;
}

}  // namespace

void StretchSurface(const StretchRequest& r, Surface* out) {
  const Surface& s = *r.src;
  MakeSurface(r.dw, r.dh, s.mono() ? 1 : 32, out);
  std::vector<Span> columns(static_cast<size_t>(r.dw));
  for (int i = 0; i < r.dw; ++i)
    columns[static_cast<size_t>(i)] = SpanOf(r.dx0 + i, r.fullW, r.sw, r.mirrorX, false);
  auto clampX = [&](int v) { return std::clamp(r.sx + v, 0, s.width - 1); };
  auto clampY = [&](int v) { return std::clamp(r.sy + v, 0, s.height - 1); };
  if (s.width == 0 || s.height == 0) return;
  for (int y = 0; y < r.dh; ++y) {
    const Span row = SpanOf(r.dy0 + y, r.fullH, r.sh, r.mirrorY, true);
    const int y0 = row.first, y1 = row.last;
    for (int x = 0; x < r.dw; ++x) {
      const Span& column = columns[static_cast<size_t>(x)];
      const int a = column.first, b = column.last;
      std::uint32_t value;
      if (r.mode == COLORONCOLOR || (b - a == 1 && y1 - y0 == 1)) {
        value = s.pixel(clampX(column.kept), clampY(row.kept));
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
        std::uint32_t avg = static_cast<std::uint32_t>(
            ((sum[0] + n / 2) / n) << 16 | ((sum[1] + n / 2) / n) << 8 | ((sum[2] + n / 2) / n));
        value = s.mono()
                    ? ((((avg >> 16) & 0xFF) + ((avg >> 8) & 0xFF) + (avg & 0xFF)) >= 383 ? 1 : 0)
                    : avg;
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
