#include "kernel/modules.h"

#include <algorithm>
#include <functional>
#include <map>

namespace standin::kernel {
namespace {

struct ModuleTable {
  std::map<HMODULE, std::unique_ptr<Module>> modules;
  std::vector<std::function<void(HMODULE)>> unloadListeners;
};

ModuleTable& State() {
  static ModuleTable table;
  return table;
}

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return text;
}

std::string BaseName(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Whether an object file of base name `file` answers to the normalized module name `wanted`.
bool FileAnswersTo(const std::string& file, const std::string& wanted, bool isExecutable) {
  std::string lower = Lower(file);
  if (lower == wanted) return true;
  if (isExecutable) return EndsWith(wanted, ".exe") && lower == wanted.substr(0, wanted.size() - 4);
  if (!EndsWith(wanted, ".dll")) return false;
  std::string stem = wanted.substr(0, wanted.size() - 4);
  for (const std::string& so : {"lib" + stem + ".so", stem + ".so"})
    if (lower == so || lower.rfind(so + ".", 0) == 0) return true;  // versioned names too
  return false;
}

}  // namespace

std::string NormalizedModuleName(const char* moduleName) {
  std::string name = Lower(BaseName(moduleName));
  if (!name.empty() && name.back() == '.')
    name.pop_back();
  else if (name.find('.') == std::string::npos)
    name += ".dll";
  return name;
}

std::vector<std::string> CandidateFileNames(const char* moduleName) {
  std::string name = NormalizedModuleName(moduleName);
  std::vector<std::string> names;
  if (EndsWith(name, ".dll")) {
    std::string stem = name.substr(0, name.size() - 4);
    names.push_back("lib" + stem + ".so");
    names.push_back(stem + ".so");
  }
  names.push_back(name);
  return names;
}

Module& ModuleFor(const LoadedObject& object) {
  HMODULE handle = reinterpret_cast<HMODULE>(object.base);
  auto& slot = State().modules[handle];
  if (!slot) {
    slot = std::make_unique<Module>();
    slot->handle = handle;
    slot->path = object.path;
  }
  return *slot;
}

Module* FindModule(HMODULE handle) {
  auto& modules = State().modules;
  if (handle) {
    if (auto it = modules.find(handle); it != modules.end()) return it->second.get();
  }
  for (const LoadedObject& object : LoadedObjects())
    if (handle ? reinterpret_cast<HMODULE>(object.base) == handle : object.isExecutable)
      return &ModuleFor(object);
  return nullptr;
}

// The system's own DLLs are all the stand-in here.
bool IsSystemDll(const std::string& name) {
  return name == "kernel32.dll" || name == "user32.dll" || name == "gdi32.dll" ||
         name == "advapi32.dll";
}

Module* FindModuleByName(const char* name) {
  std::string wanted = NormalizedModuleName(name);
  if (IsSystemDll(wanted)) wanted = "standin.dll";
  for (auto& [handle, module] : State().modules)
    if (module->madeForTests && NormalizedModuleName(module->path.c_str()) == wanted)
      return module.get();
  bool hasDirectory = std::string(name).find_first_of("/\\") != std::string::npos;
  for (const LoadedObject& object : LoadedObjects()) {
    if (object.path.empty()) continue;
    if (hasDirectory ? object.path == name
                     : FileAnswersTo(BaseName(object.path), wanted, object.isExecutable))
      return &ModuleFor(object);
  }
  return nullptr;
}

Module& AddTestModule(const char* name) {
  auto module = std::make_unique<Module>();
  module->anchor = std::make_unique<char[]>(16);
  module->handle = reinterpret_cast<HMODULE>(module->anchor.get());
  module->path = name;
  module->madeForTests = true;
  module->resourcesRead = true;
  Module& result = *module;
  State().modules[result.handle] = std::move(module);
  return result;
}

void RemoveModule(HMODULE handle) {
  // The listeners run first: what they drop may still want to look at the module.
  for (const auto& listener : State().unloadListeners) listener(handle);
  State().modules.erase(handle);
}

void OnModuleUnloaded(std::function<void(HMODULE)> listener) {
  State().unloadListeners.push_back(std::move(listener));
}

std::vector<Module*> AllModules() {
  std::vector<Module*> list;
  for (auto& [handle, module] : State().modules) list.push_back(module.get());
  return list;
}

void ReadEmbeddedResources(Module& module) {
  if (module.resourcesRead) return;
  module.resourcesRead = true;
  for (const LoadedObject& object : LoadedObjects()) {
    if (reinterpret_cast<HMODULE>(object.base) != module.handle) continue;
    for (auto notes : object.notes)
      for (Resource& resource : ResourcesInNotes(notes))
        module.embedded.push_back(std::make_unique<Resource>(std::move(resource)));
  }
}

}  // namespace standin::kernel
