// HKEY_CURRENT_USER, kept in a REGEDIT4 file that other processes may change at any time.
// The hive in memory is a cache of the file: every call through a key first makes sure it
// still matches (a key opened from the cache alone is made sure of by its handle's first call),
// and every change is made to the file as it stands under the lock, then written back whole.
#pragma once

#include "registry/key_tree.h"
#include "registry/store_file.h"

#include <functional>
#include <optional>
#include <string>

namespace standin::registry {

inline constexpr char kUserRootName[] = "HKEY_CURRENT_USER";

class UserStore {
 public:
  using Reader = std::function<LONG(Key& root)>;
  using Changer = std::function<LONG(Key& root, bool& changed)>;

  // Another file from now on; an empty path means the default. Nothing is carried over.
  void UseFile(std::string path);
  const std::string& Path();

  // Runs `read` on the hive as the file holds it now.
  LONG Read(const Reader& read);
  // Runs `read` on the hive as the file held it when last looked at, without looking again;
  // false when no version is held.
  bool ReadHeld(const Reader& read, LONG& result);
  // Runs `change` on the hive as the file holds it under the lock; when it reports a change,
  // the file is replaced before the lock is let go (through a symbolic link, its target). A
  // change that cannot be written fails the call with ERROR_REGISTRY_IO_FAILED, or
  // ERROR_ACCESS_DENIED for a read-only file, and is forgotten.
  LONG Modify(const Changer& change);

 private:
  // Brings the cache up to date with the file. Returns false when the file cannot be read.
  bool Refresh(bool locked);
  // The store's lock, its directory made first; nullopt (and a complaint) when it cannot be had.
  std::optional<FileLock> Lock();
  bool TrustIdentity(const FileIdentity& now) const;
  void Forget();
  void Complain(const std::string& message);

  std::string path_;
  bool pathChosen_ = false;
  bool loaded_ = false;
  Key root_;
  FileIdentity seen_;      // identity of the version the cache holds
  std::string seenText_;   // and its text
  timespec verifiedAt_{};  // when the cache was last known to match the file
  std::string lastComplaint_;
};

}  // namespace standin::registry
