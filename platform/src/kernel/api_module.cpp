// GetModuleHandleA, LoadLibraryA, FreeLibrary, GetProcAddress and GetModuleFileNameA over the
// dynamic loader, and the DllMain calls a DLL expects: DLL_PROCESS_ATTACH when it is loaded
// (at start-up for the libraries the executable links, at LoadLibraryA for the others) and
// DLL_PROCESS_DETACH when it is unloaded or the process ends.
#include "core/diagnostics.h"
#include "kernel/modules.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace standin::kernel {
namespace {

using DllEntry = BOOL(WINAPI*)(HINSTANCE, DWORD, LPVOID);

const LoadedObject* ObjectOf(const std::vector<LoadedObject>& objects, HMODULE handle) {
  for (const LoadedObject& object : objects)
    if (reinterpret_cast<HMODULE>(object.base) == handle) return &object;
  return nullptr;
}

DllEntry EntryOf(const Module& module) {
  auto objects = LoadedObjects();
  const LoadedObject* object = ObjectOf(objects, module.handle);
  return object ? reinterpret_cast<DllEntry>(SymbolOf(*object, "DllMain")) : nullptr;
}

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return text;
}

// The library search path of the executable as the loader has it (its run path, the
// environment's path, the system's directories).
std::vector<std::filesystem::path> ExecutableSearchPath() {
  std::vector<std::filesystem::path> directories;
  void* self = dlopen(nullptr, RTLD_LAZY);
  Dl_serinfo size;
  if (self && dlinfo(self, RTLD_DI_SERINFOSIZE, &size) == 0) {
    std::vector<std::byte> storage(size.dls_size);
    auto* info = reinterpret_cast<Dl_serinfo*>(storage.data());
    *info = size;
    if (dlinfo(self, RTLD_DI_SERINFO, info) == 0)
      for (unsigned i = 0; i < info->dls_cnt; ++i)
        directories.emplace_back(info->dls_serpath[i].dls_name);
  }
  if (self) dlclose(self);
  return directories;
}

// The directories LoadLibraryA searches: the executable's, those of the objects already
// loaded, then the executable's library search path; each once.
std::vector<std::filesystem::path> SearchDirectories() {
  std::vector<std::filesystem::path> directories;
  auto add = [&directories](const std::filesystem::path& directory) {
    if (!directory.empty() &&
        std::find(directories.begin(), directories.end(), directory) == directories.end())
      directories.push_back(directory);
  };
  for (const LoadedObject& object : LoadedObjects())
    if (!object.path.empty() && object.path[0] == '/')
      add(std::filesystem::path(object.path).parent_path());
  for (const auto& directory : ExecutableSearchPath()) add(directory);
  return directories;
}

// A file in `directory` whose name is one of `names` compared without regard to case.
std::string FindFileIn(const std::filesystem::path& directory,
                       const std::vector<std::string>& names) {
  std::error_code error;
  for (const std::string& name : names)
    for (const auto& entry : std::filesystem::directory_iterator(directory, error))
      if (Lower(entry.path().filename().string()) == name) return entry.path().string();
  return {};
}

void* OpenLibrary(const char* fileName) {
  std::vector<std::string> names = CandidateFileNames(fileName);
  std::string given(fileName);
  std::replace(given.begin(), given.end(), '\\', '/');
  if (given.find('/') != std::string::npos) {
    std::string found = FindFileIn(std::filesystem::path(given).parent_path(), names);
    return found.empty() ? nullptr : dlopen(found.c_str(), RTLD_NOW | RTLD_LOCAL);
  }
  for (const auto& directory : SearchDirectories()) {
    std::string found = FindFileIn(directory, names);
    if (!found.empty())
      if (void* handle = dlopen(found.c_str(), RTLD_NOW | RTLD_LOCAL)) return handle;
  }
  for (const std::string& name : names)
    if (void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL)) return handle;
  return nullptr;
}

// The module of an object just opened with dlopen.
Module* ModuleOfHandle(void* handle) {
  link_map* map = nullptr;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map) return nullptr;
  for (const LoadedObject& object : LoadedObjects())
    if (!object.isExecutable && object.path == map->l_name) return &ModuleFor(object);
  return nullptr;
}

// Attaches the libraries loaded with the process, once, after the loader has mapped them all;
// detaches those still attached when the process ends.
struct StartupAttach {
  StartupAttach() {
    Dl_info self;
    dladdr(reinterpret_cast<void*>(&EntryOf), &self);
    auto objects = LoadedObjects();
    for (const LoadedObject& object : objects) {
      if (object.isExecutable || object.base == reinterpret_cast<std::uintptr_t>(self.dli_fbase))
        continue;
      auto entry = reinterpret_cast<DllEntry>(SymbolOf(object, "DllMain"));
      Module& module = ModuleFor(object);
      module.pinned = true;
      if (!entry) continue;
      module.attached = true;
      if (!entry(module.handle, DLL_PROCESS_ATTACH, reinterpret_cast<LPVOID>(1))) {
        // A DLL that refuses to start with the process ends it, as on Windows.
        std::fprintf(stderr, "standin: DllMain of %s failed at process start\n",
                     object.path.c_str());
        std::_Exit(1);
      }
    }
  }
  ~StartupAttach() {
    for (Module* module : AllModules()) {
      if (!module->attached) continue;
      module->attached = false;
      if (DllEntry entry = EntryOf(*module))
        entry(module->handle, DLL_PROCESS_DETACH, reinterpret_cast<LPVOID>(1));
    }
  }
};

const StartupAttach startupAttach;

Module* KnownModule(HMODULE handle, const char* call) {
  Module* module = handle ? FindModule(handle) : nullptr;
  if (!module) {
    ReportMisuse("%s: %p is not a module handle", call, static_cast<void*>(handle));
    SetLastError(ERROR_INVALID_HANDLE);
  }
  return module;
}

}  // namespace
}  // namespace standin::kernel

using namespace standin;
using namespace standin::kernel;

extern "C" {

HMODULE WINAPI GetModuleHandleA(LPCSTR lpModuleName) {
  Module* module = lpModuleName ? FindModuleByName(lpModuleName) : FindModule(nullptr);
  if (!module) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  return module->handle;
}

HMODULE WINAPI LoadLibraryA(LPCSTR lpLibFileName) {
  if (!lpLibFileName || !*lpLibFileName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  Module* module = FindModuleByName(lpLibFileName);
  // Made-up modules and the executable are there for good; there is nothing to load.
  if (module && (module->madeForTests || module == FindModule(nullptr))) return module->handle;
  void* handle =
      module ? dlopen(module->path.c_str(), RTLD_NOW | RTLD_LOCAL) : OpenLibrary(lpLibFileName);
  if (!module && handle) module = ModuleOfHandle(handle);
  if (!handle || !module) {
    if (handle) dlclose(handle);
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  module->loadReferences.push_back(handle);
  if (!module->attached) {
    if (DllEntry entry = EntryOf(*module)) {
      module->attached = true;
      if (!entry(module->handle, DLL_PROCESS_ATTACH, nullptr)) {
        // A DLL that refuses to load is detached and unloaded at once.
        entry(module->handle, DLL_PROCESS_DETACH, nullptr);
        HMODULE refused = module->handle;
        RemoveModule(refused);
        dlclose(handle);
        SetLastError(ERROR_DLL_INIT_FAILED);
        return nullptr;
      }
    }
  }
  return module->handle;
}

BOOL WINAPI FreeLibrary(HMODULE hLibModule) {
  Module* module = KnownModule(hLibModule, "FreeLibrary");
  if (!module) return FALSE;
  if (module->madeForTests) return TRUE;
  if (module->loadReferences.empty()) {
    if (module->pinned) return TRUE;  // loaded with the process: it stays until the end
    ReportMisuse("FreeLibrary: %s was not loaded with LoadLibraryA", module->path.c_str());
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  void* reference = module->loadReferences.back();
  module->loadReferences.pop_back();
  if (module->loadReferences.empty() && !module->pinned) {
    if (module->attached)
      if (DllEntry entry = EntryOf(*module)) entry(module->handle, DLL_PROCESS_DETACH, nullptr);
    RemoveModule(hLibModule);
  }
  dlclose(reference);
  return TRUE;
}

FARPROC WINAPI GetProcAddress(HMODULE hModule, LPCSTR lpProcName) {
  Module* module = hModule ? KnownModule(hModule, "GetProcAddress") : FindModule(nullptr);
  if (!module) return nullptr;
  auto objects = LoadedObjects();
  const LoadedObject* object = module->madeForTests ? nullptr : ObjectOf(objects, module->handle);
  // ELF objects export no ordinals.
  void* symbol =
      object && lpProcName && !IS_INTRESOURCE(lpProcName) ? SymbolOf(*object, lpProcName) : nullptr;
  if (!symbol && object && lpProcName && !IS_INTRESOURCE(lpProcName) && lpProcName[0] == '_') {
    // A decorated stdcall name (_Name@8) is exported here under its plain name.
    std::string name(lpProcName + 1);
    size_t at = name.rfind('@');
    if (at != std::string::npos && at > 0 && at + 1 < name.size() &&
        name.find_first_not_of("0123456789", at + 1) == std::string::npos)
      symbol = SymbolOf(*object, name.substr(0, at).c_str());
  }
  if (!symbol) {
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
  }
  return reinterpret_cast<FARPROC>(symbol);
}

DWORD WINAPI GetModuleFileNameA(HMODULE hModule, LPSTR lpFilename, DWORD nSize) {
  Module* module = hModule ? KnownModule(hModule, "GetModuleFileNameA") : FindModule(nullptr);
  if (!module) return 0;
  if (!lpFilename || nSize == 0) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  const std::string& path = module->path;
  if (path.size() < nSize) {
    std::memcpy(lpFilename, path.c_str(), path.size() + 1);
    return static_cast<DWORD>(path.size());
  }
  // Cut to the buffer, terminator included, and say so.
  std::memcpy(lpFilename, path.data(), nSize - 1);
  lpFilename[nSize - 1] = '\0';
  SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return nSize;
}

HINSTANCE StandinCreateModule(LPCSTR name) {
  if (!name || !*name) {
    ReportMisuse("StandinCreateModule: a module needs a name");
    return nullptr;
  }
  for (Module* module : AllModules())
    if (module->madeForTests &&
        NormalizedModuleName(module->path.c_str()) == NormalizedModuleName(name))
      return module->handle;
  return AddTestModule(name).handle;
}

BOOL StandinDestroyModule(HINSTANCE module) {
  Module* found = module ? FindModule(module) : nullptr;
  if (!found || !found->madeForTests) {
    ReportMisuse("StandinDestroyModule: %p is not a module made by StandinCreateModule",
                 static_cast<void*>(module));
    return FALSE;
  }
  RemoveModule(module);
  return TRUE;
}

}  // extern "C"
