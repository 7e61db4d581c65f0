// Resources added at run time, and modules made to hold them. The system cannot add a
// resource to a loaded image, so LoadBitmapA looks in this table before the module's own.
#include "hooks.h"
#include "standin.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace hvwin {
namespace {

constexpr const char* kUser = "user32.dll";

// A type or name: an id, or a string compared without regard to case.
std::string Key(LPCSTR name) {
  if (HIWORD(reinterpret_cast<ULONG_PTR>(name)) == 0)
    return "#" + std::to_string(LOWORD(reinterpret_cast<ULONG_PTR>(name)));
  std::string key(name);
  CharUpperBuffA(key.data(), static_cast<DWORD>(key.size()));
  return key;
}

struct Modules {
  std::map<std::tuple<HINSTANCE, std::string, std::string>, std::vector<BYTE>> resources;
  std::vector<HINSTANCE> made;
};

Modules& State() {
  static Modules modules;
  return modules;
}

const std::vector<BYTE>* FindResourceData(HINSTANCE module, LPCSTR type, LPCSTR name) {
  if (!module) module = GetModuleHandleA(nullptr);
  auto it = State().resources.find({module, Key(type), Key(name)});
  return it == State().resources.end() ? nullptr : &it->second;
}

bool IsMadeModule(HINSTANCE module) {
  for (HINSTANCE made : State().made)
    if (made == module) return true;
  return false;
}

// A bitmap from packed DIB data as LoadBitmapA makes one: of the screen's format, whatever the
// DIB's depth, as CreateDIBitmap on the screen's DC makes it.
HBITMAP BitmapFromDib(const std::vector<BYTE>& dib) {
  if (dib.size() < sizeof(BITMAPINFOHEADER)) return nullptr;
  auto* info = reinterpret_cast<const BITMAPINFO*>(dib.data());
  const BITMAPINFOHEADER& header = info->bmiHeader;
  DWORD colors = header.biClrUsed;
  if (colors == 0 && header.biBitCount <= 8) colors = 1u << header.biBitCount;
  const BYTE* bits = dib.data() + header.biSize + colors * sizeof(RGBQUAD);
  int height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
  // The screen DC is the loader's own business: it takes no GetDC fault and is not counted.
  HDC screen = HV_REAL(kUser, GetDC)(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, header.biWidth, height);
  if (bitmap) SetDIBits(screen, bitmap, 0, height, bits, info, DIB_RGB_COLORS);
  HV_REAL(kUser, ReleaseDC)(nullptr, screen);
  return bitmap;
}

HBITMAP WINAPI HookLoadBitmapA(HINSTANCE module, LPCSTR name) {
  if (const std::vector<BYTE>* dib = FindResourceData(module, RT_BITMAP, name))
    return BitmapFromDib(*dib);
  if (IsMadeModule(module)) return nullptr;
  HBITMAP bitmap = HV_REAL(kUser, LoadBitmapA)(module, name);
  Track(Kind::GdiObject, bitmap);
  return bitmap;
}

const Hook kHooks[] = {
    HV_HOOK(kUser, LoadBitmapA),
};

}  // namespace

std::span<const Hook> ModuleHooks() { return kHooks; }

}  // namespace hvwin

extern "C" {

HINSTANCE StandinCreateModule(LPCSTR) {
  // An address no module uses, aligned as a module's base is: a handle the system takes as
  // an instance for classes, while its resources come from the table.
  void* base = VirtualAlloc(nullptr, 0x10000, MEM_RESERVE, PAGE_NOACCESS);
  auto module = static_cast<HINSTANCE>(base);
  if (module) hvwin::State().made.push_back(module);
  return module;
}

BOOL StandinDestroyModule(HINSTANCE module) {
  auto& made = hvwin::State().made;
  auto it = std::find(made.begin(), made.end(), module);
  if (it == made.end()) return FALSE;
  made.erase(it);
  std::erase_if(hvwin::State().resources,
                [module](const auto& entry) { return std::get<0>(entry.first) == module; });
  VirtualFree(module, 0, MEM_RELEASE);
  return TRUE;
}

BOOL StandinAddResource(HINSTANCE module, LPCSTR type, LPCSTR name, const void* data,
                        DWORD size) {
  if (!module || !type || !name || (!data && size)) return FALSE;
  auto bytes = static_cast<const BYTE*>(data);
  hvwin::State().resources[{module, hvwin::Key(type), hvwin::Key(name)}] =
      std::vector<BYTE>(bytes, bytes + size);
  return TRUE;
}

}  // extern "C"
