// The GDI object table: pens, brushes, fonts, bitmaps, regions and palettes behind their
// handles, with stock objects, selection counts and accounting.
#pragma once

#include "core/region.h"
#include "gdi/surface.h"

#include <windows.h>

#include <memory>
#include <variant>
#include <vector>

namespace standin::gdi {

struct PenObject {
  LOGPEN log{};
};

struct BrushObject {
  LOGBRUSH log{};
  // Pattern brushes keep a copy of their bitmap, so the bitmap may be deleted afterwards.
  std::shared_ptr<const Surface> pattern;
};

struct FontObject {
  LOGFONTA log{};
};

struct BitmapObject {
  Surface surface;
  HDC selectedInto = nullptr;  // a bitmap is selected into one memory DC at most
};

struct RegionObject {
  Region region;
};

struct PaletteObject {
  std::vector<PALETTEENTRY> entries;
};

struct GdiObject {
  bool stock = false;
  int references = 0;  // selections in DC states, current and saved
  std::variant<PenObject, BrushObject, FontObject, BitmapObject, RegionObject, PaletteObject> data;

  DWORD type() const;  // OBJ_PEN, OBJ_BRUSH, ...
};

// Looks a handle up; null when it is not a live object (of that kind).
GdiObject* FindObject(HGDIOBJ h);
template <typename T>
T* Find(HGDIOBJ h) {
  GdiObject* o = FindObject(h);
  return o ? std::get_if<T>(&o->data) : nullptr;
}

// Adds an object and returns its new handle; null (and nothing added) when the GDI-object
// fault fires.
HGDIOBJ AddObject(GdiObject&& object);
// The same for objects the stand-in makes for itself (regions handed between modules): an
// injected fault is meant for the host's own creations.
HGDIOBJ AddInternalObject(GdiObject&& object);
// Removes the object behind `h` for good (no checks; DeleteObject does those).
void RemoveObject(HGDIOBJ h);

// New bitmaps and regions as the creation calls make them (api_bitmap.cpp, api_region.cpp):
// a zero width or height gives the shared one-pixel bitmap; null when creation fails.
HBITMAP NewBitmap(int width, int height, int depth);
HRGN NewRegion(Region region);

// The stock object of an index of GetStockObject, or null.
HGDIOBJ StockObject(int index);
// The 1 x 1 monochrome bitmap that every memory DC starts with.
HBITMAP DefaultBitmap();

// Selection bookkeeping: an object with references may not be deleted.
void Retain(HGDIOBJ h);
void Release(HGDIOBJ h);

// The 20 colours of the default palette.
const std::vector<PALETTEENTRY>& DefaultPaletteEntries();

// Handles of objects and DCs come from one sequence so that they never collide.
std::uintptr_t NextHandleValue();

}  // namespace standin::gdi
