// The file operations the persisted hive is built from: identity, whole-file reads, an
// advisory lock, atomic replacement and moving a bad file aside. No registry knowledge here.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <optional>
#include <string>

namespace standin::registry {

// What tells one version of a file from the next without reading it. Every replacement is a
// new inode, and size and times change with content.
struct FileIdentity {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};

  bool operator==(const FileIdentity& other) const;
};

// The identity of `path` now; nullopt (and `error`) when it cannot be looked at.
std::optional<FileIdentity> IdentifyFile(const std::string& path, std::string& error);

struct FileContents {
  FileIdentity identity;  // of the version read
  std::string text;
};

// The whole of one version of the file; a missing file is empty with `exists` false.
std::optional<FileContents> ReadWholeFile(const std::string& path, std::string& error);

// An exclusive advisory lock on a lock file, held for the lifetime of the object. The lock
// file is opened for each lock, so a forked child never shares a parent's lock.
class FileLock {
 public:
  static std::optional<FileLock> Acquire(const std::string& lockPath, std::string& error);
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&&) = delete;
  ~FileLock();

 private:
  explicit FileLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

// The file `path` finally names: symbolic links followed, a relative one from the directory
// that holds it, until a name that is no link (which need not exist). nullopt (and `error`) for
// a loop of links or a link that cannot be read.
std::optional<std::string> ResolveLinks(const std::string& path, std::string& error);

// True when the file exists and may not be written: its mode grants no one writing (the
// read-only attribute, which binds every user), or this process lacks the right to write it.
bool RefusesWriting(const std::string& path);

// Creates the directories above `path` (mode 0700) where missing.
bool MakeParentDirectories(const std::string& path, std::string& error);

// Replaces `path` with `contents` so that a crash at any moment leaves either the old or the
// new file: a temporary file beside it, flushed, renamed over it, and the directory flushed.
// The file gets mode 0600. The caller holds the lock.
bool ReplaceFileAtomically(const std::string& path, const std::string& contents,
                           std::string& error);

// Renames `path` to a free name beside it and returns that name (empty on failure).
std::string MoveAside(const std::string& path, std::string& error);

// The current wall-clock time as a timespec.
timespec Now();
// a - b in seconds.
double SecondsBetween(const timespec& a, const timespec& b);

}  // namespace standin::registry
