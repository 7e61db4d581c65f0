// What the window manager and the text module need of the GDI (bridge/graphics.h).
#include "bridge/graphics.h"

#include <standin.h>

#include <algorithm>
#include <array>
#include <emmintrin.h>
#include <vector>

#include "gdi/color.h"
#include "gdi/pattern.h"
#include "gdi/raster.h"
#include "gdi/rop.h"
#include "gdi/state.h"

namespace standin::bridge {

using namespace standin;
using namespace standin::gdi;

const pixman_region32_t* RegionData(HRGN rgn) {
  const RegionObject* r = Find<RegionObject>(rgn);
  return r ? r->region.raw() : nullptr;
}

HRGN CreateRegionFromData(const pixman_region32_t* data) {
  if (!data) return nullptr;
  GdiObject o;
  o.data = RegionObject{Region(data)};
  return static_cast<HRGN>(AddInternalObject(std::move(o)));
}

void WindowDestroyed(HWND hwnd) {
  GdiState& s = Gdi();
  if (auto it = s.ownDcs.find(hwnd); it != s.ownDcs.end()) {
    s.retiredOwnDcs.insert(reinterpret_cast<std::uintptr_t>(it->second));
    RemoveDc(it->second);
    s.ownDcs.erase(it);
  }
  // DCs still held for it paint nothing from now on.
  auto [first, last] = s.windowDcs.equal_range(hwnd);
  for (auto entry = first; entry != last; ++entry)
    if (Dc* dc = FindDc(entry->second)) {
      dc->windowGone = true;
      dc->generation = ~std::uint64_t{0};
      dc->clipValid = false;
    }
}

SIZE ScreenSize() {
  const Surface& screen = Gdi().screen;
  return SIZE{screen.width, screen.height};
}

void ResizeScreen(int cx, int cy) { StandinSetScreenSize(cx, cy); }

void CopyScreenPixels(const pixman_region32_t* target, int dx, int dy) {
  Surface& screen = Gdi().screen;
  if (screen.mono() || (dx == 0 && dy == 0)) return;
  // Clip once: the target's box, and its source, inside the screen.
  const pixman_box32_t* extents = pixman_region32_extents(const_cast<pixman_region32_t*>(target));
  const int left = std::max({extents->x1, 0, dx}),
            right = std::min({extents->x2, screen.width, screen.width + dx});
  const int top = std::max({extents->y1, 0, dy}),
            bottom = std::min({extents->y2, screen.height, screen.height + dy});
  if (left >= right || top >= bottom) return;
  // The source rows as they were, since source and target may overlap.
  const int width = right - left;
  std::vector<std::uint32_t> before(static_cast<size_t>(width) * static_cast<size_t>(bottom - top));
  for (int y = top; y < bottom; ++y)
    std::copy_n(screen.row32(y - dy) + (left - dx), width,
                &before[static_cast<size_t>(y - top) * width]);
  int count = 0;
  const pixman_box32_t* boxes =
      pixman_region32_rectangles(const_cast<pixman_region32_t*>(target), &count);
  for (int i = 0; i < count; ++i) {
    const int x1 = std::max(boxes[i].x1, left), x2 = std::min(boxes[i].x2, right);
    const int y1 = std::max(boxes[i].y1, top), y2 = std::min(boxes[i].y2, bottom);
    for (int y = y1; y < y2; ++y)
      if (x1 < x2)
        std::copy_n(&before[static_cast<size_t>(y - top) * width + (x1 - left)], x2 - x1,
                    screen.row32(y) + x1);
  }
}

bool GetTextState(HDC hdc, TextState* out) {
  Dc* dc = FindDc(hdc);
  if (!dc || !out) return false;
  const FontObject* font = Find<FontObject>(dc->state.font);
  if (font) out->font = font->log;
  out->textColor = ResolveColor(*dc, dc->state.textColor);
  out->bkColor = ResolveColor(*dc, dc->state.bkColor);
  out->bkMode = dc->state.bkMode;
  out->textAlign = dc->state.textAlign;
  out->currentPosition = dc->state.position;
  return font != nullptr;
}

void SetCurrentPosition(HDC hdc, POINT logical) {
  if (Dc* dc = FindDc(hdc)) dc->state.position = logical;
}

void FillSolidRect(HDC hdc, const RECT& rect, COLORREF color, const RECT* clip) {
  Dc* dc = FindDc(hdc, "FillSolidRect");
  Target t;
  if (!dc || !ResolveTarget(*dc, &t)) return;
  RECT r = clip ? IntersectRects(rect, *clip) : rect;
  Pattern p = SolidPattern(ExpandColor(*dc, color, t.surface->mono()));
  RasterRect(t, t.toSurface(r), nullptr, &p, RopIndex(PATCOPY));
}

namespace {

// The four pixels a half of a mask byte lights, most significant bit first: lane k is all ones
// where bit 3 - k is set.
alignas(16) constexpr std::array<std::array<std::uint32_t, 4>, 16> kNibbleLanes = [] {
  std::array<std::array<std::uint32_t, 4>, 16> lanes{};
  for (int n = 0; n < 16; ++n)
    for (int k = 0; k < 4; ++k)
      lanes[static_cast<size_t>(n)][static_cast<size_t>(k)] = (n >> (3 - k)) & 1 ? ~0u : 0u;
  return lanes;
}();

// Four pixels from `at` take `value` where the lanes are set and keep their own elsewhere.
inline void BlendFour(std::uint32_t* at, __m128i value, unsigned nibble) {
  if (!nibble) return;
  const __m128i lanes = _mm_load_si128(reinterpret_cast<const __m128i*>(kNibbleLanes[nibble].data()));
  const __m128i old = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(at),
                   _mm_or_si128(_mm_and_si128(lanes, value), _mm_andnot_si128(lanes, old)));
}

// Sets the pixels of one mask row's bits [from, to) that are 1, a mask byte at a time: an empty
// byte costs one test, and a byte whose eight pixels lie inside the surface row (`width`
// pixels) is blended in two four-pixel steps; its pixels outside [from, to) are written back
// as they were. Mask bit 0 is pixel `left` of the surface row `out`.
void PaintMaskRow(const unsigned char* row, int from, int to, std::uint32_t value,
                  std::uint32_t* out, int left, int width) {
  const __m128i values = _mm_set1_epi32(static_cast<int>(value));
  for (int base = from & ~7; base < to; base += 8) {
    unsigned byte = row[base >> 3];
    if (base < from) byte &= 0xFFu >> (from - base);
    if (base + 8 > to) byte &= 0xFFu << (base + 8 - to);
    if (!byte) continue;
    const int px = left + base;
    if (px >= 0 && px + 8 <= width) {
      BlendFour(out + px, values, byte >> 4);
      BlendFour(out + px + 4, values, byte & 15);
      continue;
    }
    while (byte) {
      const int bit = __builtin_clz(byte) - 24;  // the first set bit, from the left
      out[px + bit] = value;
      byte &= ~(0x80u >> bit);
    }
  }
}

// The same on a 1-bpp surface row, whose mask bit 0 is at pixel `left`.
void PaintMaskRow(const unsigned char* row, int from, int to, std::uint32_t bit,
                  std::uint8_t* out, int left) {
  for (int mx = from; mx < to; ++mx)
    if ((row[mx >> 3] >> (7 - (mx & 7))) & 1) {
      const int px = left + mx;
      const auto mask = static_cast<std::uint8_t>(0x80u >> (px & 7));
      out[px >> 3] = static_cast<std::uint8_t>(bit ? out[px >> 3] | mask : out[px >> 3] & ~mask);
    }
}

}  // namespace

void DrawMonoMasks(HDC hdc, std::span<const MonoMask> masks, COLORREF color, const RECT* clip) {
  Dc* dc = FindDc(hdc, "DrawMonoMasks");
  Target t;
  if (!dc || !ResolveTarget(*dc, &t)) return;
  const std::uint32_t value = ExpandColor(*dc, color, t.surface->mono());
  const std::span<const pixman_box32_t> boxes = t.clip->boxes();
  for (const MonoMask& mask : masks) {
    if (!mask.bits) continue;
    RECT area{mask.x, mask.y, mask.x + mask.width, mask.y + mask.height};
    if (clip) area = IntersectRects(area, *clip);
    area = IntersectRects(t.toSurface(area), t.surface->bounds());
    if (RectEmpty(area)) continue;
    const int left = mask.x + t.offset.x, top = mask.y + t.offset.y;  // (0, 0) on the surface
    for (const pixman_box32_t& b : boxes) {
      if (b.y2 <= area.top) continue;
      if (b.y1 >= area.bottom) break;  // the boxes come in bands from top to bottom
      RECT r = IntersectRects(area, RECT{b.x1, b.y1, b.x2, b.y2});
      if (RectEmpty(r)) continue;
      for (int sy = r.top; sy < r.bottom; ++sy) {
        const unsigned char* row = mask.bits + static_cast<ptrdiff_t>(sy - top) * mask.stride;
        if (t.surface->mono())
          PaintMaskRow(row, r.left - left, r.right - left, value & 1, t.surface->row8(sy), left);
        else
          PaintMaskRow(row, r.left - left, r.right - left, value & 0xFFFFFF, t.surface->row32(sy),
                       left, t.surface->width);
      }
    }
  }
}

}  // namespace standin::bridge
