// The calls that open, create, close, delete and list keys.
#include "core/diagnostics.h"
#include "registry/names.h"
#include "registry/registry_state.h"

#include <algorithm>
#include <cstring>
#include <iterator>

using namespace standin;
using namespace standin::registry;

namespace {

// An injected fault looks like the store failing underneath the call.
constexpr LONG kInjectedFailure = ERROR_REGISTRY_IO_FAILED;

// Generic rights and MAXIMUM_ALLOWED as they map onto a key's own rights.
REGSAM EffectiveAccess(REGSAM desired) {
  constexpr REGSAM kGenericRead = 0x80000000u, kGenericWrite = 0x40000000u,
                   kGenericExecute = 0x20000000u, kGenericAll = 0x10000000u,
                   kMaximumAllowed = 0x02000000u;
  REGSAM access = desired & 0x00FFFFFFu;
  if (desired & (kGenericAll | kMaximumAllowed)) access |= KEY_ALL_ACCESS;
  if (desired & kGenericRead) access |= KEY_READ;
  if (desired & kGenericWrite) access |= KEY_WRITE;
  if (desired & kGenericExecute) access |= KEY_EXECUTE;
  return access;
}

OpenKey Below(const OpenKey& base, const std::vector<std::string>& components, REGSAM desired) {
  OpenKey opened = base;
  opened.predefined = false;
  opened.unconfirmed = false;
  opened.names.clear();
  opened.access = EffectiveAccess(desired);
  opened.path.reserve(base.path.size() + components.size());
  for (const std::string& part : components) opened.path.push_back(Fold(part));
  return opened;
}

// Copies a name into a caller's buffer of `*capacity` characters (terminator included).
LONG CopyName(const std::string& name, LPSTR buffer, LPDWORD capacity) {
  if (name.size() + 1 > *capacity) return ERROR_MORE_DATA;
  std::memcpy(buffer, name.c_str(), name.size() + 1);
  *capacity = static_cast<DWORD>(name.size());
  return ERROR_SUCCESS;
}

// The calls that, given no subkey, answer with the very handle they were given.
LONG SameHandle(const char* caller, HKEY hKey, PHKEY result) {
  const OpenKey* found = nullptr;
  if (LONG error = LookUpHandle(hKey, caller, found)) return error;
  if (!result) return ERROR_INVALID_PARAMETER;
  *result = hKey;
  return ERROR_SUCCESS;
}

LONG CreateKey(const char* caller, HKEY hKey, LPCSTR subKey, LPCSTR className, DWORD options,
               REGSAM desired, PHKEY result, LPDWORD disposition) {
  const OpenKey* found = nullptr;
  if (LONG error = LookUpHandle(hKey, caller, found)) return error;
  const OpenKey& base = *found;
  if (!result || !subKey) return ERROR_INVALID_PARAMETER;
  // Volatile and backup keys are not offered: every key here is an ordinary stored key.
  if (options != REG_OPTION_NON_VOLATILE) return ERROR_INVALID_PARAMETER;
  const SplitPath split = SplitSubKey(subKey);
  if (split.error) return split.error;
  for (const std::string& part : split.components)
    if (!StorableName(base.hive, part)) return ERROR_INVALID_PARAMETER;

  OpenKey opened = Below(base, split.components, desired);
  // A caller that does not ask whether the key was there gets it from the version of the file
  // last read, if that holds it; the handle's first call looks at the file. The settings
  // store opens a key for every value it reads: this spares each read one look at the file.
  if (!disposition && base.hive == Hive::CurrentUser && !base.unconfirmed &&
      HeldUserKey(opened.path, opened.names)) {
    opened.unconfirmed = true;
    *result = AddHandle(std::move(opened));
    return ERROR_SUCCESS;
  }
  // Opening an existing key needs neither the lock nor a write; only a missing key is created
  // under the lock, where it is looked for again.
  bool created = false;
  LONG error = ReadKey(base, [&](Key& key) -> LONG {
    return FindPath(key, split.components) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
  });
  if (error == ERROR_FILE_NOT_FOUND)
    error = ChangeKey(base, [&](Key&, Key& key, bool& changed) -> LONG {
      Key* target = &key;
      for (const std::string& part : split.components)
        target = &target->CreateSubkey(part, created);
      if (created && className) target->className = className;
      changed = created;
      return ERROR_SUCCESS;
    });
  if (error) return error;
  *result = AddHandle(std::move(opened));
  if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
  return ERROR_SUCCESS;
}

LONG OpenKeyBelow(const char* caller, HKEY hKey, LPCSTR subKey, REGSAM desired, PHKEY result) {
  const OpenKey* found = nullptr;
  if (LONG error = LookUpHandle(hKey, caller, found)) return error;
  const OpenKey& base = *found;
  if (!result) return ERROR_INVALID_PARAMETER;
  const SplitPath split = SplitSubKey(subKey);
  if (split.error) return split.error;
  const LONG error = ReadKey(base, [&](Key& key) -> LONG {
    return FindPath(key, split.components) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
  });
  if (error) return error;
  *result = AddHandle(Below(base, split.components, desired));
  return ERROR_SUCCESS;
}

// A key that could not be opened leaves the caller no handle rather than what the variable
// held before, so a later close or use of it fails cleanly.
LONG OpenedOrNone(LONG result, PHKEY phkResult) {
  if (result != ERROR_SUCCESS && phkResult) *phkResult = nullptr;
  return result;
}

}  // namespace

extern "C" {

LONG WINAPI RegCreateKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD, LPSTR lpClass, DWORD dwOptions,
                            REGSAM samDesired, const LPSECURITY_ATTRIBUTES, PHKEY phkResult,
                            LPDWORD lpdwDisposition) {
  if (ShouldFail(STANDIN_FAULT_REGISTRY)) return kInjectedFailure;
  return CreateKey("RegCreateKeyExA", hKey, lpSubKey, lpClass, dwOptions, samDesired, phkResult,
                   lpdwDisposition);
}

LONG WINAPI RegCreateKeyA(HKEY hKey, LPCSTR lpSubKey, PHKEY phkResult) {
  if (ShouldFail(STANDIN_FAULT_REGISTRY)) return kInjectedFailure;
  // Without a subkey the old call hands back the handle it was given.
  if (!lpSubKey || !*lpSubKey) return SameHandle("RegCreateKeyA", hKey, phkResult);
  return CreateKey("RegCreateKeyA", hKey, lpSubKey, nullptr, REG_OPTION_NON_VOLATILE,
                   KEY_ALL_ACCESS, phkResult, nullptr);
}

LONG WINAPI RegOpenKeyExA(HKEY hKey, LPCSTR lpSubKey, DWORD, REGSAM samDesired, PHKEY phkResult) {
  if (ShouldFail(STANDIN_FAULT_REGISTRY)) return kInjectedFailure;
  const OpenKey* found = nullptr;
  if (LONG error = LookUpHandle(hKey, "RegOpenKeyExA", found)) return error;
  const OpenKey& base = *found;
  // A predefined key opened without a subkey is that same predefined handle.
  if ((!lpSubKey || !*lpSubKey) && base.predefined)
    return SameHandle("RegOpenKeyExA", hKey, phkResult);
  return OpenedOrNone(OpenKeyBelow("RegOpenKeyExA", hKey, lpSubKey, samDesired, phkResult),
                      phkResult);
}

LONG WINAPI RegOpenKeyA(HKEY hKey, LPCSTR lpSubKey, PHKEY phkResult) {
  if (ShouldFail(STANDIN_FAULT_REGISTRY)) return kInjectedFailure;
  if (!lpSubKey || !*lpSubKey) return SameHandle("RegOpenKeyA", hKey, phkResult);
  return OpenedOrNone(OpenKeyBelow("RegOpenKeyA", hKey, lpSubKey, KEY_ALL_ACCESS, phkResult),
                      phkResult);
}

// Closing is not subject to injected faults: a close that failed would leave the caller
// nothing to do but leak the handle.
LONG WINAPI RegCloseKey(HKEY hKey) {
  const OpenKey* found = nullptr;
  if (LONG error = LookUpHandle(hKey, "RegCloseKey", found)) return error;
  const OpenKey& base = *found;
  // A key opened from the version last read and never used: it is made now if it has gone.
  ConfirmKey(base);
  if (!base.predefined) RemoveHandle(hKey);
  return ERROR_SUCCESS;
}

// Every change reaches the file before its call returns, so there is never anything left to
// flush; the call still says whether the key is there.
LONG WINAPI RegFlushKey(HKEY hKey) {
  if (ShouldFail(STANDIN_FAULT_REGISTRY)) return kInjectedFailure;
  const OpenKey* found = nullptr;
  if (LONG error = LookUpHandle(hKey, "RegFlushKey", found)) return error;
  const OpenKey& base = *found;
  return ReadKey(base, [](Key&) -> LONG { return ERROR_SUCCESS; });
}

LONG WINAPI RegDeleteKeyA(HKEY hKey, LPCSTR lpSubKey) {
  if (ShouldFail(STANDIN_FAULT_REGISTRY)) return kInjectedFailure;
  const OpenKey* found = nullptr;
  if (LONG error = LookUpHandle(hKey, "RegDeleteKeyA", found)) return error;
  const OpenKey& base = *found;
  if (!lpSubKey) return ERROR_INVALID_PARAMETER;
  const SplitPath split = SplitSubKey(lpSubKey);
  if (split.error) return split.error;
  // An empty subkey deletes the key of the handle itself; a hive's root cannot go.
  if (split.components.empty() && base.path.empty()) return ERROR_ACCESS_DENIED;

  return ChangeKey(base, [&](Key& root, Key& key, bool& changed) -> LONG {
    Key* parent = nullptr;
    std::string leaf;
    if (split.components.empty()) {
      parent = FindPath(root, std::vector<std::string>(base.path.begin(), base.path.end() - 1));
      leaf = base.path.back();
    } else {
      parent = FindPath(
          key, std::vector<std::string>(split.components.begin(), split.components.end() - 1));
      leaf = split.components.back();
    }
    Key* target = parent ? parent->FindSubkey(leaf) : nullptr;
    if (!target) return ERROR_FILE_NOT_FOUND;
    // Only a key without subkeys may be deleted; the caller removes a tree leaf by leaf.
    if (!target->subkeys.empty()) return ERROR_ACCESS_DENIED;
    parent->RemoveSubkey(leaf);
    changed = true;
    return ERROR_SUCCESS;
  });
}

LONG WINAPI RegEnumKeyExA(HKEY hKey, DWORD dwIndex, LPSTR lpName, LPDWORD lpcchName, LPDWORD,
                          LPSTR lpClass, LPDWORD lpcchClass, PFILETIME lpftLastWriteTime) {
  if (ShouldFail(STANDIN_FAULT_REGISTRY)) return kInjectedFailure;
  const OpenKey* found = nullptr;
  if (LONG error = LookUpHandle(hKey, "RegEnumKeyExA", found)) return error;
  const OpenKey& base = *found;
  if (LONG error = RequireAccess(base, KEY_ENUMERATE_SUB_KEYS)) return error;
  if (!lpName || !lpcchName || (lpClass && !lpcchClass)) return ERROR_INVALID_PARAMETER;
  return ReadKey(base, [&](Key& key) -> LONG {
    if (dwIndex >= key.subkeys.size()) return ERROR_NO_MORE_ITEMS;
    const Key& child = *std::next(key.subkeys.begin(), static_cast<long>(dwIndex))->second;
    if (LONG error = CopyName(child.name, lpName, lpcchName)) return error;
    if (lpClass)
      if (LONG error = CopyName(child.className, lpClass, lpcchClass)) return error;
    if (lpftLastWriteTime) *lpftLastWriteTime = child.lastWrite;
    return ERROR_SUCCESS;
  });
}

LONG WINAPI RegQueryInfoKeyA(HKEY hKey, LPSTR lpClass, LPDWORD lpcchClass, LPDWORD lpReserved,
                             LPDWORD lpcSubKeys, LPDWORD lpcbMaxSubKeyLen, LPDWORD lpcbMaxClassLen,
                             LPDWORD lpcValues, LPDWORD lpcbMaxValueNameLen,
                             LPDWORD lpcbMaxValueLen, LPDWORD lpcbSecurityDescriptor,
                             PFILETIME lpftLastWriteTime) {
  if (ShouldFail(STANDIN_FAULT_REGISTRY)) return kInjectedFailure;
  const OpenKey* found = nullptr;
  if (LONG error = LookUpHandle(hKey, "RegQueryInfoKeyA", found)) return error;
  const OpenKey& base = *found;
  if (LONG error = RequireAccess(base, KEY_QUERY_VALUE)) return error;
  if (lpReserved || (lpClass && !lpcchClass)) return ERROR_INVALID_PARAMETER;
  return ReadKey(base, [&](Key& key) -> LONG {
    if (lpClass) {
      if (LONG error = CopyName(key.className, lpClass, lpcchClass)) {
        *lpcchClass = static_cast<DWORD>(key.className.size());
        return error;
      }
    } else if (lpcchClass) {
      *lpcchClass = static_cast<DWORD>(key.className.size());
    }
    DWORD maxSubKey = 0, maxClass = 0, maxValueName = 0, maxValue = 0;
    for (const auto& [folded, child] : key.subkeys) {
      maxSubKey = std::max<DWORD>(maxSubKey, static_cast<DWORD>(child->name.size()));
      maxClass = std::max<DWORD>(maxClass, static_cast<DWORD>(child->className.size()));
    }
    for (const Value& value : key.Values()) {
      maxValueName = std::max<DWORD>(maxValueName, static_cast<DWORD>(value.name.size()));
      maxValue = std::max<DWORD>(maxValue, static_cast<DWORD>(value.data.size()));
    }
    if (lpcSubKeys) *lpcSubKeys = static_cast<DWORD>(key.subkeys.size());
    if (lpcbMaxSubKeyLen) *lpcbMaxSubKeyLen = maxSubKey;
    if (lpcbMaxClassLen) *lpcbMaxClassLen = maxClass;
    if (lpcValues) *lpcValues = static_cast<DWORD>(key.Values().size());
    if (lpcbMaxValueNameLen) *lpcbMaxValueNameLen = maxValueName;
    if (lpcbMaxValueLen) *lpcbMaxValueLen = maxValue;
    // Keys here carry no security descriptor.
    if (lpcbSecurityDescriptor) *lpcbSecurityDescriptor = 0;
    if (lpftLastWriteTime) *lpftLastWriteTime = key.lastWrite;
    return ERROR_SUCCESS;
  });
}

}  // extern "C"
