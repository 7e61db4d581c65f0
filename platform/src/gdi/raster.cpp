#include "gdi/raster.h"

#include "core/clamped.h"
#include "gdi/color.h"
#include "gdi/mono_row.h"
#include "gdi/rop.h"

#include <algorithm>
#include <emmintrin.h>
#include <pixman.h>

#include <cstring>
#include <optional>
#include <span>
#include <vector>

namespace standin::gdi {
namespace {

// A row filled sixteen bytes at a time. On the small rectangles controls paint, pixman's
// per-call dispatch costs as much as the pixels; this loop has none, and on large rectangles
// it keeps pace with pixman's.
[[gnu::always_inline]] inline void FillRow(std::uint32_t* dst, std::uint32_t value, int n) {
  const __m128i v = _mm_set1_epi32(static_cast<int>(value));
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 4), v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 8), v);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 12), v);
  }
  for (; i + 4 <= n; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), v);
  for (; i < n; ++i) dst[i] = value;
}

// The same with stores that bypass the cache, for fills far larger than it: the lines are not
// read in before they are overwritten, which halves the memory traffic. Fenced, so that the
// pixels are in memory in order before anything reads them.
void StreamRow(std::uint32_t* dst, std::uint32_t value, int n) {
  const __m128i v = _mm_set1_epi32(static_cast<int>(value));
  int i = 0;
  for (; i < n && (reinterpret_cast<std::uintptr_t>(dst + i) & 15) != 0; ++i) dst[i] = value;
  for (; i + 16 <= n; i += 16) {
    _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i), v);
    _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i + 4), v);
    _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i + 8), v);
    _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i + 12), v);
  }
  _mm_sfence();
  for (; i < n; ++i) dst[i] = value;
}

// A row copied sixteen bytes at a time, for the same reason: on small blocks the call into
// the C library or pixman costs more than the copy.
[[gnu::always_inline]] inline void CopyRow(std::uint32_t* dst, const std::uint32_t* src, int n) {
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 4));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 8));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 12));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), a);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 4), b);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 8), c);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 12), d);
  }
  for (; i + 4 <= n; i += 4)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)));
  for (; i < n; ++i) dst[i] = src[i];
}

// The same from the row's end to its start. Copying forwards, a destination a little past the
// source in the low 12 bits of the address makes each load look as if it depended on the store
// just made (the processor compares only those bits at first), which stalls it; backwards the
// stores stay clear of the loads that follow.
[[gnu::always_inline]] inline void CopyRowBackwards(std::uint32_t* dst, const std::uint32_t* src,
                                                    int n) {
  int i = n;
  for (; i >= 16; i -= 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i - 4));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i - 8));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i - 12));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i - 16));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i - 4), a);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i - 8), b);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i - 12), c);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i - 16), d);
  }
  for (; i >= 4; i -= 4)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i - 4),
                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i - 4)));
  for (; i > 0; --i) dst[i - 1] = src[i - 1];
}

// Whether a forward copy from `src` to `dst` would stall as CopyRowBackwards says.
inline bool AliasesForwards(const std::uint32_t* dst, const std::uint32_t* src) {
  const auto apart = (reinterpret_cast<std::uintptr_t>(dst) - reinterpret_cast<std::uintptr_t>(src)) & 4095;
  return apart != 0 && apart < 256;
}

// Blocks up to this many pixels are copied by CopyRow.
constexpr int kSmallCopyPixels = 128 * 128;

// Fills of at least this many pixels (32 MB) stream past the cache.
constexpr long long kStreamFillPixels = 8LL << 20;

struct RowBuffers {
  std::vector<std::uint32_t> s, p, d, keep;
  std::vector<std::uint8_t> m;
  explicit RowBuffers(int n)
      : s(static_cast<size_t>(n)), p(static_cast<size_t>(n)), d(static_cast<size_t>(n)) {}
};

// Source pixels of one destination row in the destination's expanded form.
const std::uint32_t* SourceRow(const RasterSource& src, bool monoDst, int x, int y, int n,
                               std::uint32_t* buffer) {
  const Surface& s = *src.surface;
  int sx = x + src.offset.x, sy = y + src.offset.y;
  if (s.mono()) {
    UnpackMono(s.row8(sy), sx, n, src.zero, src.one, buffer);
    return buffer;
  }
  const std::uint32_t* row = s.row32(sy) + sx;
  if (!monoDst) return row;
  for (int i = 0; i < n; ++i) buffer[i] = row[i] == src.key ? kWhitePixel : 0;
  return buffer;
}

// A block of 32-bpp pixels as the row loops and pixman are handed it: rows from column `x`,
// row 0 being the block's first. Rows that span their surface's rows exactly lie end to end in
// memory, so such a block goes as one long row, which spares the setup of every row.
struct Block {
  std::uint32_t* bits;
  int strideWords, x, width, height;
};

constexpr int kCachedCopyPixels = 512 * 512;

bool WholeRows(const Surface& s, int x, int n) {
  return x == 0 && n == s.width && s.stride == n * 4;
}

Block BlockOf(Surface& s, int x, int y, int n, int h, bool flat) {
  std::uint32_t* row = s.row32(y);
  if (flat) return Block{row, n * h, 0, n * h, 1};
  return Block{row, s.stride / 4, x, n, h};
}

bool FastPath(Surface& dst, const RECT& r, const RasterSource* src, const Pattern* pattern,
              std::uint8_t rop) {
  int n = r.right - r.left;
  bool useS = RopUsesSource(rop), useP = RopUsesPattern(rop), useD = RopUsesDest(rop);
  if (!useS && !useD && (!useP || pattern->solid)) {
    // A constant result: PATCOPY with a solid brush, BLACKNESS, WHITENESS.
    std::uint32_t value = FixPattern(TermsOf(rop), useP ? pattern->value : 0).a;
    if (dst.mono()) {
      for (int y = r.top; y < r.bottom; ++y) FillMono(dst.row8(y), r.left, n, value & 1);
    } else {
      Block b = BlockOf(dst, r.left, r.top, n, r.bottom - r.top, WholeRows(dst, r.left, n));
      auto fill =
          static_cast<long long>(b.width) * b.height >= kStreamFillPixels ? StreamRow : FillRow;
      for (int y = 0; y < b.height; ++y) fill(b.bits + y * b.strideWords + b.x, value, b.width);
    }
    return true;
  }
  if (rop == 0xCC && !src->surface->mono() && !dst.mono()) {
    // Overlapping sources were copied aside already, so a forward copy is safe. A block of
    // whole rows is one contiguous run: while it fits in the cache the C library copies it
    // without pixman's dispatch; larger runs pixman streams faster.
    Surface& s = const_cast<Surface&>(*src->surface);
    int sx = r.left + src->offset.x, h = r.bottom - r.top;
    bool flat = WholeRows(dst, r.left, n) && WholeRows(s, sx, n);
    Block from = BlockOf(s, sx, r.top + src->offset.y, n, h, flat);
    Block to = BlockOf(dst, r.left, r.top, n, h, flat);
    if (static_cast<long long>(n) * h <= kSmallCopyPixels) {
      for (int y = 0; y < to.height; ++y)
        CopyRow(to.bits + y * to.strideWords + to.x, from.bits + y * from.strideWords + from.x,
                to.width);
    } else if (flat && to.width <= kCachedCopyPixels)
      std::memcpy(to.bits, from.bits, static_cast<size_t>(to.width) * 4);
    else
      pixman_blt(from.bits, to.bits, from.strideWords, to.strideWords, 32, 32, from.x, 0, to.x, 0,
                 to.width, to.height);
    return true;
  }
  if (rop == 0xCC && dst.mono() && !src->surface->mono()) {
    for (int y = r.top; y < r.bottom; ++y)
      PackColorKey(src->surface->row32(y + src->offset.y) + r.left + src->offset.x, n, src->key,
                   dst.row8(y), r.left);
    return true;
  }
  if (useS && dst.mono() && !src->surface->mono() && (!useP || pattern->solid)) {
    // Any other operation from colour onto monochrome with a solid pattern: the source's key
    // bits are packed and combined with the destination's a byte at a time.
    const SolidRop op = FixPattern(TermsOf(rop), useP ? pattern->value : 0);
    for (int y = r.top; y < r.bottom; ++y)
      RopRowColorKey(src->surface->row32(y + src->offset.y) + r.left + src->offset.x, n, src->key,
                     dst.row8(y), r.left, static_cast<int>(op.a & 1), static_cast<int>(op.b & 1),
                     static_cast<int>(op.c & 1), static_cast<int>(op.e & 1));
    return true;
  }
  return false;
}

void GenericRect(Surface& dst, const RECT& r, const RasterSource* src, const Pattern* pattern,
                 std::uint8_t rop) {
  int n = r.right - r.left;
  bool useS = RopUsesSource(rop), useP = RopUsesPattern(rop);
  bool tiled = useP && !pattern->solid;
  bool masked = useP && !pattern->mask.empty();
  RopTerms terms = TermsOf(rop);
  SolidRop solid = FixPattern(terms, useP && pattern->solid ? pattern->value : 0);
  if (useS && src->surface->mono() && !dst.mono() && !tiled && !masked) {
    // The transparent-mask idiom and every other monochrome-to-colour transfer.
    for (int y = r.top; y < r.bottom; ++y)
      RopRowMonoSource(dst.row32(y) + r.left, src->surface->row8(y + src->offset.y),
                       r.left + src->offset.x, n, src->zero, src->one, solid);
    return;
  }
  RowBuffers buf(n);
  if (masked) {
    buf.keep.resize(static_cast<size_t>(n));
    buf.m.resize(static_cast<size_t>(n));
  }
  for (int y = r.top; y < r.bottom; ++y) {
    const std::uint32_t* s =
        useS ? SourceRow(*src, dst.mono(), r.left, y, n, buf.s.data()) : nullptr;
    if (tiled) pattern->fillRow(buf.p.data(), r.left, y, n);
    std::uint32_t* d = dst.mono() ? buf.d.data() : dst.row32(y) + r.left;
    if (dst.mono()) UnpackMono(dst.row8(y), r.left, n, 0, kWhitePixel, d);
    if (masked) std::memcpy(buf.keep.data(), d, static_cast<size_t>(n) * 4);
    if (tiled)
      RopRowPattern(d, s, buf.p.data(), n, terms);
    else
      RopRowSolid(d, s, n, solid);
    if (masked) {
      pattern->maskRow(buf.m.data(), r.left, y, n);
      for (int i = 0; i < n; ++i)
        if (!buf.m[static_cast<size_t>(i)]) d[i] = buf.keep[static_cast<size_t>(i)];
    }
    if (dst.mono()) PackMono(d, n, dst.row8(y), r.left);
  }
}

void RasterBox(Surface& dst, const RECT& r, const RasterSource* src, const Pattern* pattern,
               std::uint8_t rop) {
  if (rop == 0xAA) return;  // the destination as it is
  if (!FastPath(dst, r, src, pattern, rop)) GenericRect(dst, r, src, pattern, rop);
}

// A source rectangle that overlaps its destination on the same surface is read from a copy,
// so every pixel reads the source as it was before the transfer.
bool CopyOverlappingSource(const Surface& dst, const RECT& area, const RasterSource& src,
                           Surface* copy, RasterSource* out) {
  if (src.surface != &dst) return false;
  RECT s{area.left + src.offset.x, area.top + src.offset.y, area.right + src.offset.x,
         area.bottom + src.offset.y};
  if (RectEmpty(IntersectRects(s, area))) return false;
  MakeSurface(s.right - s.left, s.bottom - s.top, dst.bitsPixel == 1 ? 1 : 32, copy);
  for (int y = s.top; y < s.bottom; ++y) {
    if (dst.mono()) {
      std::vector<std::uint32_t> row(static_cast<size_t>(copy->width));
      UnpackMono(dst.row8(y), s.left, copy->width, 0, kWhitePixel, row.data());
      PackMono(row.data(), copy->width, copy->row8(y - s.top), 0);
    } else {
      std::memcpy(copy->row32(y - s.top), dst.row32(y) + s.left,
                  static_cast<size_t>(copy->width) * 4);
    }
  }
  *out = src;
  out->surface = copy;
  out->offset = POINT{src.offset.x - s.left, src.offset.y - s.top};
  return true;
}

// Copies the small block `r` of `dst` (inside it) from (sx, sy) of another colour surface.
void CopySmallBlock(Surface& dst, const RECT& r, const Surface& src, int sx, int sy) {
  const int n = r.right - r.left, h = r.bottom - r.top;
  Surface& from = const_cast<Surface&>(src);
  const bool flat = WholeRows(dst, r.left, n) && WholeRows(from, sx, n);
  const Block a = BlockOf(from, sx, sy, n, h, flat);
  const Block b = BlockOf(dst, r.left, r.top, n, h, flat);
  // A long run of whole rows goes to the C library, whose copy steps round a source and a
  // destination a multiple of 4 KB apart, which would stall each other's loads and stores.
  if (flat && b.width > 256) {
    std::memcpy(b.bits, a.bits, static_cast<size_t>(b.width) * 4);
    return;
  }
  std::uint32_t* to = b.bits + b.x;
  const std::uint32_t* row = a.bits + a.x;
  if (AliasesForwards(to, row)) {
    for (int y = 0; y < b.height; ++y, to += b.strideWords, row += a.strideWords)
      CopyRowBackwards(to, row, b.width);
    return;
  }
  for (int y = 0; y < b.height; ++y, to += b.strideWords, row += a.strideWords)
    CopyRow(to, row, b.width);
}

// The transfers that most calls make — a solid fill or a constant, a copy between two colour
// surfaces — into a clip of one rectangle, small enough for the row loops: worked out here in
// a few steps. False for anything else, which takes the general way.
bool QuickRect(const Target& t, RECT rect, const RasterSource* src, const Pattern* pattern,
               std::uint8_t rop) {
  Surface& dst = *t.surface;
  const std::span<const pixman_box32_t> clip = t.clip->boxes();
  if (clip.size() != 1 || dst.mono()) return false;
  const bool copy = rop == 0xCC;
  if (copy) {
    if (!src || src->surface == &dst || src->surface->mono()) return false;
  } else if (RopUsesSource(rop) || RopUsesDest(rop) ||
             (RopUsesPattern(rop) && (!pattern || pattern->none || !pattern->solid))) {
    return false;
  }
  RECT r = IntersectRects(rect, RECT{clip[0].x1, clip[0].y1, clip[0].x2, clip[0].y2});
  if (copy) {
    const long long ox = src->offset.x, oy = src->offset.y;
    r.left = static_cast<LONG>(std::max<long long>(r.left, -ox));
    r.top = static_cast<LONG>(std::max<long long>(r.top, -oy));
    r.right = static_cast<LONG>(std::min<long long>(r.right, src->surface->width - ox));
    r.bottom = static_cast<LONG>(std::min<long long>(r.bottom, src->surface->height - oy));
  }
  if (RectEmpty(r)) return true;
  const int n = r.right - r.left, h = r.bottom - r.top;
  if (static_cast<long long>(n) * h > kSmallCopyPixels) return false;
  if (copy) {
    CopySmallBlock(dst, r, *src->surface, r.left + src->offset.x, r.top + src->offset.y);
  } else {
    const std::uint32_t value =
        FixPattern(TermsOf(rop), RopUsesPattern(rop) ? pattern->value : 0).a;
    const Block b = BlockOf(dst, r.left, r.top, n, h, WholeRows(dst, r.left, n));
    std::uint32_t* to = b.bits + b.x;
    if (b.width == 1) {
      // A one-pixel column, as a vertical line is: one store a row.
      for (int y = 0; y < b.height; ++y, to += b.strideWords) *to = value;
    } else {
      for (int y = 0; y < b.height; ++y, to += b.strideWords) FillRow(to, value, b.width);
    }
  }
  return true;
}

}  // namespace

namespace {

// A memory DC on a colour bitmap, resolved as it is now, with logical (0, 0) at the bitmap's
// corner (its origins not moved): what the quick lanes draw on.
bool PlainMemoryDc(const Dc& dc) {
  const DcState& s = dc.state;
  return dc.kind == DcKind::Memory && dc.clipValid && dc.surface && dc.surfaceOf == s.bitmap &&
         !dc.surface->mono() && s.viewportOrg.x == 0 && s.viewportOrg.y == 0 &&
         s.windowOrg.x == 0 && s.windowOrg.y == 0;
}

// Far from the ends of the 32-bit range, where the general way clamps as it goes.
constexpr int kFar = 1 << 29;
bool Near(int v) { return v > -kFar && v < kFar; }

}  // namespace

bool QuickMemoryFill(Dc& dc, int x, int y, int w, int h, std::uint8_t rop) {
  if (!PlainMemoryDc(dc) || RopUsesSource(rop) || RopUsesDest(rop)) return false;
  const std::span<const pixman_box32_t> clip = dc.effectiveClip.boxes();
  if (clip.size() != 1 || !Near(x) || !Near(y) || w > kFar || h > kFar) return false;
  std::uint32_t pattern = 0;
  if (RopUsesPattern(rop) && !SolidBrushPixel(dc, dc.state.brush, false, &pattern)) return false;
  const int l = std::max(x, static_cast<int>(clip[0].x1));
  const int t = std::max(y, static_cast<int>(clip[0].y1));
  const int r = std::min(x + w, static_cast<int>(clip[0].x2));
  const int b = std::min(y + h, static_cast<int>(clip[0].y2));
  if (l >= r || t >= b) return true;
  const int n = r - l;
  if (static_cast<long long>(n) * (b - t) > kSmallCopyPixels) return false;
  const std::uint32_t value = FixPattern(TermsOf(rop), pattern).a;
  Surface& surface = *dc.surface;
  const Block block = BlockOf(surface, l, t, n, b - t, WholeRows(surface, l, n));
  std::uint32_t* to = block.bits + block.x;
  for (int row = 0; row < block.height; ++row, to += block.strideWords)
    FillRow(to, value, block.width);
  return true;
}

bool QuickMemoryCopy(Dc& dst, int x, int y, int w, int h, Dc& src, int sx, int sy) {
  if (!PlainMemoryDc(dst) || !PlainMemoryDc(src) || dst.surface == src.surface) return false;
  const std::span<const pixman_box32_t> clip = dst.effectiveClip.boxes();
  if (clip.size() != 1) return false;
  if (!Near(x) || !Near(y) || !Near(sx) || !Near(sy) || w > kFar || h > kFar) return false;
  const Surface& from = *src.surface;
  const int dx = sx - x, dy = sy - y;  // source = destination + (dx, dy)
  const int l = std::max({x, static_cast<int>(clip[0].x1), -dx});
  const int t = std::max({y, static_cast<int>(clip[0].y1), -dy});
  const int r = std::min({x + w, static_cast<int>(clip[0].x2), from.width - dx});
  const int b = std::min({y + h, static_cast<int>(clip[0].y2), from.height - dy});
  if (l >= r || t >= b) return true;
  if (static_cast<long long>(r - l) * (b - t) > kSmallCopyPixels) return false;
  CopySmallBlock(*dst.surface, RECT{l, t, r, b}, from, l + dx, t + dy);
  return true;
}

void RasterRect(const Target& t, RECT rect, const RasterSource* src, const Pattern* pattern,
                std::uint8_t rop) {
  if (QuickRect(t, rect, src, pattern, rop)) return;
  if (RopUsesPattern(rop) && (!pattern || pattern->none)) return;
  if (RopUsesSource(rop) && !src) return;
  rect = IntersectRects(rect, t.surface->bounds());
  if (RopUsesSource(rop)) {
    // A source offset near the end of the range (a window DC far off the screen) leaves the
    // source's extent beyond it; the rectangle is kept in range.
    auto clamp = [](long long v) {
      return static_cast<LONG>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
    };
    long long ox = src->offset.x, oy = src->offset.y;
    RECT valid{clamp(-ox), clamp(-oy), clamp(src->surface->width - ox),
               clamp(src->surface->height - oy)};
    rect = IntersectRects(rect, valid);
  }
  if (RectEmpty(rect)) return;
  std::optional<Surface> copy;
  RasterSource copied;
  if (src && RopUsesSource(rop) && src->surface == t.surface &&
      CopyOverlappingSource(*t.surface, rect, *src, &copy.emplace(), &copied))
    src = &copied;
  // The clip's boxes come in bands from top to bottom: those above the rectangle are passed
  // over, and the first band below it ends the walk.
  for (const pixman_box32_t& b : t.clip->boxes()) {
    if (b.y2 <= rect.top) continue;
    if (b.y1 >= rect.bottom) break;
    RECT r = IntersectRects(rect, RECT{b.x1, b.y1, b.x2, b.y2});
    if (!RectEmpty(r)) RasterBox(*t.surface, r, src, pattern, rop);
  }
}

void RasterRegion(const Target& t, const Region& area, const Pattern* pattern, std::uint8_t rop,
                  POINT shift) {
  if (RopUsesPattern(rop) && (!pattern || pattern->none)) return;
  const RECT extents = area.box();
  const long long reach[] = {extents.left + static_cast<long long>(shift.x),
                             extents.right + static_cast<long long>(shift.x),
                             extents.top + static_cast<long long>(shift.y),
                             extents.bottom + static_cast<long long>(shift.y)};
  if (!std::all_of(std::begin(reach), std::end(reach), [](long long v) { return Fits32(v); })) {
    // Moved out of range, boxes stop at its ends as a moved region's do.
    Region moved(area);
    moved.offset(shift.x, shift.y);
    RasterRegion(t, moved, pattern, rop);
    return;
  }
  // Both regions' boxes come in bands from top to bottom, the bands' bottoms rising with them:
  // the clip's boxes that end above one of the area's end above every later one too. The
  // pieces the two lists overlap in are the intersection, each pixel in one piece.
  const std::span<const pixman_box32_t> clip = t.clip->boxes();
  size_t first = 0;
  for (const pixman_box32_t& a : area.boxes()) {
    const RECT box{a.x1 + shift.x, a.y1 + shift.y, a.x2 + shift.x, a.y2 + shift.y};
    while (first < clip.size() && clip[first].y2 <= box.top) ++first;
    for (size_t i = first; i < clip.size() && clip[i].y1 < box.bottom; ++i) {
      RECT r = IntersectRects(box, RECT{clip[i].x1, clip[i].y1, clip[i].x2, clip[i].y2});
      if (!RectEmpty(r)) RasterBox(*t.surface, r, nullptr, pattern, rop);
    }
  }
}

RasterSource MakeRasterSource(Dc& srcDc, const Surface& src, Dc& dstDc, const Surface& dst) {
  RasterSource s;
  s.surface = &src;
  if (src.mono() && !dst.mono()) {
    s.zero = PixelFromColor(ResolveColor(dstDc, dstDc.state.textColor));
    s.one = PixelFromColor(ResolveColor(dstDc, dstDc.state.bkColor));
  }
  if (!src.mono() && dst.mono()) s.key = PixelFromColor(ResolveColor(srcDc, srcDc.state.bkColor));
  return s;
}

}  // namespace standin::gdi
