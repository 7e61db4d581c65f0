#include "registry/user_store.h"

#include "registry/regedit_format.h"
#include "registry/store_path.h"

#include <cstdio>

namespace standin::registry {
namespace {

// File times advance in clock ticks, not nanoseconds: a replacement within the same tick can
// carry the same time, size and even a reused inode number. Identity is trusted only for a
// version that was already this old when the cache was checked against its text.
constexpr double kTimestampGrain = 1.0;

void StampTree(Key& key, const FILETIME& time) {
  key.lastWrite = time;
  for (auto& [folded, child] : key.subkeys) StampTree(*child, time);
}

}  // namespace

void UserStore::UseFile(std::string path) {
  pathChosen_ = !path.empty();
  path_ = std::move(path);
  Forget();
}

const std::string& UserStore::Path() {
  if (!pathChosen_) {
    path_ = DefaultStorePath();
    pathChosen_ = true;
  }
  return path_;
}

void UserStore::Forget() {
  loaded_ = false;
  root_ = Key{};
  seen_ = FileIdentity{};
  seenText_.clear();
}

void UserStore::Complain(const std::string& message) {
  // A file that stays unreadable would otherwise repeat itself on every call.
  if (message == lastComplaint_) return;
  lastComplaint_ = message;
  std::fprintf(stderr, "standin registry: %s\n", message.c_str());
}

bool UserStore::TrustIdentity(const FileIdentity& now) const {
  if (!loaded_ || !(now == seen_)) return false;
  return !now.exists || SecondsBetween(verifiedAt_, now.modified) >= kTimestampGrain;
}

bool UserStore::Refresh(bool locked) {
  std::string error;
  const std::optional<FileIdentity> identity = IdentifyFile(Path(), error);
  if (!identity) {
    Complain(error);
    return false;
  }
  if (TrustIdentity(*identity)) return true;
  // What is read from here on was read after this moment.
  const timespec checkedAt = Now();

  std::optional<FileContents> contents = ReadWholeFile(Path(), error);
  if (!contents) {
    Complain(error);
    return false;
  }
  if (loaded_ && contents->text == seenText_ && contents->identity.exists == seen_.exists) {
    seen_ = contents->identity;
    verifiedAt_ = checkedAt;
    return true;
  }
  Key fresh;
  ParseError parseError;
  if (ReadRegedit4(contents->text, kUserRootName, fresh, parseError)) {
    // The file keeps no per-key times; its own modification time is the best there is.
    StampTree(fresh, FileTimeFromUnix(contents->identity.modified.tv_sec,
                                      contents->identity.modified.tv_nsec));
    // Every file this store writes ends with the marker. One without it was cut short (or
    // written by another program); what it holds is still the best there is. Each version is
    // parsed once, so this is said once.
    if (contents->identity.exists &&
        contents->text.find_first_not_of(" \t\r\n") != std::string::npos &&
        !EndsWithEndMarker(contents->text))
      Complain(
          Path() +
          " ends without the line that ends every file written here: it may have been cut short; "
          "its values are kept");
    root_ = std::move(fresh);
    seen_ = contents->identity;
    seenText_ = std::move(contents->text);
    verifiedAt_ = checkedAt;
    loaded_ = true;
    return true;
  }
  // A file that cannot be read back is never written over. Only the holder of the lock may
  // move it, so that a good file a writer has just put in its place is not the one moved.
  if (!locked) {
    const std::optional<FileLock> lock = Lock();
    return lock && Refresh(true);
  }
  // Through a link, the bad file is the target; the link is left to point at its successor.
  const std::optional<std::string> target = ResolveLinks(Path(), error);
  const std::string aside = target ? MoveAside(*target, error) : std::string();
  if (aside.empty()) {
    Complain(Path() + " is not a REGEDIT4 file (line " + std::to_string(parseError.line) + ": " +
             parseError.reason + ") and cannot be moved aside: " + error);
    return false;
  }
  Complain(Path() + " is not a REGEDIT4 file (line " + std::to_string(parseError.line) + ": " +
           parseError.reason + "); moved it to " + aside + " and starting HKEY_CURRENT_USER empty");
  Forget();
  loaded_ = true;
  verifiedAt_ = checkedAt;
  return true;
}

// The lock lies beside the file that is replaced, the end of any links: a process naming the
// store through a link and one naming its target then take the same lock.
std::optional<FileLock> UserStore::Lock() {
  std::string error;
  if (const std::optional<std::string> target = ResolveLinks(Path(), error))
    if (MakeParentDirectories(*target, error))
      if (std::optional<FileLock> lock = FileLock::Acquire(*target + ".lock", error)) return lock;
  Complain(error);
  return std::nullopt;
}

LONG UserStore::Read(const Reader& read) {
  if (!Refresh(false)) return ERROR_REGISTRY_IO_FAILED;
  lastComplaint_.clear();
  return read(root_);
}

bool UserStore::ReadHeld(const Reader& read, LONG& result) {
  if (!loaded_) return false;
  result = read(root_);
  return true;
}

LONG UserStore::Modify(const Changer& change) {
  const std::optional<FileLock> lock = Lock();
  if (!lock || !Refresh(true)) return ERROR_REGISTRY_IO_FAILED;
  lastComplaint_.clear();
  bool changed = false;
  const LONG result = change(root_, changed);
  if (!changed) return result;

  std::string error;
  // A link stays a link: its target is what gets replaced, in its own directory.
  const std::optional<std::string> target = ResolveLinks(Path(), error);
  if (!target) {
    Complain(error);
    Forget();
    return ERROR_REGISTRY_IO_FAILED;
  }
  // Renaming over a read-only file would succeed, so it is refused here, as the system refuses
  // to write a read-only hive file; the change is forgotten with the file left as it is.
  if (RefusesWriting(*target)) {
    Forget();
    return ERROR_ACCESS_DENIED;
  }
  std::string text = WriteRegedit4(root_, kUserRootName);
  const timespec writtenAt = Now();
  if (!ReplaceFileAtomically(*target, text, error)) {
    Complain(error);
    Forget();
    return ERROR_REGISTRY_IO_FAILED;
  }
  const std::optional<FileIdentity> identity = IdentifyFile(Path(), error);
  if (!identity) {
    Forget();
    return result;
  }
  seen_ = *identity;
  seenText_ = std::move(text);
  verifiedAt_ = writtenAt;
  return result;
}

}  // namespace standin::registry
