// FindResourceA and its companions: a module's resources, compiled into it or added by a test.
#include "core/diagnostics.h"
#include "kernel/modules.h"

#include <cstring>

namespace standin::kernel {
namespace {

constexpr WORD kEnglishUs = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);

struct Lookup {
  Resource* found = nullptr;
  bool anyResource = false;
  bool typeSeen = false;
  bool nameSeen = false;
};

// Added resources shadow compiled ones. With a language, only that language matches; without
// (LANG_NEUTRAL), neutral ones first, then US English, then any.
Resource* Search(Module& module, const ResourceId& type, const ResourceId& name, WORD language,
                 Lookup& lookup) {
  ReadEmbeddedResources(module);
  for (auto* list : {&module.added, &module.embedded}) {
    for (auto& resource : *list) {
      lookup.anyResource = true;
      if (!(resource->type == type)) continue;
      lookup.typeSeen = true;
      if (!(resource->name == name)) continue;
      lookup.nameSeen = true;
      if (resource->language == language) return resource.get();
    }
  }
  return nullptr;
}

HRSRC Find(HMODULE handle, LPCSTR type, LPCSTR name, WORD language, bool anyLanguage,
           const char* call) {
  Module* module = FindModule(handle);
  if (!module) {
    ReportMisuse("%s: %p is not a module handle", call, static_cast<void*>(handle));
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  auto typeId = ResourceIdFrom(type);
  auto nameId = ResourceIdFrom(name);
  if (!typeId || !nameId) {
    SetLastError(typeId ? ERROR_RESOURCE_NAME_NOT_FOUND : ERROR_RESOURCE_TYPE_NOT_FOUND);
    return nullptr;
  }
  Lookup lookup;
  Resource* found = Search(*module, *typeId, *nameId, language, lookup);
  if (!found && anyLanguage) {
    found = Search(*module, *typeId, *nameId, kEnglishUs, lookup);
    for (auto* list : {&module->added, &module->embedded})
      for (auto& resource : *list)
        if (!found && resource->type == *typeId && resource->name == *nameId)
          found = resource.get();
  }
  if (found) return reinterpret_cast<HRSRC>(found);
  SetLastError(!lookup.anyResource ? ERROR_RESOURCE_DATA_NOT_FOUND
               : !lookup.typeSeen  ? ERROR_RESOURCE_TYPE_NOT_FOUND
               : !lookup.nameSeen  ? ERROR_RESOURCE_NAME_NOT_FOUND
                                   : ERROR_RESOURCE_LANG_NOT_FOUND);
  return nullptr;
}

// The resource an HRSRC names, whichever module holds it; null after reporting a stray one.
Resource* ResourceOf(HRSRC info, const char* call) {
  if (info)
    for (Module* module : AllModules())
      for (auto* list : {&module->added, &module->embedded})
        for (auto& resource : *list)
          if (reinterpret_cast<HRSRC>(resource.get()) == info) return resource.get();
  ReportMisuse("%s: %p is not a resource found with FindResourceA", call, static_cast<void*>(info));
  SetLastError(ERROR_INVALID_HANDLE);
  return nullptr;
}

}  // namespace
}  // namespace standin::kernel

using namespace standin;
using namespace standin::kernel;

extern "C" {

HRSRC WINAPI FindResourceA(HMODULE hModule, LPCSTR lpName, LPCSTR lpType) {
  return Find(hModule, lpType, lpName, MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), true,
              "FindResourceA");
}

HRSRC WINAPI FindResourceExA(HMODULE hModule, LPCSTR lpType, LPCSTR lpName, WORD wLanguage) {
  return Find(hModule, lpType, lpName, wLanguage,
              wLanguage == MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), "FindResourceExA");
}

HGLOBAL WINAPI LoadResource(HMODULE hModule, HRSRC hResInfo) {
  (void)hModule;  // the HRSRC alone says where the data is
  static const char kEmpty[4] = {};
  Resource* resource = ResourceOf(hResInfo, "LoadResource");
  if (!resource) return nullptr;
  // Resource data is mapped with its module; "loading" gives its address, which LockResource
  // returns as it is.
  return const_cast<void*>(resource->size ? resource->data : kEmpty);
}

DWORD WINAPI SizeofResource(HMODULE hModule, HRSRC hResInfo) {
  (void)hModule;
  Resource* resource = ResourceOf(hResInfo, "SizeofResource");
  return resource ? resource->size : 0;
}

LPVOID WINAPI LockResource(HGLOBAL hResData) { return hResData; }

// Resources need no freeing; the call is kept for old code and reports nothing freed.
BOOL WINAPI FreeResource(HGLOBAL hResData) {
  (void)hResData;
  return FALSE;
}

BOOL StandinAddResource(HINSTANCE module, LPCSTR type, LPCSTR name, const void* data, DWORD size) {
  Module* target = FindModule(module);
  auto typeId = ResourceIdFrom(type);
  auto nameId = ResourceIdFrom(name);
  if (!target || !typeId || !nameId || (!data && size)) {
    ReportMisuse("StandinAddResource: needs a module, a type, a name and data (module %p)",
                 static_cast<void*>(module));
    return FALSE;
  }
  auto resource = std::make_unique<Resource>();
  resource->type = *typeId;
  resource->name = *nameId;
  resource->owned.resize(size);
  if (size) std::memcpy(resource->owned.data(), data, size);
  resource->data = resource->owned.data();
  resource->size = size;
  for (auto& existing : target->added) {
    if (existing->type == resource->type && existing->name == resource->name &&
        existing->language == 0) {
      // Keep the record (and so any HRSRC found before) and replace its contents.
      existing->owned = std::move(resource->owned);
      existing->data = existing->owned.data();
      existing->size = size;
      return TRUE;
    }
  }
  target->added.push_back(std::move(resource));
  return TRUE;
}

}  // extern "C"
