#include "gdi/pen.h"

#include "gdi/lines.h"
#include "gdi/objects.h"
#include "gdi/pattern.h"
#include "gdi/raster.h"

#include "core/clamped.h"

#include <algorithm>
#include <array>
#include <span>

namespace standin::gdi {
namespace {

// Dash patterns in pixels: on, off, on, off ...
std::span<const int> DashPattern(int style) {
  static constexpr int kDash[] = {18, 6};
  static constexpr int kDot[] = {3, 3};
  static constexpr int kDashDot[] = {9, 6, 3, 6};
  static constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};
  switch (style) {
    case PS_DASH: return kDash;
    case PS_DOT: return kDot;
    case PS_DASHDOT: return kDashDot;
    case PS_DASHDOTDOT: return kDashDotDot;
    default: return {};
  }
}

// True when the pixel at step `step` of the pattern is a dash, false in a gap.
bool InDash(std::span<const int> pattern, int step) {
  int total = 0;
  for (int n : pattern) total += n;
  int pos = step % total;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pos < pattern[i]) return i % 2 == 0;
    pos -= pattern[i];
  }
  return true;
}

// A solid one-pixel line as the spans it lights: the pixels it puts in one row (one column
// when steep) are one rectangle, filled in one go and clipped as a rectangle is. A line along a
// row or a column is a single span from `a` up to, not including, `b`.
void DrawSolidSegment(const Target& t, PenDraw& pen, POINT a, POINT b) {
  if (a.x == b.x && a.y == b.y) return;
  const Pattern colour = SolidPattern(pen.color);
  if (a.x == b.x || a.y == b.y) {
    RECT r;
    if (a.y == b.y)
      r = b.x > a.x ? RECT{a.x, a.y, b.x, AddClamped(a.y, 1)}
                    : RECT{AddClamped(b.x, 1), a.y, AddClamped(a.x, 1), AddClamped(a.y, 1)};
    else
      r = b.y > a.y ? RECT{a.x, a.y, AddClamped(a.x, 1), b.y}
                    : RECT{a.x, AddClamped(b.y, 1), AddClamped(a.x, 1), AddClamped(a.y, 1)};
    RasterRect(t, r, nullptr, &colour, pen.rop);
    pen.styleStep += static_cast<int>(std::max(r.right - r.left, r.bottom - r.top));
    return;
  }
  const long long dx = static_cast<long long>(b.x) - a.x, dy = static_cast<long long>(b.y) - a.y;
  const bool alongRows = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  RECT span{};
  bool open = false;
  auto flush = [&] {
    if (open) RasterRect(t, span, nullptr, &colour, pen.rop);
  };
  ForEachLinePixel(a, b, [&](int x, int y) {
    ++pen.styleStep;
    if (open && alongRows && y == span.top) {
      span.left = std::min<LONG>(span.left, x);
      span.right = std::max<LONG>(span.right, AddClamped(x, 1));
      return;
    }
    if (open && !alongRows && x == span.left) {
      span.top = std::min<LONG>(span.top, y);
      span.bottom = std::max<LONG>(span.bottom, AddClamped(y, 1));
      return;
    }
    flush();
    span = RECT{x, y, AddClamped(x, 1), AddClamped(y, 1)};
    open = true;
  });
  flush();
}

}  // namespace

namespace {

// Everything a realized pen is made of: a pen's fields never change after its creation, so a
// pen realized from the same values is the same.
struct PenInputs {
  UINT style = 0;
  LONG width = 0;
  COLORREF color = 0, bkColor = 0;
  int bkMode = 0, rop2 = 0;
  bool mono = false;
  bool operator==(const PenInputs&) const = default;
};

PenDraw Realize(const Dc& dc, const PenInputs& in) {
  PenDraw pen;
  pen.none = false;
  pen.width = in.width > 1 ? in.width : 1;
  pen.style = static_cast<int>(in.style & PS_STYLE_MASK);
  // Dashes exist for one-pixel pens only; a wide dashed pen draws solid.
  if (pen.width > 1 && pen.style != PS_INSIDEFRAME) pen.style = PS_SOLID;
  pen.color = ExpandColor(dc, in.color, in.mono);
  pen.gapColor = ExpandColor(dc, in.bkColor, in.mono);
  pen.opaqueGaps = in.bkMode == OPAQUE;
  // Every line realizes its pen: the sixteen conversions are worked out once.
  static constexpr auto kRops = [] {
    std::array<std::uint8_t, 16> rops{};
    for (int i = 0; i < 16; ++i) rops[static_cast<size_t>(i)] = RopFromRop2(i + 1);
    return rops;
  }();
  pen.rop = kRops[static_cast<unsigned>(in.rop2 - 1) & 0xF];
  pen.terms = TermsOf(pen.rop);
  return pen;
}

}  // namespace

PenDraw RealizePen(Dc& dc, const Surface& target) {
  const PenObject* p = Find<PenObject>(dc.state.pen);
  if (!p || (p->log.lopnStyle & PS_STYLE_MASK) == PS_NULL) return PenDraw{};
  const PenInputs in{p->log.lopnStyle,
                     p->log.lopnWidth.x,
                     dc.state.pen == StockObject(DC_PEN) ? dc.state.dcPenColor : p->log.lopnColor,
                     dc.state.bkColor,
                     dc.state.bkMode,
                     dc.state.rop2,
                     target.mono()};
  // A control draws its bevels with a few pens in turn: the last four realized are kept. A
  // palette index reads the DC's palette, whose entries may change, so such a pen is realized
  // every time.
  struct Kept {
    PenInputs in;
    PenDraw pen;
    bool known = false;
  };
  static std::array<Kept, 4> kept;
  static size_t next = 0;
  const bool keep = (in.color >> 24) != 0x01 && (in.bkColor >> 24) != 0x01;
  if (keep)
    for (const Kept& k : kept)
      if (k.known && k.in == in) return k.pen;
  PenDraw pen = Realize(dc, in);
  if (keep) {
    kept[next] = Kept{in, pen, true};
    next = (next + 1) % kept.size();
  }
  return pen;
}

void PlotPenPixel(const Target& t, int x, int y, std::uint32_t color, const RopTerms& terms) {
  if (!t.clip->contains(x, y)) return;
  Surface& s = *t.surface;
  std::uint32_t d = s.mono() ? (s.pixel(x, y) ? 0xFFFFFFu : 0u) : s.pixel(x, y);
  s.setPixel(x, y, ApplyRop(terms, color, 0, d));
}

void DrawSegment(const Target& t, PenDraw& pen, POINT a, POINT b) {
  if (pen.none) return;
  if (pen.width > 1) {
    WideStroke stroke(pen.width, t.clip->box());
    stroke.addSegment(a, b);
    FillWithPen(t, pen, stroke.region());
    return;
  }
  std::span<const int> dashes = DashPattern(pen.style);
  if (dashes.empty()) {
    DrawSolidSegment(t, pen, a, b);
    return;
  }
  ForEachLinePixel(a, b, [&](int x, int y) {
    if (InDash(dashes, pen.styleStep))
      PlotPenPixel(t, x, y, pen.color, pen.terms);
    else if (pen.opaqueGaps)
      PlotPenPixel(t, x, y, pen.gapColor, pen.terms);
    ++pen.styleStep;
  });
}

void DrawStyledPoints(const Target& t, PenDraw& pen, const POINT* points, size_t count) {
  std::span<const int> dashes = DashPattern(pen.style);
  for (size_t i = 0; i < count; ++i) {
    if (dashes.empty() || InDash(dashes, pen.styleStep))
      PlotPenPixel(t, points[i].x, points[i].y, pen.color, pen.terms);
    else if (pen.opaqueGaps)
      PlotPenPixel(t, points[i].x, points[i].y, pen.gapColor, pen.terms);
    ++pen.styleStep;
  }
}

void FillWithPen(const Target& t, const PenDraw& pen, const Region& area) {
  if (pen.none) return;
  Pattern p = SolidPattern(pen.color);
  RasterRegion(t, area, &p, pen.rop);
}

}  // namespace standin::gdi
