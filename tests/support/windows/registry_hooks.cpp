// Registry calls: key handles counted while open, and the Nth call failed on request with the
// error a failing disk gives.
#include "hooks.h"
#include "standin.h"

namespace hvwin {
namespace {

constexpr const char* kAdvapi = "advapi32.dll";
constexpr LONG kInjectedFailure = ERROR_REGISTRY_IO_FAILED;

LONG Opened(LONG error, PHKEY key) {
  if (error == ERROR_SUCCESS && key) Track(Kind::RegistryKey, *key);
  return error;
}

LONG WINAPI HookRegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD reserved, LPSTR keyClass,
                                DWORD options, REGSAM access, LPSECURITY_ATTRIBUTES security,
                                PHKEY result, LPDWORD disposition) {
  if (ShouldFail(STANDIN_FAULT_REGISTRY)) return kInjectedFailure;
  return Opened(HV_REAL(kAdvapi, RegCreateKeyExA)(key, subKey, reserved, keyClass, options,
                                                   access, security, result, disposition),
                result);
}

LONG WINAPI HookRegCreateKeyA(HKEY key, LPCSTR subKey, PHKEY result) {
  if (ShouldFail(STANDIN_FAULT_REGISTRY)) return kInjectedFailure;
  return Opened(HV_REAL(kAdvapi, RegCreateKeyA)(key, subKey, result), result);
}

LONG WINAPI HookRegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD options, REGSAM access,
                              PHKEY result) {
  if (ShouldFail(STANDIN_FAULT_REGISTRY)) return kInjectedFailure;
  return Opened(HV_REAL(kAdvapi, RegOpenKeyExA)(key, subKey, options, access, result), result);
}

LONG WINAPI HookRegOpenKeyA(HKEY key, LPCSTR subKey, PHKEY result) {
  if (ShouldFail(STANDIN_FAULT_REGISTRY)) return kInjectedFailure;
  return Opened(HV_REAL(kAdvapi, RegOpenKeyA)(key, subKey, result), result);
}

LONG WINAPI HookRegCloseKey(HKEY key) {
  LONG error = HV_REAL(kAdvapi, RegCloseKey)(key);
  if (error == ERROR_SUCCESS) Untrack(Kind::RegistryKey, key);
  return error;
}

LONG WINAPI HookRegQueryValueExA(HKEY key, LPCSTR name, LPDWORD reserved, LPDWORD type,
                                 LPBYTE data, LPDWORD size) {
  if (ShouldFail(STANDIN_FAULT_REGISTRY)) return kInjectedFailure;
  return HV_REAL(kAdvapi, RegQueryValueExA)(key, name, reserved, type, data, size);
}

LONG WINAPI HookRegSetValueExA(HKEY key, LPCSTR name, DWORD reserved, DWORD type,
                               const BYTE* data, DWORD size) {
  if (ShouldFail(STANDIN_FAULT_REGISTRY)) return kInjectedFailure;
  return HV_REAL(kAdvapi, RegSetValueExA)(key, name, reserved, type, data, size);
}

LONG WINAPI HookRegDeleteValueA(HKEY key, LPCSTR name) {
  if (ShouldFail(STANDIN_FAULT_REGISTRY)) return kInjectedFailure;
  return HV_REAL(kAdvapi, RegDeleteValueA)(key, name);
}

LONG WINAPI HookRegDeleteKeyA(HKEY key, LPCSTR subKey) {
  if (ShouldFail(STANDIN_FAULT_REGISTRY)) return kInjectedFailure;
  return HV_REAL(kAdvapi, RegDeleteKeyA)(key, subKey);
}

LONG WINAPI HookRegFlushKey(HKEY key) {
  if (ShouldFail(STANDIN_FAULT_REGISTRY)) return kInjectedFailure;
  return HV_REAL(kAdvapi, RegFlushKey)(key);
}

const Hook kHooks[] = {
    HV_HOOK(kAdvapi, RegCreateKeyExA),  HV_HOOK(kAdvapi, RegCreateKeyA),
    HV_HOOK(kAdvapi, RegOpenKeyExA),    HV_HOOK(kAdvapi, RegOpenKeyA),
    HV_HOOK(kAdvapi, RegCloseKey),      HV_HOOK(kAdvapi, RegQueryValueExA),
    HV_HOOK(kAdvapi, RegSetValueExA),   HV_HOOK(kAdvapi, RegDeleteValueA),
    HV_HOOK(kAdvapi, RegDeleteKeyA),    HV_HOOK(kAdvapi, RegFlushKey),
};

}  // namespace

std::span<const Hook> RegistryHooks() { return kHooks; }

}  // namespace hvwin
