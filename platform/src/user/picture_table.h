// The handles of one kind of picture (cursors, icons) and the records behind them. A shared
// handle, loaded from a module's resources or the system's (no module), is found again by its
// module and resource name and is not the caller's to destroy; a module's shared handles go
// with the module, so that a module loaded later at the same address finds its own.
#pragma once

#include <windows.h>

#include <cctype>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace standin::user {

template <typename Handle, typename Record>
class PictureTable {
 public:
  // Handles are `base` plus a multiple of 4, so that a cursor never passes for an icon.
  explicit PictureTable(std::uintptr_t base) : base_(base) {}

  Handle Add(std::unique_ptr<Record> record) {
    auto h = reinterpret_cast<Handle>(base_ + next_);
    next_ += 4;
    records_[h] = std::move(record);
    return h;
  }
  Record* Find(Handle h) const {
    auto it = records_.find(h);
    return it == records_.end() ? nullptr : it->second.get();
  }
  void Erase(Handle h) { records_.erase(h); }

  // The handle loaded before from `module` under `name`, or null.
  Handle FindShared(HMODULE module, LPCSTR name) const {
    auto it = shared_.find(Key(module, name));
    return it == shared_.end() ? nullptr : it->second;
  }
  void AddShared(HMODULE module, LPCSTR name, Handle h) { shared_[Key(module, name)] = h; }

  // Drops `module`'s shared handles with their records, each told to `going` first.
  template <typename Going>
  void DropModule(HMODULE module, Going going) {
    std::erase_if(shared_, [&](const auto& entry) {
      if (entry.first.first != module) return false;
      going(entry.second);
      records_.erase(entry.second);
      return true;
    });
  }

  template <typename Predicate>
  int CountIf(Predicate counted) const {
    int n = 0;
    for (const auto& [h, record] : records_)
      if (counted(*record)) ++n;
    return n;
  }

 private:
  using SharedKey = std::pair<HMODULE, std::string>;

  // Resource names compare without regard to case; an integer id is "#id".
  static SharedKey Key(HMODULE module, LPCSTR name) {
    if (IS_INTRESOURCE(name))
      return {module, "#" + std::to_string(reinterpret_cast<std::uintptr_t>(name))};
    std::string key = name;
    for (char& ch : key) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return {module, key};
  }

  std::map<Handle, std::unique_ptr<Record>> records_;
  std::map<SharedKey, Handle> shared_;
  std::uintptr_t base_;
  std::uintptr_t next_ = 0x10;
};

}  // namespace standin::user
