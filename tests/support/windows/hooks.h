// The Windows side of the test support: the calls the library and the test program import,
// replaced in their import tables by wrappers that count, fail and time them.
#pragma once

#include <windows.h>

#include <span>
#include <string>

namespace hvwin {

// A replacement for one imported function.
struct Hook {
  const char* dll;
  const char* name;
  void* replacement;
};

// The table row of the wrapper Hook<fn> of `fn`.
#define HV_HOOK(dll, fn) {dll, #fn, reinterpret_cast<void*>(Hook##fn)}

// The wrappers of each family, installed in the test program and in the library.
std::span<const Hook> MemoryHooks();
std::span<const Hook> GdiHooks();
std::span<const Hook> WindowHooks();
std::span<const Hook> RegistryHooks();
std::span<const Hook> ClockHooks();
std::span<const Hook> DesktopHooks();
std::span<const Hook> ModuleHooks();
std::span<const Hook> InputHooks();

// Replaces every import of `module` that one of the hooks names. Returns how many it replaced.
int InstallHooks(HMODULE module);
// Installs them in the test program and in HVCTRL32.dll once; later calls do nothing.
void InstallAllHooks();

// The system's own function, past any wrapper: looked up once in its DLL.
#define HV_REAL(dll, fn)                                                                 \
  ([] {                                                                                  \
    static auto real = reinterpret_cast<decltype(&::fn)>(                                \
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA(dll), #fn)));            \
    return real;                                                                         \
  }())

// A mouse move the display server sent back of the test's own placing, not a move of the
// test's: at another place than the test put the cursor, or a repeat (input.cpp).
bool IsMoveEcho(const MSG& msg);

// Faults (faults.cpp): true when this call of `kind` is the one to fail.
bool ShouldFail(UINT kind);
bool ClassFails(LPCSTR className, UINT kind);
void ResetFaults();

// Misuse seen by the wrappers (ledger.cpp).
void NoteMisuse(const std::string& line);

// What is alive (ledger.cpp): made through a wrapper and not yet freed.
enum class Kind { Global, Local, Heap, Window, Dc, GdiObject, Cursor, Icon, RegistryKey };
void Track(Kind kind, const void* handle);
// False when the handle was not tracked.
bool Untrack(Kind kind, const void* handle);
bool IsTracked(Kind kind, const void* handle);
void ForgetAll();
// Windows made through a wrapper and still alive, top-level ones first.
void DestroyTrackedWindows();
void DeleteTrackedObjects();

// Virtual time (clock.cpp).
void ResetClock();

// The test's own registry back to the user's (registry_file.cpp).
void ResetRegistryFile();
// Desktop state (desktop.cpp).
void CaptureDefaults();
// Classes registered through the wrappers, unregistered by the reset (window_hooks.cpp).
void UnregisterTrackedClasses();

}  // namespace hvwin
