// Global and local memory blocks: fixed blocks are known by their address, movable blocks by a
// handle that only a lock turns into an address. The two families share this model and keep
// separate tables, so a block of one family handed to the other is caught.
#pragma once

#include <windows.h>

#include <cstddef>
#include <deque>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace standin::kernel {

enum class BlockFamily { Global, Local };

class BlockTable {
 public:
  explicit BlockTable(BlockFamily family);
  // The other family's table, consulted only to word misuse lines.
  void SetSibling(const BlockTable* sibling) { sibling_ = sibling; }
  bool Owns(HANDLE handle) const { return blocks_.count(handle) != 0; }

  HANDLE Alloc(UINT flags, SIZE_T bytes);
  HANDLE ReAlloc(HANDLE handle, SIZE_T bytes, UINT flags);
  HANDLE Free(HANDLE handle);
  void* Lock(HANDLE handle);
  BOOL Unlock(HANDLE handle);
  SIZE_T Size(HANDLE handle);
  UINT Flags(HANDLE handle);
  HANDLE HandleOf(const void* address);

  LONG LiveBlocks() const { return static_cast<LONG>(blocks_.size()); }
  LONG LocksHeld() const;
  // Frees every block without complaint (a fresh desktop).
  void Clear();

 private:
  struct Block {
    std::unique_ptr<std::byte[]> data;  // null while discarded
    SIZE_T size = 0;
    bool movable = false;
    bool discardable = false;
    UINT locks = 0;
  };

  // Names the family in misuse lines: "GlobalFree", "LocalLock", ...
  const char* Call(const char* verb) const;
  // The block behind `handle`, or null after reporting why `handle` is not one.
  Block* Find(HANDLE handle, const char* verb);
  bool AllocateData(Block& block, SIZE_T bytes, bool zero);
  bool Resize(Block& block, SIZE_T bytes, bool mayMove, bool zero);
  HANDLE NewMovableHandle();
  void Adopt(HANDLE handle, Block&& block);
  void Forget(HANDLE handle, Block& block);

  BlockFamily family_;
  const BlockTable* sibling_ = nullptr;
  std::unordered_map<HANDLE, Block> blocks_;           // by handle (a fixed block's address)
  std::unordered_map<const void*, HANDLE> byAddress_;  // data address -> handle, movable only
  std::deque<HANDLE> recentlyFreed_;                   // to tell a double free from a stray handle
  std::unordered_set<HANDLE> recentlyFreedSet_;
};

}  // namespace standin::kernel
