// What the window manager and the text module need of the GDI (bridge/graphics.h).
#include "bridge/graphics.h"

#include <standin.h>

#include <algorithm>
#include <array>
#include <vector>

#include "gdi/color.h"
#include "gdi/mask_rows.h"
#include "gdi/pattern.h"
#include "gdi/raster.h"
#include "gdi/rop.h"
#include "gdi/state.h"

namespace standin::bridge {

using namespace standin;
using namespace standin::gdi;

// The pointer is borrowed from the region object, so it must not be used once that region is
// deleted. A handle that is not a region gives null.
const pixman_region32_t* RegionData(HRGN rgn) {
  const RegionObject* r = Find<RegionObject>(rgn);
  return r ? r->region.raw() : nullptr;
}

// The new object holds a Region built from data, and the caller owns the returned handle. Null
// data gives a null handle.
HRGN CreateRegionFromData(const pixman_region32_t* data) {
  if (!data) return nullptr;
  GdiObject o;
  o.data = RegionObject{Region(data)};
  return static_cast<HRGN>(AddInternalObject(std::move(o)));
}

// The window's own DC is removed outright, while other DCs obtained for it stay in the table,
// marked as gone, until their holders give them up.
void WindowDestroyed(HWND hwnd) {
  GdiState& s = Gdi();
  if (auto it = s.ownDcs.find(hwnd); it != s.ownDcs.end()) {
    // The handle value is noted first, because erasing the entry below invalidates the iterator it
    // is read through.
    s.retiredOwnDcs.insert(reinterpret_cast<std::uintptr_t>(it->second));
    RemoveDc(it->second);
    s.ownDcs.erase(it);
  }
  // DCs still held for it paint nothing from now on.
  auto [first, last] = s.windowDcs.equal_range(hwnd);
  for (auto entry = first; entry != last; ++entry)
    if (Dc* dc = FindDc(entry->second)) {
      dc->windowGone = true;
      // All bits set is a value no ordinary count reaches, so it stands apart from real
      // generations. Clearing clipValid as well discards the clip computed while the window
      // existed.
      dc->generation = ~std::uint64_t{0};
      dc->clipValid = false;
    }
}

SIZE ScreenSize() {
  const Surface& screen = Gdi().screen;
  return SIZE{screen.width, screen.height};
}

void ResizeScreen(int cx, int cy) { StandinSetScreenSize(cx, cy); }

// Moves screen pixels by (dx, dy). The target region is given where the pixels land, so the pixel
// at (x, y) comes from (x - dx, y - dy).
void CopyScreenPixels(const pixman_region32_t* target, int dx, int dy) {
  Surface& screen = Gdi().screen;
  if (screen.mono() || (dx == 0 && dy == 0)) return;
  // Clip once: the target's box, and its source, inside the screen.
  const pixman_box32_t* extents = pixman_region32_extents(const_cast<pixman_region32_t*>(target));
  // Both x and x - dx must lie on the screen. On a screen 800 wide, dx = 100 limits x to 100..800,
  // read from 0..700; dx = -100 limits it to 0..700, read from 100..800.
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
    // Each box is cut to the saved area, since reading outside it would run past the buffer. A box
    // wholly outside comes out with x1 >= x2 or y1 >= y2 and copies nothing.
    const int x1 = std::max(boxes[i].x1, left), x2 = std::min(boxes[i].x2, right);
    const int y1 = std::max(boxes[i].y1, top), y2 = std::min(boxes[i].y2, bottom);
    for (int y = y1; y < y2; ++y)
      if (x1 < x2)
        std::copy_n(&before[static_cast<size_t>(y - top) * width + (x1 - left)], x2 - x1,
                    screen.row32(y) + x1);
  }
}

// If the DC's font cannot be found, the result is false and out->font is left untouched, but the
// colours, modes and position are still filled in.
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
  // The clip is in the same logical coordinates as rect, so the two are intersected before
  // toSurface moves the result.
  RECT r = clip ? IntersectRects(rect, *clip) : rect;
  Pattern p = SolidPattern(ExpandColor(*dc, color, t.surface->mono()));
  RasterRect(t, t.toSurface(r), nullptr, &p, RopIndex(PATCOPY));
}

// Each mask is cut to the optional clip, the surface and then every box of the DC's clip region,
// and only the set bits that remain are painted. The colour is expanded once for all masks.
void DrawMonoMasks(HDC hdc, std::span<const MonoMask> masks, COLORREF color, const RECT* clip) {
  Dc* dc = FindDc(hdc, "DrawMonoMasks");
  Target t;
  if (!dc || !ResolveTarget(*dc, &t)) return;
  const std::uint32_t value = ExpandColor(*dc, color, t.surface->mono());
  const std::span<const pixman_box32_t> boxes = t.clip->boxes();
  const bool mono = t.surface->mono();
  for (const MonoMask& mask : masks) {
    if (!mask.bits) continue;
    RECT area{mask.x, mask.y, mask.x + mask.width, mask.y + mask.height};
    if (clip) area = IntersectRects(area, *clip);
    area = IntersectRects(t.toSurface(area), t.surface->bounds());
    if (RectEmpty(area)) continue;
    // These may be negative or lie outside the clip; they serve to turn surface positions back
    // into mask columns and rows. With left = 15, a box starting at x = 18 begins at mask column
    // 3.
    const int left = mask.x + t.offset.x, top = mask.y + t.offset.y;  // (0, 0) on the surface
    for (const pixman_box32_t& b : boxes) {
      if (b.y2 <= area.top) continue;
      if (b.y1 >= area.bottom) break;  // the boxes come in bands from top to bottom
      RECT r = IntersectRects(area, RECT{b.x1, b.y1, b.x2, b.y2});
      if (RectEmpty(r)) continue;
      // Skips the mask rows above the clipped part: with top = 10 and r.top = 12, bits starts two
      // strides in. Both painting paths below therefore count rows from r.top.
      const unsigned char* bits = mask.bits + static_cast<ptrdiff_t>(r.top - top) * mask.stride;
      if (!mono) {
        gdi::PaintMaskBox(bits, mask.stride, r.left - left, r.right - left, r.bottom - r.top,
                     value & 0xFFFFFF, *t.surface, r.top, left);
        continue;
      }
      // A mono surface is written through row8 with just the low bit of the colour, one row at a
      // time.
      for (int sy = r.top; sy < r.bottom; ++sy)
        PaintMaskRow(bits + static_cast<ptrdiff_t>(sy - r.top) * mask.stride, r.left - left,
                     r.right - left, value & 1, t.surface->row8(sy), left);
    }
  }
}

}  // namespace standin::bridge
