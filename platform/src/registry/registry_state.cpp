#include "registry/registry_state.h"

#include "core/diagnostics.h"
#include "registry/names.h"

#include <array>

namespace standin::registry {
namespace {

// Which hive a predefined handle opens, if it is one.
bool PredefinedHive(HKEY key, Hive& hive) {
  switch (reinterpret_cast<ULONG_PTR>(key)) {
    case 0x80000000u: hive = Hive::ClassesRoot; return true;
    case 0x80000001u: hive = Hive::CurrentUser; return true;
    case 0x80000002u: hive = Hive::LocalMachine; return true;
    case 0x80000003u: hive = Hive::Users; return true;
    default: return false;
  }
}

// A fresh desktop closes every handle and empties the in-memory hives. HKEY_CURRENT_USER goes
// back to its default file, whose contents stay: they are the user's, not the desktop's.
const Registration resetRegistry([] {
  OnReset(ResetPhase::Kernel, [] {
    RegistryState& state = Registry();
    state.handles.clear();
    for (Key& hive : state.memoryHives) hive = Key{};
    state.user.UseFile({});
  });
  OnCount([](StandinCounts& counts) {
    counts.registryKeys += static_cast<LONG>(Registry().handles.size());
  });
});

}  // namespace

RegistryState& Registry() {
  static RegistryState state;
  return state;
}

LONG LookUpHandle(HKEY key, const char* caller, const OpenKey*& out) {
  static const std::array<OpenKey, 4> predefined = [] {
    std::array<OpenKey, 4> keys;
    for (size_t i = 0; i < keys.size(); ++i) {
      keys[i].hive = static_cast<Hive>(i);
      keys[i].predefined = true;
    }
    return keys;
  }();
  Hive hive;
  if (PredefinedHive(key, hive)) {
    out = &predefined[static_cast<size_t>(hive)];
    return ERROR_SUCCESS;
  }
  auto& handles = Registry().handles;
  auto it = handles.find(reinterpret_cast<ULONG_PTR>(key));
  if (it == handles.end()) {
    ReportMisuse("%s: %p is not an open registry key", caller, static_cast<void*>(key));
    return ERROR_INVALID_HANDLE;
  }
  out = &it->second;
  return ERROR_SUCCESS;
}

HKEY AddHandle(OpenKey key) {
  RegistryState& state = Registry();
  const ULONG_PTR value = state.nextHandle;
  state.nextHandle += 4;
  key.value = value;
  state.handles.emplace(value, std::move(key));
  return reinterpret_cast<HKEY>(value);
}

bool RemoveHandle(HKEY key) {
  return Registry().handles.erase(reinterpret_cast<ULONG_PTR>(key)) != 0;
}

namespace {

void MarkConfirmed(const OpenKey& handle) {
  auto it = Registry().handles.find(handle.value);
  if (it == Registry().handles.end()) return;
  it->second.unconfirmed = false;
  it->second.names.clear();
}

// An unconfirmed handle's key, made again where it is missing.
Key& MakePath(Key& root, const OpenKey& handle, bool& changed) {
  Key* key = &root;
  for (const std::string& part : handle.names) {
    bool created = false;
    key = &key->CreateSubkey(part, created);
    changed = changed || created;
  }
  return *key;
}

// A failure of the store itself leaves the handle as unconfirmed as it was.
bool StoreAnswered(LONG result) {
  return result != ERROR_REGISTRY_IO_FAILED && result != ERROR_ACCESS_DENIED;
}

}  // namespace

LONG ConfirmKey(const OpenKey& handle) {
  if (!handle.unconfirmed) return ERROR_SUCCESS;
  UserStore& store = Registry().user;
  LONG result = store.Read(
      [&](Key& root) -> LONG { return FindPath(root, handle.path) ? ERROR_SUCCESS : ERROR_KEY_DELETED; });
  if (result == ERROR_KEY_DELETED)
    result = store.Modify([&](Key& root, bool& changed) -> LONG {
      MakePath(root, handle, changed);
      return ERROR_SUCCESS;
    });
  if (StoreAnswered(result)) MarkConfirmed(handle);
  return result;
}

bool HeldUserKey(const std::vector<std::string>& path, std::vector<std::string>& names) {
  LONG found = ERROR_FILE_NOT_FOUND;
  names.clear();
  names.reserve(path.size());
  const bool held = Registry().user.ReadHeld(
      [&](Key& root) -> LONG {
        const Key* key = &root;
        for (const std::string& part : path) {
          if (!(key = key->FindSubkey(part))) return ERROR_FILE_NOT_FOUND;
          names.push_back(key->name);
        }
        return ERROR_SUCCESS;
      },
      found);
  return held && found == ERROR_SUCCESS;
}

LONG ReadKey(const OpenKey& handle, const KeyReader& read) {
  auto onRoot = [&](Key& root) -> LONG {
    Key* key = FindPath(root, handle.path);
    return key ? read(*key) : ERROR_KEY_DELETED;
  };
  if (handle.hive != Hive::CurrentUser)
    return onRoot(Registry().memoryHives[static_cast<size_t>(handle.hive)]);
  UserStore& store = Registry().user;
  const LONG result = store.Read(onRoot);
  if (!handle.unconfirmed) return result;
  // Still there: confirmed. Gone since it was opened: made again, then read.
  if (result != ERROR_KEY_DELETED) {
    if (StoreAnswered(result)) MarkConfirmed(handle);
    return result;
  }
  if (LONG error = ConfirmKey(handle)) return error;
  return store.Read(onRoot);
}

LONG ChangeKey(const OpenKey& handle, const KeyChanger& change) {
  auto onRoot = [&](Key& root, bool& changed) -> LONG {
    Key* key = handle.unconfirmed ? &MakePath(root, handle, changed)
                                  : FindPath(root, handle.path);
    return key ? change(root, *key, changed) : ERROR_KEY_DELETED;
  };
  if (handle.hive != Hive::CurrentUser) {
    bool changed = false;
    return onRoot(Registry().memoryHives[static_cast<size_t>(handle.hive)], changed);
  }
  const LONG result = Registry().user.Modify(onRoot);
  if (handle.unconfirmed && StoreAnswered(result)) MarkConfirmed(handle);
  return result;
}

LONG RequireAccess(const OpenKey& handle, REGSAM needed) {
  return (handle.access & needed) == needed ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}

bool StorableName(Hive hive, std::string_view name) {
  return hive != Hive::CurrentUser || FitsOnOneLine(name);
}

}  // namespace standin::registry

using namespace standin::registry;

extern "C" {

void StandinSetRegistryFile(LPCSTR path) { Registry().user.UseFile(path ? path : ""); }

LPCSTR StandinRegistryFile(void) { return Registry().user.Path().c_str(); }

LONG StandinRegistryOpenKeys(void) { return static_cast<LONG>(Registry().handles.size()); }

}  // extern "C"
