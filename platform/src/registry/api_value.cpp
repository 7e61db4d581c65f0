// The calls that read, write, delete and list a key's values.
#include "core/diagnostics.h"
#include "registry/names.h"
#include "registry/registry_state.h"

#include <cstring>

using namespace standin;
using namespace standin::registry;

namespace {

constexpr LONG kInjectedFailure = ERROR_REGISTRY_IO_FAILED;

// Hands a value's data to a caller: with no buffer only its size; with one too small
// ERROR_MORE_DATA and the size needed.
LONG CopyData(const Value& value, LPDWORD type, LPBYTE data, LPDWORD size) {
  if (type) *type = value.type;
  const DWORD needed = static_cast<DWORD>(value.data.size());
  if (data) {
    if (*size < needed) {
      *size = needed;
      return ERROR_MORE_DATA;
    }
    if (needed) std::memcpy(data, value.data.data(), needed);
  }
  if (size) *size = needed;
  return ERROR_SUCCESS;
}

}  // namespace

extern "C" {

LONG WINAPI RegQueryValueExA(HKEY hKey, LPCSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType,
                             LPBYTE lpData, LPDWORD lpcbData) {
  if (ShouldFail(STANDIN_FAULT_REGISTRY)) return kInjectedFailure;
  const OpenKey* found = nullptr;
  if (LONG error = LookUpHandle(hKey, "RegQueryValueExA", found)) return error;
  const OpenKey& base = *found;
  if (lpReserved || (lpData && !lpcbData)) return ERROR_INVALID_PARAMETER;
  if (LONG error = RequireAccess(base, KEY_QUERY_VALUE)) return error;
  const std::string_view name = lpValueName ? lpValueName : "";
  return ReadKey(base, [&](Key& key) -> LONG {
    const Value* value = key.FindValue(name);
    if (value) return CopyData(*value, lpType, lpData, lpcbData);
    if (lpType) *lpType = REG_NONE;  // no value, so no type
    return ERROR_FILE_NOT_FOUND;
  });
}

LONG WINAPI RegSetValueExA(HKEY hKey, LPCSTR lpValueName, DWORD, DWORD dwType, CONST BYTE* lpData,
                           DWORD cbData) {
  if (ShouldFail(STANDIN_FAULT_REGISTRY)) return kInjectedFailure;
  const OpenKey* found = nullptr;
  if (LONG error = LookUpHandle(hKey, "RegSetValueExA", found)) return error;
  const OpenKey& base = *found;
  if (LONG error = RequireAccess(base, KEY_SET_VALUE)) return error;
  const std::string_view name = lpValueName ? lpValueName : "";
  if (!lpData && cbData) return ERROR_NOACCESS;
  if (name.size() > kMaxValueNameLength || !StorableName(base.hive, name))
    return ERROR_INVALID_PARAMETER;
  std::vector<BYTE> data(lpData, lpData + (lpData ? cbData : 0));
  return ChangeKey(base, [&](Key&, Key& key, bool& changed) -> LONG {
    changed = key.SetValue(name, dwType, std::move(data));
    return ERROR_SUCCESS;
  });
}

LONG WINAPI RegDeleteValueA(HKEY hKey, LPCSTR lpValueName) {
  if (ShouldFail(STANDIN_FAULT_REGISTRY)) return kInjectedFailure;
  const OpenKey* found = nullptr;
  if (LONG error = LookUpHandle(hKey, "RegDeleteValueA", found)) return error;
  const OpenKey& base = *found;
  if (LONG error = RequireAccess(base, KEY_SET_VALUE)) return error;
  const std::string_view name = lpValueName ? lpValueName : "";
  return ChangeKey(base, [&](Key&, Key& key, bool& changed) -> LONG {
    changed = key.RemoveValue(name);
    return changed ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
  });
}

LONG WINAPI RegEnumValueA(HKEY hKey, DWORD dwIndex, LPSTR lpValueName, LPDWORD lpcchValueName,
                          LPDWORD lpReserved, LPDWORD lpType, LPBYTE lpData, LPDWORD lpcbData) {
  if (ShouldFail(STANDIN_FAULT_REGISTRY)) return kInjectedFailure;
  const OpenKey* found = nullptr;
  if (LONG error = LookUpHandle(hKey, "RegEnumValueA", found)) return error;
  const OpenKey& base = *found;
  if (LONG error = RequireAccess(base, KEY_QUERY_VALUE)) return error;
  if (!lpValueName || !lpcchValueName || lpReserved || (lpData && !lpcbData))
    return ERROR_INVALID_PARAMETER;
  return ReadKey(base, [&](Key& key) -> LONG {
    if (dwIndex >= key.Values().size()) return ERROR_NO_MORE_ITEMS;
    const Value& value = key.Values()[dwIndex];
    if (value.name.size() + 1 > *lpcchValueName) return ERROR_MORE_DATA;
    std::memcpy(lpValueName, value.name.c_str(), value.name.size() + 1);
    *lpcchValueName = static_cast<DWORD>(value.name.size());
    return CopyData(value, lpType, lpData, lpcbData);
  });
}

}  // extern "C"
