// One registry hive in memory: keys with their subkeys and values. Names keep the spelling
// they were created with and are found without regard to case.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace standin::registry {

struct Value {
  std::string name;  // empty for the key's default value
  DWORD type = REG_NONE;
  std::vector<BYTE> data;

  bool operator==(const Value&) const = default;
};

struct Key {
  std::string name;
  std::string className;
  FILETIME lastWrite{};
  // Subkeys by folded name, so that they enumerate in the system's sorted order.
  std::map<std::string, std::unique_ptr<Key>> subkeys;
  Key* FindSubkey(std::string_view name) const;
  // The subkey, created (and `created` set) when missing.
  Key& CreateSubkey(std::string_view name, bool& created);
  bool RemoveSubkey(std::string_view name);

  const Value* FindValue(std::string_view name) const;
  // Sets a value; false when it already held exactly this type and data.
  bool SetValue(std::string_view name, DWORD type, std::vector<BYTE> data);
  bool RemoveValue(std::string_view name);
  // Values in the order they were first set, which is the order they enumerate in.
  const std::vector<Value>& Values() const { return values_; }

  void Touch();

 private:
  std::vector<Value> values_;
  // Where each value sits in `values_`, by folded name, so that a lookup costs the same in a
  // key of ten values as in one of a hundred thousand.
  std::unordered_map<std::string, size_t> valueIndex_;
};

// The key at `path` (folded or not) below `root`, or null.
Key* FindPath(const Key& root, const std::vector<std::string>& path);

// FILETIME counts 100-nanosecond intervals since 1 January 1601.
FILETIME FileTimeFromUnix(long long seconds, long nanoseconds);
FILETIME CurrentFileTime();

}  // namespace standin::registry
