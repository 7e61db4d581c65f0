// Import tables: each module's slots for the functions it takes from system DLLs are pointed
// at the wrappers. The library is reached this way because its calls cannot be intercepted
// anywhere else without changing it.
#include "hooks.h"

#include <cstring>

namespace hvwin {
namespace {

// Walks the import descriptors of a module already in memory, looks up each function imported by
// name among the hook families, and writes the wrapper's address into the module's slot.
// InstallAllHooks does this once for the test program and for HVCTRL32.dll, recording the system
// colours first.
const Hook* FindHook(LPCSTR dll, LPCSTR name) {
  for (auto family : {MemoryHooks(), GdiHooks(), WindowHooks(), RegistryHooks(), ClockHooks(),
                      DesktopHooks(), ModuleHooks(), InputHooks()}) {
    for (const Hook& hook : family)
      if (lstrcmpiA(hook.dll, dll) == 0 && std::strcmp(hook.name, name) == 0) return &hook;
  }
  return nullptr;
}

void Replace(ULONG_PTR* slot, void* replacement) {
  DWORD oldProtect;
  // Import slots may lie in read-only pages, so a plain store could fault.
  VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &oldProtect);
  *slot = reinterpret_cast<ULONG_PTR>(replacement);
  VirtualProtect(slot, sizeof *slot, oldProtect, &oldProtect);
}

}  // namespace

int InstallHooks(HMODULE module) {
  BYTE* base = reinterpret_cast<BYTE*>(module);
  auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
  auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  IMAGE_DATA_DIRECTORY dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (dir.VirtualAddress == 0) return 0;
  int replaced = 0;
  for (auto* imp = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress);
       imp->Name != 0; ++imp) {
    // Names must come from this table, because the loader has overwritten the other one with
    // addresses.
    if (imp->OriginalFirstThunk == 0) continue;
    auto dll = reinterpret_cast<LPCSTR>(base + imp->Name);
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + imp->OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + imp->FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++slots) {
      // An import by ordinal carries a number, not an offset to a name.
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (const Hook* hook = FindHook(dll, reinterpret_cast<LPCSTR>(byName->Name))) {
        Replace(&slots->u1.Function, hook->replacement);
        ++replaced;
      }
    }
  }
  return replaced;
}

void InstallAllHooks() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // StandinReset installs before it restores colours, so the defaults are known by then.
  CaptureDefaults();
  InstallHooks(GetModuleHandleA(nullptr));
  // The library must be loaded by the first call, since the flag is already set.
  if (HMODULE library = GetModuleHandleA("HVCTRL32.dll")) InstallHooks(library);
}

}  // namespace hvwin
