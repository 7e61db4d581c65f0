#include "registry/key_tree.h"

#include "registry/names.h"

#include <chrono>

namespace standin::registry {

Key* Key::FindSubkey(std::string_view name) const {
  auto it = subkeys.find(Fold(name));
  return it == subkeys.end() ? nullptr : it->second.get();
}

Key& Key::CreateSubkey(std::string_view name, bool& created) {
  auto [it, inserted] = subkeys.try_emplace(Fold(name));
  if (inserted) {
    it->second = std::make_unique<Key>();
    it->second->name = std::string(name);
    it->second->Touch();
    Touch();
    created = true;
  }
  return *it->second;
}

bool Key::RemoveSubkey(std::string_view name) {
  if (subkeys.erase(Fold(name)) == 0) return false;
  Touch();
  return true;
}

const Value* Key::FindValue(std::string_view name) const {
  auto it = valueIndex_.find(Fold(name));
  return it == valueIndex_.end() ? nullptr : &values_[it->second];
}

bool Key::SetValue(std::string_view name, DWORD type, std::vector<BYTE> data) {
  Touch();
  auto [it, inserted] = valueIndex_.try_emplace(Fold(name), values_.size());
  if (inserted) {
    values_.push_back(Value{std::string(name), type, std::move(data)});
    return true;
  }
  Value& value = values_[it->second];
  if (value.type == type && value.data == data) return false;
  value.type = type;
  value.data = std::move(data);
  return true;
}

bool Key::RemoveValue(std::string_view name) {
  auto it = valueIndex_.find(Fold(name));
  if (it == valueIndex_.end()) return false;
  const size_t position = it->second;
  valueIndex_.erase(it);
  values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(position));
  // The values after it moved up one place; removal is rare enough to pay for that.
  for (size_t i = position; i < values_.size(); ++i) valueIndex_[Fold(values_[i].name)] = i;
  Touch();
  return true;
}

void Key::Touch() { lastWrite = CurrentFileTime(); }

Key* FindPath(const Key& root, const std::vector<std::string>& path) {
  const Key* key = &root;
  for (const std::string& part : path) {
    key = key->FindSubkey(part);
    if (!key) return nullptr;
  }
  return const_cast<Key*>(key);
}

FILETIME FileTimeFromUnix(long long seconds, long nanoseconds) {
  constexpr long long kUnixEpochIn1601 = 116444736000000000LL;
  const auto ticks =
      static_cast<unsigned long long>(kUnixEpochIn1601 + seconds * 10000000LL + nanoseconds / 100);
  return FILETIME{static_cast<DWORD>(ticks & 0xFFFFFFFFu), static_cast<DWORD>(ticks >> 32)};
}

FILETIME CurrentFileTime() {
  const auto since1970 = std::chrono::system_clock::now().time_since_epoch();
  const long long nanoseconds =
      std::chrono::duration_cast<std::chrono::nanoseconds>(since1970).count();
  return FileTimeFromUnix(nanoseconds / 1000000000LL,
                          static_cast<long>(nanoseconds % 1000000000LL));
}

}  // namespace standin::registry
