// Windows and classes: windows counted while alive and destroyed by the reset, classes
// unregistered by it, and the Nth (or a named class's) registration or creation failed.
#include "hooks.h"
#include "standin.h"

#include <string>
#include <utility>
#include <vector>

namespace hvwin {
namespace {

constexpr const char* kUser = "user32.dll";

struct RegisteredClass {
  std::string name;  // empty for an atom
  ATOM atom;
  HINSTANCE module;
};

std::vector<RegisteredClass>& Classes() {
  static std::vector<RegisteredClass> classes;
  return classes;
}

ATOM Registered(ATOM atom, LPCSTR name, HINSTANCE module) {
  if (atom) {
    bool named = HIWORD(reinterpret_cast<ULONG_PTR>(name)) != 0;
    Classes().push_back({named ? name : "", atom, module});
  }
  return atom;
}

ATOM WINAPI HookRegisterClassA(const WNDCLASSA* wc) {
  if (ShouldFail(STANDIN_FAULT_REGISTERCLASS) ||
      ClassFails(wc->lpszClassName, STANDIN_FAULT_REGISTERCLASS))
    return 0;
  return Registered(HV_REAL(kUser, RegisterClassA)(wc), wc->lpszClassName, wc->hInstance);
}

ATOM WINAPI HookRegisterClassExA(const WNDCLASSEXA* wc) {
  if (ShouldFail(STANDIN_FAULT_REGISTERCLASS) ||
      ClassFails(wc->lpszClassName, STANDIN_FAULT_REGISTERCLASS))
    return 0;
  return Registered(HV_REAL(kUser, RegisterClassExA)(wc), wc->lpszClassName, wc->hInstance);
}

HWND WINAPI HookCreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style,
                                int x, int y, int cx, int cy, HWND parent, HMENU menu,
                                HINSTANCE module, LPVOID param) {
  if (ShouldFail(STANDIN_FAULT_CREATEWINDOW) ||
      ClassFails(className, STANDIN_FAULT_CREATEWINDOW))
    return nullptr;
  HWND hwnd = HV_REAL(kUser, CreateWindowExA)(exStyle, className, title, style, x, y, cx, cy,
                                              parent, menu, module, param);
  Track(Kind::Window, hwnd);
  return hwnd;
}

HWND WINAPI HookCreateDialogParamA(HINSTANCE module, LPCSTR name, HWND parent, DLGPROC proc,
                                   LPARAM param) {
  HWND hwnd = HV_REAL(kUser, CreateDialogParamA)(module, name, parent, proc, param);
  Track(Kind::Window, hwnd);
  return hwnd;
}

HWND WINAPI HookCreateDialogIndirectParamA(HINSTANCE module, LPCDLGTEMPLATEA dialog,
                                           HWND parent, DLGPROC proc, LPARAM param) {
  HWND hwnd = HV_REAL(kUser, CreateDialogIndirectParamA)(module, dialog, parent, proc, param);
  Track(Kind::Window, hwnd);
  return hwnd;
}

const Hook kHooks[] = {
    HV_HOOK(kUser, RegisterClassA),     HV_HOOK(kUser, RegisterClassExA),
    HV_HOOK(kUser, CreateWindowExA),    HV_HOOK(kUser, CreateDialogParamA),
    HV_HOOK(kUser, CreateDialogIndirectParamA),
};

}  // namespace

void UnregisterTrackedClasses() {
  // The last registered first, as a class registered twice is found.
  auto& classes = Classes();
  for (auto it = classes.rbegin(); it != classes.rend(); ++it) {
    LPCSTR name = it->name.empty() ? reinterpret_cast<LPCSTR>(static_cast<ULONG_PTR>(it->atom))
                                   : it->name.c_str();
    UnregisterClassA(name, it->module);
  }
  classes.clear();
}

std::span<const Hook> WindowHooks() { return kHooks; }

}  // namespace hvwin
