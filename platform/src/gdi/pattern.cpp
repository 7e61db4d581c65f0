#include "gdi/pattern.h"

#include "gdi/color.h"
#include "gdi/objects.h"

#include <algorithm>
#include <cstring>

namespace standin::gdi {
namespace {

// Rows of the 8 x 8 hatch tiles, most significant bit leftmost.
constexpr std::uint8_t kHatches[6][8] = {
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00},  // HS_HORIZONTAL
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // HS_VERTICAL
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // HS_FDIAGONAL
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // HS_BDIAGONAL
    {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08},  // HS_CROSS
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // HS_DIAGCROSS
};

int Wrap(int v, int n) {
  int r = v % n;
  return r < 0 ? r + n : r;
}

}  // namespace

void Pattern::fillRow(std::uint32_t* out, int x, int y, int n) const {
  if (solid) {
    for (int i = 0; i < n; ++i) out[i] = value;
    return;
  }
  const std::uint32_t* row = tile.data() + static_cast<size_t>(Wrap(y - origin.y, height)) * width;
  int col = Wrap(x - origin.x, width);
  // One period from the tile, then the row doubles itself: every copy is a whole number of
  // periods long, so it stays in phase.
  int filled = 0;
  for (; filled < n && filled < width; ++filled) {
    out[filled] = row[col];
    if (++col == width) col = 0;
  }
  while (filled < n) {
    int run = std::min(filled, n - filled);
    std::memcpy(out + filled, out, static_cast<size_t>(run) * 4);
    filled += run;
  }
}

void Pattern::maskRow(std::uint8_t* out, int x, int y, int n) const {
  const std::uint8_t* row = mask.data() + static_cast<size_t>(Wrap(y - origin.y, height)) * width;
  int col = Wrap(x - origin.x, width);
  for (int i = 0; i < n; ++i) {
    out[i] = row[col];
    if (++col == width) col = 0;
  }
}

COLORREF ResolveColor(const Dc& dc, COLORREF color) {
  if ((color >> 24) == 0x01) {
    const PaletteObject* palette = Find<PaletteObject>(dc.state.palette);
    size_t index = color & 0xFFFF;
    if (!palette || index >= palette->entries.size()) index = 0;
    const PALETTEENTRY& e = palette ? palette->entries[index] : DefaultPaletteEntries()[0];
    return RGB(e.peRed, e.peGreen, e.peBlue);
  }
  return color & 0xFFFFFF;
}

std::uint32_t ExpandColor(const Dc& dc, COLORREF color, bool monoTarget) {
  COLORREF c = ResolveColor(dc, color);
  if (monoTarget) return MonoFromColor(c) ? kWhitePixel : 0;
  return PixelFromColor(c);
}

namespace {

COLORREF BrushColor(const Dc& dc, HBRUSH brush, const BrushObject& b) {
  return brush == StockObject(DC_BRUSH) ? dc.state.dcBrushColor : b.log.lbColor;
}

}  // namespace

bool SolidBrushPixel(const Dc& dc, HBRUSH brush, bool monoTarget, std::uint32_t* out) {
  const BrushObject* b = Find<BrushObject>(brush);
  if (!b || b->log.lbStyle != BS_SOLID) return false;
  *out = ExpandColor(dc, BrushColor(dc, brush, *b), monoTarget);
  return true;
}

Pattern RealizeBrush(Dc& dc, HBRUSH brush, const Surface& target) {
  Pattern p;
  const BrushObject* b = Find<BrushObject>(brush);
  if (!b || b->log.lbStyle == BS_NULL) {
    p.none = true;
    return p;
  }
  bool mono = target.mono();
  COLORREF color = BrushColor(dc, brush, *b);
  if (b->log.lbStyle == BS_SOLID) return SolidPattern(ExpandColor(dc, color, mono));

  p.solid = false;
  POINT org = DeviceOrigin(dc);
  p.origin = POINT{org.x + dc.state.brushOrg.x, org.y + dc.state.brushOrg.y};
  if (b->log.lbStyle == BS_HATCHED) {
    const std::uint8_t* rows = kHatches[b->log.lbHatch <= HS_DIAGCROSS ? b->log.lbHatch : 0];
    std::uint32_t fore = ExpandColor(dc, color, mono);
    std::uint32_t back = ExpandColor(dc, dc.state.bkColor, mono);
    p.width = p.height = 8;
    p.tile.resize(64);
    if (dc.state.bkMode == TRANSPARENT) p.mask.resize(64);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        bool on = (rows[y] >> (7 - x)) & 1;
        p.tile[static_cast<size_t>(y * 8 + x)] = on ? fore : back;
        if (!p.mask.empty()) p.mask[static_cast<size_t>(y * 8 + x)] = on;
      }
    return p;
  }
  // Pattern brushes: a monochrome bitmap takes the DC's text (0) and background (1) colours on
  // a colour target; a colour bitmap on a monochrome target turns its background colour white.
  const Surface& s = *b->pattern;
  p.width = s.width;
  p.height = s.height;
  p.tile.resize(static_cast<size_t>(s.width) * s.height);
  std::uint32_t zero = mono ? 0 : PixelFromColor(ResolveColor(dc, dc.state.textColor));
  std::uint32_t one = mono ? kWhitePixel : PixelFromColor(ResolveColor(dc, dc.state.bkColor));
  std::uint32_t bk = PixelFromColor(ResolveColor(dc, dc.state.bkColor));
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) {
      std::uint32_t v = s.pixel(x, y);
      std::uint32_t out = s.mono() ? (v ? one : zero) : mono ? (v == bk ? kWhitePixel : 0) : v;
      p.tile[static_cast<size_t>(y) * s.width + x] = out;
    }
  if (p.tile.empty()) p.none = true;
  return p;
}

}  // namespace standin::gdi
