#include "gdi/stretch.h"

#include <algorithm>
#include <cstring>
#include <vector>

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

// num / den for num >= 0 and den > 0: in 32 bits, one instruction, whenever both fit, which
// they do for every picture of a sensible size; the 64-bit division is a library call.
long long Quotient(long long num, long long den) {
  if (num <= 0xFFFFFFFFLL && den <= 0xFFFFFFFFLL)
    return static_cast<std::uint32_t>(num) / static_cast<std::uint32_t>(den);
  return num / den;
}

Span SpanOf(int i, int full, int srcLen, bool mirror, bool column) {
  const long long j = mirror ? full - 1 - i : i;
  const long long s = srcLen, d = full;
  Span span;
  if (d >= s) {
    span.first = static_cast<int>(Quotient(2 * j * s + s - 1, 2 * d));
    span.last = span.first + 1;
    span.kept = span.first;
    return span;
  }
  // The first source pixel that lands on k or beyond: ceil((2ks - d + 1) / 2d), which is
  // floor((2ks + d) / 2d).
  auto firstLanding = [&](long long k) { return Quotient(2 * k * s + d, 2 * d); };
  span.first = static_cast<int>(std::max(0LL, firstLanding(j)));
  span.last = static_cast<int>(std::min(s, firstLanding(j + 1)));
  if (span.last <= span.first) span.last = span.first + 1;
  span.kept = column ? span.first : span.last - 1;
  // A row shrunk to a single pixel keeps its last pixel but one (the first of two).
  if (!column && d == 1) span.kept = std::max(span.first, span.last - 2);
  return span;
}

// The source pixels one destination pixel combines along an axis, clamped to the source:
// [lo, hi], or the one pixel COLORONCOLOR keeps.
struct Group {
  int lo, hi;
  bool operator==(const Group&) const = default;
};

// floor((a + k * b) / d) for k = k0, k0 + 1, ...: one division to start, then a step.
class Landings {
 public:
  Landings(long long a, long long b, long long d, long long k0)
      : q_((a + k0 * b) / d), r_((a + k0 * b) % d), stepQ_(b / d), stepR_(b % d), d_(d) {}
  long long value() const { return q_; }
  void next() {
    q_ += stepQ_;
    r_ += stepR_;
    if (r_ >= d_) {
      r_ -= d_;
      ++q_;
    }
  }

 private:
  long long q_, r_, stepQ_, stepR_, d_;
};

// What SpanOf gives, clamped to the source as a Group, for destination indexes i0 .. i0 +
// count - 1 along one axis, worked out in a walk along the axis rather than by two divisions
// an index.
std::vector<Group> GroupsOf(int i0, int count, int full, int srcLen, bool mirror, bool column,
                            int start, int limit, bool keepOne) {
  std::vector<Group> groups(static_cast<size_t>(count));
  if (count <= 0) return groups;
  const long long s = srcLen, d = full;
  const long long jlo = mirror ? full - 1 - (i0 + count - 1) : i0;
  auto clamp = [&](long long v) {
    return static_cast<int>(std::clamp<long long>(start + v, 0, limit - 1));
  };
  // Enlarging, index j takes source (2js + s - 1) / 2d; shrinking, its group runs from the
  // first source pixel landing on j, (2js + d) / 2d, to the first landing on j + 1.
  Landings landing = d >= s ? Landings(s - 1, 2 * s, 2 * d, jlo) : Landings(d, 2 * s, 2 * d, jlo);
  for (int t = 0; t < count; ++t) {
    Span span;
    if (d >= s) {
      span.first = static_cast<int>(landing.value());
      span.last = span.first + 1;
      span.kept = span.first;
      landing.next();
    } else {
      const long long here = landing.value();
      landing.next();
      span.first = static_cast<int>(std::max(0LL, here));
      span.last = static_cast<int>(std::min(s, landing.value()));
      if (span.last <= span.first) span.last = span.first + 1;
      span.kept = column ? span.first : span.last - 1;
      if (!column && d == 1) span.kept = std::max(span.first, span.last - 2);
    }
    const size_t at = static_cast<size_t>(mirror ? count - 1 - t : t);
    groups[at] = keepOne ? Group{clamp(span.kept), clamp(span.kept)}
                         : Group{clamp(span.first), clamp(span.last - 1)};
  }
  return groups;
}

// One destination row from one source row: each pixel the and (or the or) of its group.
// `widest` is the largest group: groups of one or two pixels, which are all of them unless a
// picture shrinks to less than half, take one or two loads and no loop.
template <bool And>
void GatherRow(const std::uint32_t* src, const std::vector<Group>& columns, int widest,
               std::uint32_t* out) {
  const int n = static_cast<int>(columns.size());
  const Group* g = columns.data();
  if (widest == 1) {
    for (int x = 0; x < n; ++x) out[x] = src[g[x].lo] & 0xFFFFFFu;
  } else if (widest == 2) {
    for (int x = 0; x < n; ++x)
      out[x] = (And ? src[g[x].lo] & src[g[x].hi] : src[g[x].lo] | src[g[x].hi]) & 0xFFFFFFu;
  } else {
    for (int x = 0; x < n; ++x) {
      std::uint32_t v = src[g[x].lo];
      for (int k = g[x].lo + 1; k <= g[x].hi; ++k) v = And ? v & src[k] : v | src[k];
      out[x] = v & 0xFFFFFFu;
    }
  }
}

// Every row of the result, the column groups worked out.
template <bool And>
void GatherRows(const StretchRequest& r, const std::vector<Group>& columns, int widest,
                bool keepOne, Surface* out) {
  const Surface& s = *r.src;
  std::vector<std::uint32_t> combined(static_cast<size_t>(r.dw));
  const std::vector<Group> rows =
      GroupsOf(r.dy0, r.dh, r.fullH, r.sh, r.mirrorY, true, r.sy, s.height, keepOne);
  Group previous{-1, -1};
  for (int y = 0; y < r.dh; ++y) {
    const Group row = rows[static_cast<size_t>(y)];
    std::uint32_t* o = out->row32(y);
    if (y > 0 && row == previous) {
      std::memcpy(o, out->row32(y - 1), static_cast<size_t>(r.dw) * 4);
      continue;
    }
    previous = row;
    GatherRow<And>(s.row32(row.lo), columns, widest, o);
    for (int sy = row.lo + 1; sy <= row.hi; ++sy) {
      GatherRow<And>(s.row32(sy), columns, widest, combined.data());
      for (int x = 0; x < r.dw; ++x)
        o[x] = And ? o[x] & combined[static_cast<size_t>(x)] : o[x] | combined[static_cast<size_t>(x)];
    }
  }
}

// Colour sources in the pixel-deleting modes, a row at a time: the column groups are worked
// out once, a destination row that repeats the one above (enlarging) is copied, and a group of
// source rows is combined row by row. And and or do not care about order, so the result is the
// per-pixel one.
void StretchRows(const StretchRequest& r, Surface* out) {
  const Surface& s = *r.src;
  const bool keepOne = r.mode == COLORONCOLOR;
  const std::vector<Group> columns =
      GroupsOf(r.dx0, r.dw, r.fullW, r.sw, r.mirrorX, false, r.sx, s.width, keepOne);
  int widest = 1;
  for (const Group& g : columns) widest = std::max(widest, g.hi - g.lo + 1);
  if (r.mode == BLACKONWHITE)
    GatherRows<true>(r, columns, widest, keepOne, out);
  else
    GatherRows<false>(r, columns, widest, keepOne, out);
}

}  // namespace

void StretchSurface(const StretchRequest& r, Surface* out) {
  const Surface& s = *r.src;
  if (s.mono() || r.mode == HALFTONE || s.width == 0 || s.height == 0 || r.dw <= 0 || r.dh <= 0)
    return StretchSurfaceByPixel(r, out);
  MakeSurface(r.dw, r.dh, 32, out);
  StretchRows(r, out);
}

void StretchSurfaceByPixel(const StretchRequest& r, Surface* out) {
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
