// The registry's one state block: the four hives and the table of open key handles.
#pragma once

#include "registry/key_tree.h"
#include "registry/user_store.h"

#include <windows.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace standin::registry {

enum class Hive { ClassesRoot = 0, CurrentUser = 1, LocalMachine = 2, Users = 3 };

// What a key handle stands for: a path below a hive, and the access it was opened with. The
// key is looked up by path on every call, so that a key deleted in the meantime (perhaps by
// another process, in HKEY_CURRENT_USER) is noticed.
struct OpenKey {
  Hive hive = Hive::CurrentUser;
  std::vector<std::string> path;
  REGSAM access = KEY_ALL_ACCESS;
  bool predefined = false;
  // Opened from the version of the file last read, without looking at the file: the first
  // call through the handle looks, and makes the key again if another writer removed it in
  // the meantime, as if it had been created then.
  bool unconfirmed = false;
  std::vector<std::string> names;  // an unconfirmed key's path as the key spelled it
  ULONG_PTR value = 0;             // the handle, once added
};

struct RegistryState {
  // The hives other than HKEY_CURRENT_USER live in memory only.
  std::array<Key, 4> memoryHives;
  UserStore user;
  std::map<ULONG_PTR, OpenKey> handles;
  ULONG_PTR nextHandle = kFirstHandle;

  // Handles look like the system's: small multiples of four, never reused within a process.
  static constexpr ULONG_PTR kFirstHandle = 0x1A0;
};

RegistryState& Registry();

// The key a handle names: a predefined key or an open handle. Anything else is reported as
// misuse by `caller` and gives ERROR_INVALID_HANDLE. `out` stays good until the handle is
// closed.
LONG LookUpHandle(HKEY key, const char* caller, const OpenKey*& out);
HKEY AddHandle(OpenKey key);
bool RemoveHandle(HKEY key);

using KeyReader = std::function<LONG(Key& key)>;
using KeyChanger = std::function<LONG(Key& root, Key& key, bool& changed)>;

// Runs `read` on the key a handle stands for (ERROR_KEY_DELETED when it is gone).
LONG ReadKey(const OpenKey& handle, const KeyReader& read);
// Whether the version of the file last read holds the key `path` names in HKEY_CURRENT_USER,
// without looking at the file; `names` gets its path as the key spells it.
bool HeldUserKey(const std::vector<std::string>& path, std::vector<std::string>& names);
// Looks at the store for a handle opened unconfirmed, making its key if it has gone.
LONG ConfirmKey(const OpenKey& handle);
// Runs `change` on that key, with the hive's root for changes that reach beyond it;
// HKEY_CURRENT_USER is written back when `changed` is set.
LONG ChangeKey(const OpenKey& handle, const KeyChanger& change);

// Access rights a call needs; ERROR_ACCESS_DENIED when the handle was opened without them.
LONG RequireAccess(const OpenKey& handle, REGSAM needed);

// True for names the hive can store: HKEY_CURRENT_USER must write every name on one line.
bool StorableName(Hive hive, std::string_view name);

}  // namespace standin::registry
