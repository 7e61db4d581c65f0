// Cursors: the system's shapes, shared cursors from RT_GROUP_CURSOR / RT_CURSOR resources
// (they live as long as the stand-in's desktop and are not the caller's to destroy), and
// cursors made with CreateCursor (the caller's, counted until DestroyCursor).
#include "user/icons.h"
#include "user/picture_table.h"
#include "user/reset.h"
#include "user/window.h"
#include "core/diagnostics.h"
#include "kernel/modules.h"

#include <cstring>
#include <memory>
#include <vector>

namespace standin::user {
namespace {

// The kind decides what DestroyCursor does and what is counted: only an Owned cursor is removed by
// that call and appears in the counts.
enum class Kind { System, Shared, Owned };

struct Cursor {
  Kind kind;
  int width = 32, height = 32;
  POINT hotSpot{0, 0};
  // Top-down rows of 1-bpp masks, word-aligned as CreateBitmap takes them.
  std::vector<BYTE> andMask, xorMask;
};

struct CursorState {
  PictureTable<HCURSOR, Cursor> table{0x00C00000};
  HCURSOR current = nullptr;
  int showCount = 0;
};

CursorState& Cursors() {
  static CursorState state;
  return state;
}

const Registration counting([] {
  OnCount([](StandinCounts& c) {
    c.cursors += Cursors().table.CountIf([](const Cursor& cur) { return cur.kind == Kind::Owned; });
  });
});

// A module's shared cursors go with it, as its shared icons do; the cursor shown, if it was
// one of them, is then none.
const Registration unloading([] {
  kernel::OnModuleUnloaded([](HMODULE module) {
    auto& s = Cursors();
    s.table.DropModule(module, [&](HCURSOR going) {
      if (s.current == going) s.current = nullptr;
    });
  });
});

// Bytes in a 1-bpp row padded to 16 bits: a width of 16 gives 2, a width of 17 gives 4.
int Stride(int width) { return ((width + 15) / 16) * 2; }

HCURSOR Add(std::unique_ptr<Cursor> c) { return Cursors().table.Add(std::move(c)); }

Cursor* Find(HCURSOR h) { return Cursors().table.Find(h); }

// The two ranges run from IDC_ARROW to IDC_UPARROW and from IDC_SIZE to IDC_HELP.
bool IsSystemId(WORD id) { return (id >= 32512 && id <= 32516) || (id >= 32640 && id <= 32651); }

// A DIB row set (bottom-up, rows DWORD-aligned) as top-down word-aligned rows.
std::vector<BYTE> Rows(const BYTE* bits, int width, int height) {
  // The two paddings differ: a 16-pixel row takes 4 bytes in the DIB but 2 in the result. The
  // result's stride is never the larger one, so copying that many bytes stays within the source
  // row.
  int dibStride = ((width + 31) / 32) * 4;
  int stride = Stride(width);
  std::vector<BYTE> out(static_cast<size_t>(stride * height));
  for (int y = 0; y < height; ++y)
    std::memcpy(&out[static_cast<size_t>(y * stride)], bits + (height - 1 - y) * dibStride,
                static_cast<size_t>(stride));
  return out;
}

// RT_CURSOR data: the hot spot, then a DIB header of double height, colours, XOR and AND bits.
std::unique_ptr<Cursor> Parse(const BYTE* data, DWORD size) {
  if (size < 4 + 40) return nullptr;
  auto c = std::make_unique<Cursor>();
  c->kind = Kind::Shared;
  c->hotSpot = POINT{ReadAt<WORD>(data), ReadAt<WORD>(data + 2)};
  const BYTE* bih = data + 4;
  DWORD headerSize = ReadAt<DWORD>(bih);
  int width = ReadAt<LONG>(bih + 4);
  int height = ReadAt<LONG>(bih + 8) / 2;
  int bits = ReadAt<WORD>(bih + 14);
  DWORD colors = ReadAt<DWORD>(bih + 32);
  if (headerSize < 40 || width <= 0 || height <= 0 || width > 256 || height > 256) return nullptr;
  if (bits != 1) return nullptr;  // FIXME: colour cursors are not read yet
  if (!colors) colors = 2;
  const BYTE* xorBits = bih + headerSize + colors * 4;
  int dibStride = ((width + 31) / 32) * 4;
  const BYTE* andBits = xorBits + dibStride * height;
  if (andBits + dibStride * height > data + size) return nullptr;
  c->width = width;
  c->height = height;
  c->xorMask = Rows(xorBits, width, height);
  c->andMask = Rows(andBits, width, height);
  return c;
}

HCURSOR LoadFromModule(HMODULE module, LPCSTR name) {
  HRSRC group = FindResourceA(module, name, RT_GROUP_CURSOR);
  if (!group) return nullptr;
  auto* dir = static_cast<const BYTE*>(LockResource(LoadResource(module, group)));
  DWORD dirSize = SizeofResource(module, group);
  if (!dir || dirSize < 6) return nullptr;
  int count = ReadAt<WORD>(dir + 4);
  int chosen = -1;
  for (int i = 0; i < count && 6 + (i + 1) * 14 <= static_cast<int>(dirSize); ++i) {
    const BYTE* e = dir + 6 + i * 14;
    if (chosen < 0 || ReadAt<WORD>(e) == GetSystemMetrics(SM_CXCURSOR)) chosen = i;
  }
  if (chosen < 0) return nullptr;
  WORD id = ReadAt<WORD>(dir + 6 + chosen * 14 + 12);
  HRSRC image = FindResourceA(module, MAKEINTRESOURCEA(id), RT_CURSOR);
  if (!image) return nullptr;
  auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, image)));
  auto c = bytes ? Parse(bytes, SizeofResource(module, image)) : nullptr;
  if (!c) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return nullptr;
  }
  return Add(std::move(c));
}

// The system's shapes, all drawn as the stand-in's one cursor picture.
HCURSOR LoadSystem(LPCSTR name) {
  WORD id = IS_INTRESOURCE(name) ? static_cast<WORD>(reinterpret_cast<uintptr_t>(name)) : 0;
  if (!IsSystemId(id)) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  auto c = std::make_unique<Cursor>();
  c->kind = Kind::System;
  c->andMask.assign(static_cast<size_t>(Stride(32) * 32), 0xFF);
  c->xorMask.assign(static_cast<size_t>(Stride(32) * 32), 0x00);
  return Add(std::move(c));
}

}  // namespace

// Frees the pictures, invalidates the handles given out so far and puts the show count back to 0.
void ResetCursors() { Cursors() = CursorState{}; }

bool CursorImage(HCURSOR cursor, IconImage* image, POINT* hotSpot) {
  Cursor* c = Find(cursor);
  if (!c) return false;
  // A monochrome picture: the AND mask and the XOR mask, one entry a pixel.
  *image = IconImage{};
  image->width = c->width;
  image->height = c->height;
  int stride = Stride(c->width);
  for (int y = 0; y < c->height; ++y)
    for (int x = 0; x < c->width; ++x) {
      size_t at = static_cast<size_t>(y * stride + x / 8);
      // The leftmost pixel is the highest bit of its byte: x = 10 is bit 5 of byte 1.
      int bit = 7 - x % 8;
      image->andMask.push_back(static_cast<BYTE>((c->andMask[at] >> bit) & 1));
      image->xorMask.push_back(static_cast<BYTE>((c->xorMask[at] >> bit) & 1));
    }
  *hotSpot = c->hotSpot;
  return true;
}

}  // namespace standin::user

using namespace standin::user;

extern "C" {

HCURSOR WINAPI LoadCursorA(HINSTANCE module, LPCSTR name) {
  if (!name) return nullptr;
  auto& table = Cursors().table;
  if (HCURSOR h = table.FindShared(module, name)) return h;
  HCURSOR h = module ? LoadFromModule(module, name) : LoadSystem(name);
  if (h) table.AddShared(module, name, h);
  return h;
}

HCURSOR WINAPI CreateCursor(HINSTANCE, int xHotSpot, int yHotSpot, int width, int height,
                            const VOID* andPlane, const VOID* xorPlane) {
  if (width <= 0 || height <= 0 || !andPlane || !xorPlane) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto c = std::make_unique<Cursor>();
  c->kind = Kind::Owned;
  c->width = width;
  c->height = height;
  c->hotSpot = POINT{xHotSpot, yHotSpot};
  // Each plane passed in must hold this many bytes, its rows padded to 16 bits. They are copied,
  // so the caller may free them afterwards.
  size_t bytes = static_cast<size_t>(Stride(width) * height);
  c->andMask.assign(static_cast<const BYTE*>(andPlane), static_cast<const BYTE*>(andPlane) + bytes);
  c->xorMask.assign(static_cast<const BYTE*>(xorPlane), static_cast<const BYTE*>(xorPlane) + bytes);
  return Add(std::move(c));
}

HCURSOR WINAPI SetCursor(HCURSOR cursor) {
  HCURSOR previous = Cursors().current;
  // A handle that is not in the table counts as null and leaves no current cursor.
  Cursors().current = cursor && Find(cursor) ? cursor : nullptr;
  return previous;
}

HCURSOR WINAPI GetCursor(void) { return Cursors().current; }

BOOL WINAPI DestroyCursor(HCURSOR cursor) {
  Cursor* c = Find(cursor);
  if (!c) {
    SetLastError(ERROR_INVALID_CURSOR_HANDLE);
    return FALSE;
  }
  // Shared and system cursors stay; destroying them is a harmless no-op.
  if (c->kind != Kind::Owned) return TRUE;
  if (Cursors().current == cursor) Cursors().current = nullptr;
  Cursors().table.Erase(cursor);
  return TRUE;
}

// Returns the count after the change: from 0, hiding gives -1 and showing again gives 0.
int WINAPI ShowCursor(BOOL show) { return show ? ++Cursors().showCount : --Cursors().showCount; }

}  // extern "C"
