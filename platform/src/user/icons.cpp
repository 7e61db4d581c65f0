// Icons: shared icons (the system's, from LoadIconA without a module, and a module's icon
// resources; they live as long as the stand-in's desktop and are not the caller's to destroy)
// and icons made with CreateIconIndirect (the caller's, counted until DestroyIcon). Drawing
// goes through the DC's own blits, so the icon is clipped, mapped and stretched as any bitmap.
#include "user/icons.h"
#include "user/picture_table.h"

#include "user/reset.h"
#include "core/diagnostics.h"
#include "kernel/modules.h"

#include <memory>

namespace standin::user {
namespace {

enum class Kind { Shared, Owned };

struct Icon {
  Kind kind = Kind::Owned;
  bool isIcon = true;
  POINT hotSpot{0, 0};
  IconImage image;
  std::optional<IconImage> small;  // a shared icon's picture at the small icon size
};

struct IconState {
  PictureTable<HICON, Icon> table{0x00D00000};
};

IconState& Icons() {
  static IconState state;
  return state;
}

const Registration counting([] {
  OnCount([](StandinCounts& c) {
    c.icons += Icons().table.CountIf([](const Icon& icon) { return icon.kind == Kind::Owned; });
  });
});

// DestroyIcon: "A shared icon is valid as long as the module from which it was loaded remains
// in memory."
const Registration unloading([] {
  kernel::OnModuleUnloaded([](HMODULE module) { Icons().table.DropModule(module, [](HICON) {}); });
});

Icon* Find(HICON h) { return Icons().table.Find(h); }

HICON Add(std::unique_ptr<Icon> icon) { return Icons().table.Add(std::move(icon)); }

// Rows of a 1-bpp bitmap as CreateBitmap takes them: word-aligned, a set bit for a 1.
std::vector<BYTE> MaskRows(const std::vector<BYTE>& mask, int width, int height) {
  int stride = ((width + 15) / 16) * 2;
  std::vector<BYTE> rows(static_cast<size_t>(stride) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (mask[static_cast<size_t>(y) * width + x])
        rows[static_cast<size_t>(y) * stride + x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
  return rows;
}

// The AND mask (with the XOR mask below it for a monochrome picture) as one 1-bpp bitmap.
HBITMAP MaskBitmap(const IconImage& image, bool withXor) {
  std::vector<BYTE> mask = image.andMask;
  int height = image.height;
  if (withXor) {
    mask.insert(mask.end(), image.xorMask.begin(), image.xorMask.end());
    height *= 2;
  }
  std::vector<BYTE> rows = MaskRows(mask, image.width, height);
  return CreateBitmap(image.width, height, 1, 1, rows.data());
}

// The colour image as a bitmap of the screen's format.
HBITMAP ColorBitmap(const IconImage& image) {
  std::vector<DWORD> pixels(image.color.size());
  for (size_t i = 0; i < pixels.size(); ++i) {
    COLORREF c = image.color[i];
    pixels[i] = (static_cast<DWORD>(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c);
  }
  return CreateBitmap(image.width, image.height, 1, 32, pixels.data());
}

// Reads a bitmap the caller passed in, through a memory DC of its own. False when the bitmap
// cannot be selected (not a bitmap, or selected into another DC).
bool ReadBitmap(HBITMAP bitmap, int width, int height, int top, std::vector<COLORREF>* out) {
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return false;
  HGDIOBJ old = SelectObject(dc, bitmap);
  bool ok = old != nullptr;
  if (ok) {
    out->resize(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        (*out)[static_cast<size_t>(y) * width + x] = GetPixel(dc, x, top + y) & 0xFFFFFF;
    SelectObject(dc, old);
  }
  DeleteDC(dc);
  return ok;
}

std::vector<BYTE> Bits(const std::vector<COLORREF>& pixels) {
  std::vector<BYTE> bits(pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i) bits[i] = pixels[i] != RGB(0, 0, 0);
  return bits;
}

// The group's image of `size` pixels wide with the most colours, else its first.
std::optional<IconImage> GroupImage(HMODULE module, const BYTE* dir, DWORD dirSize, int size,
                                    bool exact) {
  int count = ReadAt<WORD>(dir + 4), chosen = -1, chosenBits = -1;
  for (int i = 0; i < count && 6 + (i + 1) * 14 <= static_cast<int>(dirSize); ++i) {
    const BYTE* e = dir + 6 + i * 14;
    int width = e[0] ? e[0] : 256, bits = ReadAt<WORD>(e + 6);
    if (width == size && bits > chosenBits) {
      chosen = i;
      chosenBits = bits;
    }
  }
  if (chosen < 0) {
    if (exact || count < 1) return std::nullopt;
    chosen = 0;
  }
  WORD id = ReadAt<WORD>(dir + 6 + chosen * 14 + 12);
  HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), RT_ICON);
  if (!found) return std::nullopt;
  auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
  return ParseIconImage(bytes, SizeofResource(module, found));
}

HICON LoadFromModule(HMODULE module, LPCSTR name) {
  HRSRC group = FindResourceA(module, name, RT_GROUP_ICON);
  if (!group) return nullptr;
  auto* dir = static_cast<const BYTE*>(LockResource(LoadResource(module, group)));
  DWORD dirSize = SizeofResource(module, group);
  auto image = dir && dirSize >= 6
                   ? GroupImage(module, dir, dirSize, GetSystemMetrics(SM_CXICON), false)
                   : std::nullopt;
  if (!image) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return nullptr;
  }
  auto icon = std::make_unique<Icon>();
  icon->kind = Kind::Shared;
  icon->image = std::move(*image);
  icon->small = GroupImage(module, dir, dirSize, GetSystemMetrics(SM_CXSMICON), true);
  icon->hotSpot = POINT{icon->image.width / 2, icon->image.height / 2};
  return Add(std::move(icon));
}

HICON LoadSystem(WORD id) {
  auto image = SystemIconArt(id, GetSystemMetrics(SM_CXICON));
  if (!image) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  auto icon = std::make_unique<Icon>();
  icon->kind = Kind::Shared;
  icon->image = std::move(*image);
  icon->small = SystemIconArt(id, GetSystemMetrics(SM_CXSMICON));
  icon->hotSpot = POINT{icon->image.width / 2, icon->image.height / 2};
  return Add(std::move(icon));
}

// The picture of an icon or a cursor handle, the small one when it fits the size asked for.
bool PictureOf(HICON h, int cx, int cy, IconImage* image, POINT* hotSpot, bool* isIcon) {
  if (Icon* icon = Find(h)) {
    bool small = icon->small && icon->small->width == cx && icon->small->height == cy;
    *image = small ? *icon->small : icon->image;
    *hotSpot = icon->hotSpot;
    *isIcon = icon->isIcon;
    return true;
  }
  *isIcon = false;
  return CursorImage(reinterpret_cast<HCURSOR>(h), image, hotSpot);
}

// One blit of the picture's mask or image over (x, y, cx, cy); a monochrome bitmap lands in
// black and white whatever the DC's text and background colours are.
bool Blit(HDC dc, int x, int y, int cx, int cy, HBITMAP bitmap, int srcY, int width, int height,
          DWORD rop) {
  HDC source = CreateCompatibleDC(dc);
  if (!source) return false;
  HGDIOBJ old = SelectObject(source, bitmap);
  COLORREF text = SetTextColor(dc, RGB(0, 0, 0)), back = SetBkColor(dc, RGB(255, 255, 255));
  int mode = SetStretchBltMode(dc, COLORONCOLOR);
  bool ok = old && StretchBlt(dc, x, y, cx, cy, source, 0, srcY, width, height, rop);
  SetStretchBltMode(dc, mode);
  SetTextColor(dc, text);
  SetBkColor(dc, back);
  if (old) SelectObject(source, old);
  DeleteDC(source);
  return ok;
}

bool DrawPicture(HDC dc, int x, int y, int cx, int cy, const IconImage& image, UINT flags) {
  bool mask = flags & DI_MASK, picture = flags & DI_IMAGE;
  HBITMAP masks = MaskBitmap(image, image.Monochrome());
  HBITMAP color = image.Monochrome() ? nullptr : ColorBitmap(image);
  int w = image.width, h = image.height;
  bool ok = masks && (image.Monochrome() || color);
  if (ok && mask) ok = Blit(dc, x, y, cx, cy, masks, 0, w, h, picture ? SRCAND : SRCCOPY);
  if (ok && picture) {
    DWORD rop = mask ? SRCINVERT : SRCCOPY;
    ok = color ? Blit(dc, x, y, cx, cy, color, 0, w, h, rop)
               : Blit(dc, x, y, cx, cy, masks, h, w, h, rop);
  }
  if (color) DeleteObject(color);
  if (masks) DeleteObject(masks);
  return ok;
}

}  // namespace

HICON CaptionIcon(HICON windowSmall, HICON windowBig, HICON classSmall, HICON classBig) {
  for (HICON h : {windowSmall, windowBig, classSmall, classBig})
    if (h) return h;
  // WNDCLASS: "If this member is NULL, the system provides a default icon."
  return LoadIconA(nullptr, IDI_APPLICATION);
}

void ResetIcons() { Icons() = IconState{}; }

}  // namespace standin::user

using namespace standin::user;

extern "C" {

HICON WINAPI LoadIconA(HINSTANCE module, LPCSTR name) {
  if (!name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto& table = Icons().table;
  if (HICON shared = table.FindShared(module, name)) return shared;
  HICON h = nullptr;
  if (module)
    h = LoadFromModule(module, name);
  else if (IS_INTRESOURCE(name))
    h = LoadSystem(static_cast<WORD>(reinterpret_cast<uintptr_t>(name)));
  else
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
  if (h) table.AddShared(module, name, h);
  return h;
}

HICON WINAPI CreateIconIndirect(PICONINFO info) {
  BITMAP mask{}, color{};
  if (!info || !info->hbmMask || !GetObjectA(info->hbmMask, sizeof mask, &mask) ||
      (info->hbmColor && !GetObjectA(info->hbmColor, sizeof color, &color))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto icon = std::make_unique<Icon>();
  IconImage& image = icon->image;
  image.width = info->hbmColor ? color.bmWidth : mask.bmWidth;
  image.height = info->hbmColor ? color.bmHeight : mask.bmHeight / 2;
  if (image.width <= 0 || image.height <= 0 || mask.bmWidth < image.width ||
      mask.bmHeight < image.height) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // The bitmaps are copied: the caller keeps them and deletes them when it likes.
  std::vector<COLORREF> andPixels, xorPixels;
  bool read = ReadBitmap(info->hbmMask, image.width, image.height, 0, &andPixels);
  if (read && info->hbmColor)
    read = ReadBitmap(info->hbmColor, image.width, image.height, 0, &image.color);
  else if (read)
    read = ReadBitmap(info->hbmMask, image.width, image.height, image.height, &xorPixels);
  if (!read) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  image.andMask = Bits(andPixels);
  if (!info->hbmColor) image.xorMask = Bits(xorPixels);
  icon->isIcon = info->fIcon != FALSE;
  // ICONINFO: "For icons, the hot spot is always in the center of the icon".
  icon->hotSpot = icon->isIcon
                      ? POINT{image.width / 2, image.height / 2}
                      : POINT{static_cast<LONG>(info->xHotspot), static_cast<LONG>(info->yHotspot)};
  return Add(std::move(icon));
}

BOOL WINAPI DestroyIcon(HICON h) {
  Icon* icon = Find(h);
  if (!icon) return DestroyCursor(reinterpret_cast<HCURSOR>(h));
  // Shared icons stay; destroying one is a harmless no-op.
  if (icon->kind == Kind::Owned) Icons().table.Erase(h);
  return TRUE;
}

BOOL WINAPI GetIconInfo(HICON h, PICONINFO info) {
  IconImage image;
  POINT hot{};
  bool isIcon = false;
  if (!info || !PictureOf(h, 0, 0, &image, &hot, &isIcon)) {
    SetLastError(ERROR_INVALID_CURSOR_HANDLE);
    return FALSE;
  }
  // The bitmaps are new ones, the caller's to delete.
  HBITMAP mask = MaskBitmap(image, image.Monochrome());
  HBITMAP color = image.Monochrome() ? nullptr : ColorBitmap(image);
  if (!mask || (!image.Monochrome() && !color)) {
    if (mask) DeleteObject(mask);
    if (color) DeleteObject(color);
    return FALSE;
  }
  *info = ICONINFO{isIcon, static_cast<DWORD>(hot.x), static_cast<DWORD>(hot.y), mask, color};
  return TRUE;
}

BOOL WINAPI DrawIconEx(HDC dc, int x, int y, HICON h, int cx, int cy, UINT step, HBRUSH brush,
                       UINT flags) {
  (void)step;  // the frame of an animated cursor; the stand-in has none
  bool defaultSize = flags & DI_DEFAULTSIZE;
  int wantX = cx ? cx : defaultSize ? GetSystemMetrics(SM_CXICON) : 0;
  int wantY = cy ? cy : defaultSize ? GetSystemMetrics(SM_CYICON) : 0;
  IconImage image;
  POINT hot{};
  bool isIcon = false;
  if (!PictureOf(h, wantX, wantY, &image, &hot, &isIcon)) {
    SetLastError(ERROR_INVALID_CURSOR_HANDLE);
    return FALSE;
  }
  if (!wantX) wantX = image.width;
  if (!wantY) wantY = image.height;
  if (!(flags & DI_NORMAL)) return TRUE;
  if (!brush) return DrawPicture(dc, x, y, wantX, wantY, image, flags);
  // Flicker-free: the brush's background and the icon come together off the screen and are
  // copied in one blit.
  HDC off = CreateCompatibleDC(dc);
  HBITMAP surface = CreateCompatibleBitmap(dc, wantX, wantY);
  if (!off || !surface) {
    if (surface) DeleteObject(surface);
    if (off) DeleteDC(off);
    return FALSE;
  }
  HGDIOBJ old = SelectObject(off, surface);
  RECT all{0, 0, wantX, wantY};
  bool ok = old && FillRect(off, &all, brush) &&
            DrawPicture(off, 0, 0, wantX, wantY, image, flags) &&
            BitBlt(dc, x, y, wantX, wantY, off, 0, 0, SRCCOPY);
  if (old) SelectObject(off, old);
  DeleteObject(surface);
  DeleteDC(off);
  return ok;
}

BOOL WINAPI DrawIcon(HDC dc, int x, int y, HICON h) {
  return DrawIconEx(dc, x, y, h, 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
}

}  // extern "C"
