#include "gdi/objects.h"

#include "core/diagnostics.h"
#include "gdi/peers.h"
#include "gdi/state.h"

#include <cstring>

namespace standin::gdi {
namespace {

// One row per stock object, in GetStockObject's numbering.
struct StockRow {
  int index;
  DWORD type;
  UINT style;  // pen or brush style
  COLORREF color;
};

constexpr StockRow kStockRows[] = {
    {WHITE_BRUSH, OBJ_BRUSH, BS_SOLID, RGB(255, 255, 255)},
    {LTGRAY_BRUSH, OBJ_BRUSH, BS_SOLID, RGB(192, 192, 192)},
    {GRAY_BRUSH, OBJ_BRUSH, BS_SOLID, RGB(128, 128, 128)},
    {DKGRAY_BRUSH, OBJ_BRUSH, BS_SOLID, RGB(64, 64, 64)},
    {BLACK_BRUSH, OBJ_BRUSH, BS_SOLID, RGB(0, 0, 0)},
    {NULL_BRUSH, OBJ_BRUSH, BS_NULL, 0},
    {WHITE_PEN, OBJ_PEN, PS_SOLID, RGB(255, 255, 255)},
    {BLACK_PEN, OBJ_PEN, PS_SOLID, RGB(0, 0, 0)},
    {NULL_PEN, OBJ_PEN, PS_NULL, 0},
    {OEM_FIXED_FONT, OBJ_FONT, 0, 0},
    {ANSI_FIXED_FONT, OBJ_FONT, 0, 0},
    {ANSI_VAR_FONT, OBJ_FONT, 0, 0},
    {SYSTEM_FONT, OBJ_FONT, 0, 0},
    {DEVICE_DEFAULT_FONT, OBJ_FONT, 0, 0},
    {DEFAULT_PALETTE, OBJ_PAL, 0, 0},
    {SYSTEM_FIXED_FONT, OBJ_FONT, 0, 0},
    {DEFAULT_GUI_FONT, OBJ_FONT, 0, 0},
    {DC_BRUSH, OBJ_BRUSH, BS_SOLID, RGB(255, 255, 255)},
    {DC_PEN, OBJ_PEN, PS_SOLID, RGB(0, 0, 0)},
};

GdiObject MakeStock(const StockRow& row) {
  GdiObject o;
  o.stock = true;
  switch (row.type) {
    case OBJ_BRUSH: o.data = BrushObject{LOGBRUSH{row.style, row.color, 0}, nullptr}; break;
    case OBJ_PEN: o.data = PenObject{LOGPEN{row.style, POINT{0, 0}, row.color}}; break;
    case OBJ_PAL: o.data = PaletteObject{DefaultPaletteEntries()}; break;
    default: {
      FontObject font;
      if (!peers::StockFont(row.index, &font.log)) {
        // Only reached if the text module lacks a stock font; keep a usable System face.
        font.log.lfHeight = 16;
        font.log.lfWeight = 700;
        std::strcpy(font.log.lfFaceName, "System");
      }
      o.data = font;
      break;
    }
  }
  return o;
}

constexpr size_t kSpareObjectNodes = 64;

HGDIOBJ Insert(GdiState& s, GdiObject&& object) {
  s.nextHandle += 4;
  GdiState::ObjectTable::iterator it;
  if (s.spareObjectNodes.empty()) {
    it = s.objects.emplace_hint(s.objects.end(), s.nextHandle, std::move(object));
  } else {
    GdiState::ObjectTable::node_type node = std::move(s.spareObjectNodes.back());
    s.spareObjectNodes.pop_back();
    node.key() = s.nextHandle;
    node.mapped() = std::move(object);
    it = s.objects.insert(s.objects.end(), std::move(node));
  }
  // A new object is about to be selected and used: it goes straight into the cache.
  s.objectCache.put(s.nextHandle, &it->second);
  return reinterpret_cast<HGDIOBJ>(s.nextHandle);
}

void CreateStockObjects(GdiState& s) {
  for (const StockRow& row : kStockRows)
    s.stock[static_cast<size_t>(row.index)] = Insert(s, MakeStock(row));
  GdiObject bitmap;
  bitmap.stock = true;
  BitmapObject b;
  MakeSurface(1, 1, 1, &b.surface);
  bitmap.data = std::move(b);
  s.defaultBitmap = static_cast<HBITMAP>(Insert(s, std::move(bitmap)));
}

void ResetGraphics() {
  GdiState& s = Gdi();
  s.dcs.clear();
  s.spareWindowDcs.clear();
  s.dcCache.clear();
  s.objectCache.clear();
  s.ownDcs.clear();
  s.windowDcs.clear();
  s.retiredOwnDcs.clear();
  s.visibleRegions.clear();
  std::erase_if(s.objects, [](const auto& entry) { return !entry.second.stock; });
  for (auto& [value, object] : s.objects) object.references = 0;
  // Every memory DC starts on the shared 1 x 1 bitmap; whatever was drawn on it goes.
  if (auto* b = std::get_if<BitmapObject>(&FindObject(s.defaultBitmap)->data))
    b->surface.setPixel(0, 0, 0);
  MakeSurface(kDefaultScreenWidth, kDefaultScreenHeight, 32, &s.screen);
  bridge::ScreenRemade();
  s.logPixels = 96;
}

void CountObjects(StandinCounts& counts) {
  for (const auto& [value, object] : Gdi().objects) {
    if (object.stock) continue;
    ++counts.gdiObjects;
    switch (object.type()) {
      case OBJ_PEN: ++counts.pens; break;
      case OBJ_BRUSH: ++counts.brushes; break;
      case OBJ_FONT: ++counts.fonts; break;
      case OBJ_BITMAP: ++counts.bitmaps; break;
      case OBJ_REGION: ++counts.regions; break;
      case OBJ_PAL: ++counts.palettes; break;
    }
  }
  for (const auto& [value, dc] : Gdi().dcs)
    if (!dc->own) ++counts.dcs;
}

const Registration registration([] {
  OnReset(ResetPhase::Graphics, ResetGraphics);
  OnCount(CountObjects);
});

}  // namespace

GdiState* MakeGdiState() {
  auto* s = new GdiState;  // lives for the process: static destructors may still draw
  s->spareObjectNodes.reserve(kSpareObjectNodes);
  MakeSurface(kDefaultScreenWidth, kDefaultScreenHeight, 32, &s->screen);
  s->layoutGeneration = bridge::WindowLayoutCounter();
  CreateStockObjects(*s);
  return s;
}

std::uintptr_t NextHandleValue() {
  GdiState& s = Gdi();
  s.nextHandle += 4;
  return s.nextHandle;
}

DWORD GdiObject::type() const {
  switch (data.index()) {
    case 0: return OBJ_PEN;
    case 1: return OBJ_BRUSH;
    case 2: return OBJ_FONT;
    case 3: return OBJ_BITMAP;
    case 4: return OBJ_REGION;
    default: return OBJ_PAL;
  }
}

GdiObject* FindObject(HGDIOBJ h) {
  if (!h) return nullptr;
  GdiState& s = Gdi();
  auto value = reinterpret_cast<std::uintptr_t>(h);
  if (GdiObject* cached = s.objectCache.get(value)) return cached;
  auto it = s.objects.find(value);
  if (it == s.objects.end()) return nullptr;
  s.objectCache.put(value, &it->second);
  return &it->second;
}

HGDIOBJ AddObject(GdiObject&& object) {
  Gdi();
  if (ShouldFail(STANDIN_FAULT_GDIOBJECT)) return nullptr;
  return Insert(Gdi(), std::move(object));
}

HGDIOBJ AddInternalObject(GdiObject&& object) { return Insert(Gdi(), std::move(object)); }

void RemoveObject(HGDIOBJ h) {
  GdiState& s = Gdi();
  const auto value = reinterpret_cast<std::uintptr_t>(h);
  s.objectCache.drop(value);
  auto it = s.objects.find(value);
  if (it == s.objects.end()) return;
  GdiState::ObjectTable::node_type node = s.objects.extract(it);
  if (s.spareObjectNodes.size() >= kSpareObjectNodes) return;
  // What the object held (pixels, a region's boxes, a pattern) goes now, not when the node is
  // reused; a pen or a font holds nothing.
  auto& data = node.mapped().data;
  if (!std::holds_alternative<PenObject>(data) && !std::holds_alternative<FontObject>(data))
    data = PenObject{};
  s.spareObjectNodes.push_back(std::move(node));
}

HGDIOBJ StockObject(int index) {
  if (index < 0 || index > STOCK_LAST) return nullptr;
  return Gdi().stock[static_cast<size_t>(index)];
}

HBITMAP DefaultBitmap() { return Gdi().defaultBitmap; }

void Retain(HGDIOBJ h) {
  if (GdiObject* o = FindObject(h); o && !o->stock) ++o->references;
}

void Release(HGDIOBJ h) {
  if (GdiObject* o = FindObject(h); o && !o->stock && o->references > 0) --o->references;
}

const std::vector<PALETTEENTRY>& DefaultPaletteEntries() {
  static const std::vector<PALETTEENTRY> entries = {
      {0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},
      {0, 0, 128, 0},     {128, 0, 128, 0},   {0, 128, 128, 0},   {192, 192, 192, 0},
      {192, 220, 192, 0}, {166, 202, 240, 0}, {255, 251, 240, 0}, {160, 160, 164, 0},
      {128, 128, 128, 0}, {255, 0, 0, 0},     {0, 255, 0, 0},     {255, 255, 0, 0},
      {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},   {255, 255, 255, 0},
  };
  return entries;
}

}  // namespace standin::gdi
