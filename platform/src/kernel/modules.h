// The module table: every module a handle names, whether an ELF object mapped into the process
// or a resource-only module made for tests, with its load references and resources.
#pragma once

#include <windows.h>

#include "kernel/loaded_objects.h"
#include "kernel/resource_data.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace standin::kernel {

struct Module {
  HMODULE handle = nullptr;
  std::string path;                   // the file, or the name a resource-only module was made with
  bool madeForTests = false;          // by StandinCreateModule: no file behind it
  bool pinned = false;                // loaded with the process: FreeLibrary never unloads it
  bool attached = false;              // DllMain has seen DLL_PROCESS_ATTACH
  std::vector<void*> loadReferences;  // one dlopen handle per LoadLibraryA not yet freed
  bool resourcesRead = false;
  std::vector<std::unique_ptr<Resource>> added;     // StandinAddResource, searched first
  std::vector<std::unique_ptr<Resource>> embedded;  // compiled into the object
  std::unique_ptr<char[]> anchor;                   // gives a made-up module a unique handle
};

// The module behind `handle` (null: the executable), found among the mapped objects if it is
// not yet known; null when no module has that handle.
Module* FindModule(HMODULE handle);
// The module a name designates ("HVCTRL32.dll", "hvctrl32", "libhvctrl32.so", a path, the
// executable's name), if it is loaded or was made for tests. KERNEL32, USER32, GDI32 and
// ADVAPI32 name the stand-in itself.
Module* FindModuleByName(const char* name);
// A module for a mapped object, created on first sight.
Module& ModuleFor(const LoadedObject& object);
Module& AddTestModule(const char* name);
void RemoveModule(HMODULE handle);
// Registers `listener` (from a static initialiser) to run with a module's handle as the module
// leaves the table: its last FreeLibrary, StandinDestroyModule, a DllMain that refused to load.
// What other parts keep for a module (shared icons and cursors) goes with it.
void OnModuleUnloaded(std::function<void(HMODULE)> listener);
std::vector<Module*> AllModules();

// Reads the module's compiled resources on first use.
void ReadEmbeddedResources(Module& module);

// File names that a module name may have on this platform, best first: "NAME.dll" gives
// "libname.so" and "name.so"; any name also stands for itself.
std::vector<std::string> CandidateFileNames(const char* moduleName);
// The name as the platform compares module names: no directory, lower case, ".dll" appended
// when there is no extension (a trailing dot means none).
std::string NormalizedModuleName(const char* moduleName);

}  // namespace standin::kernel
