#include "kernel/block_table.h"

#include "core/diagnostics.h"
#include "kernel/handle_space.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

namespace standin::kernel {
namespace {

// The address space the stand-in grants one block; larger requests fail as they would on a
// 32-bit system short of room, instead of aborting the process.
constexpr SIZE_T kMaxBlock = 256u << 20;
constexpr size_t kFreedMemory = 4096;

// GMEM_ and LMEM_ share every value used here except the discardable bit.
UINT DiscardableBit(BlockFamily family) {
  return family == BlockFamily::Global ? GMEM_DISCARDABLE : LMEM_DISCARDABLE;
}

UINT FaultKind(BlockFamily family) {
  return family == BlockFamily::Global ? STANDIN_FAULT_GLOBALALLOC : STANDIN_FAULT_LOCALALLOC;
}

}  // namespace

BlockTable::BlockTable(BlockFamily family) : family_(family) {}

const char* BlockTable::Call(const char* verb) const {
  static thread_local char name[32];
  std::snprintf(name, sizeof name, "%s%s", family_ == BlockFamily::Global ? "Global" : "Local",
                verb);
  return name;
}

BlockTable::Block* BlockTable::Find(HANDLE handle, const char* verb) {
  auto it = blocks_.find(handle);
  if (it != blocks_.end()) return &it->second;
  SetLastError(ERROR_INVALID_HANDLE);
  const char* family = family_ == BlockFamily::Global ? "global" : "local";
  if (recentlyFreedSet_.count(handle))
    ReportMisuse("%s: %s block %p was already freed", Call(verb), family, handle);
  else if (sibling_ && sibling_->Owns(handle))
    ReportMisuse("%s: %p is a %s block, not a %s one", Call(verb), handle,
                 family_ == BlockFamily::Global ? "local" : "global", family);
  else if (byAddress_.count(handle))
    ReportMisuse("%s: %p is the address of a movable block, not its handle", Call(verb), handle);
  else
    ReportMisuse("%s: %p is not a %s memory block", Call(verb), handle, family);
  return nullptr;
}

bool BlockTable::AllocateData(Block& block, SIZE_T bytes, bool zero) {
  if (bytes > kMaxBlock) return false;
  // A zero-byte block still gets a distinct address of its own.
  std::unique_ptr<std::byte[]> data(new (std::nothrow) std::byte[bytes ? bytes : 1]);
  if (!data) return false;
  if (zero) std::memset(data.get(), 0, bytes);
  block.data = std::move(data);
  block.size = bytes;
  return true;
}

HANDLE BlockTable::NewMovableHandle() { return AcquireHandleValue(); }

HANDLE BlockTable::Alloc(UINT flags, SIZE_T bytes) {
  if (ShouldFail(FaultKind(family_))) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  Block block;
  block.movable = (flags & GMEM_MOVEABLE) != 0;
  block.discardable = (flags & DiscardableBit(family_)) != 0;
  // A movable block of no bytes starts out discarded: a handle with nothing behind it yet.
  if (!(block.movable && bytes == 0) && !AllocateData(block, bytes, (flags & GMEM_ZEROINIT) != 0)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  HANDLE handle = block.movable ? NewMovableHandle() : static_cast<HANDLE>(block.data.get());
  if (!handle) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  Adopt(handle, std::move(block));
  return handle;
}

void BlockTable::Adopt(HANDLE handle, Block&& block) {
  if (block.movable && block.data) byAddress_[block.data.get()] = handle;
  // The allocator may hand out a freed address again; from now on it is a live block.
  if (recentlyFreedSet_.erase(handle))
    recentlyFreed_.erase(std::find(recentlyFreed_.begin(), recentlyFreed_.end(), handle));
  blocks_.insert_or_assign(handle, std::move(block));
}

bool BlockTable::Resize(Block& block, SIZE_T bytes, bool mayMove, bool zero) {
  if (bytes > kMaxBlock) return false;
  if (block.data && bytes <= block.size) {
    block.size = bytes;  // shrinking happens in place
    return true;
  }
  if (block.data && !mayMove) return false;  // growing in place is never possible here
  Block grown;
  if (!AllocateData(grown, bytes, false)) return false;
  SIZE_T kept = block.data ? block.size : 0;
  if (kept) std::memcpy(grown.data.get(), block.data.get(), kept);
  // Bytes that were never part of the block are zero only when asked for.
  if (zero) std::memset(grown.data.get() + kept, 0, bytes - kept);
  block.data = std::move(grown.data);
  block.size = bytes;
  return true;
}

HANDLE BlockTable::ReAlloc(HANDLE handle, SIZE_T bytes, UINT flags) {
  Block* block = Find(handle, "ReAlloc");
  if (!block) return nullptr;

  if (flags & GMEM_MODIFY) {
    block->discardable = (flags & DiscardableBit(family_)) != 0;
    if (!block->movable && (flags & GMEM_MOVEABLE)) {
      // A fixed block becomes movable where it lies and is known by a handle from now on.
      HANDLE movable = NewMovableHandle();
      if (!movable) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
      }
      Block moved = std::move(*block);
      blocks_.erase(handle);
      moved.movable = true;
      Adopt(movable, std::move(moved));
      return movable;
    }
    return handle;
  }

  if (block->movable && bytes == 0) {
    // Reallocating a movable block to nothing discards it; the handle stays valid.
    if (block->locks) {
      SetLastError(ERROR_INVALID_HANDLE);
      return nullptr;
    }
    if (block->data) byAddress_.erase(block->data.get());
    block->data.reset();
    block->size = 0;
    return handle;
  }

  if (ShouldFail(FaultKind(family_))) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  // Fixed and locked blocks stay where they are unless the caller lets them move.
  bool mayMove = (block->movable && block->locks == 0) || (flags & GMEM_MOVEABLE);
  const void* before = block->data.get();
  if (!Resize(*block, bytes, mayMove, (flags & GMEM_ZEROINIT) != 0)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  if (block->data.get() == before) return handle;
  if (block->movable) {
    if (before) byAddress_.erase(before);
    byAddress_[block->data.get()] = handle;
    return handle;
  }
  // A fixed block that moved has a new address, and so a new handle.
  Block moved = std::move(*block);
  blocks_.erase(handle);
  HANDLE address = moved.data.get();
  Adopt(address, std::move(moved));
  return address;
}

void BlockTable::Forget(HANDLE handle, Block& block) {
  if (block.movable) {
    if (block.data) byAddress_.erase(block.data.get());
    ReleaseHandleValue(handle);
  }
  blocks_.erase(handle);
  recentlyFreed_.push_back(handle);
  recentlyFreedSet_.insert(handle);
  if (recentlyFreed_.size() > kFreedMemory) {
    recentlyFreedSet_.erase(recentlyFreed_.front());
    recentlyFreed_.pop_front();
  }
}

HANDLE BlockTable::Free(HANDLE handle) {
  if (!handle) return nullptr;
  Block* block = Find(handle, "Free");
  if (!block) return handle;
  // The block goes even so, as it does on Windows; but the lock shows a use still in progress.
  if (block->locks)
    ReportMisuse("%s: block %p freed while locked (lock count %u)", Call("Free"), handle,
                 block->locks);
  Forget(handle, *block);
  return nullptr;
}

void* BlockTable::Lock(HANDLE handle) {
  // A null handle is what a failed allocation returned; locking it simply fails.
  if (!handle) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  Block* block = Find(handle, "Lock");
  if (!block) return nullptr;
  if (!block->movable) return block->data.get();
  if (!block->data || block->size == 0) {
    SetLastError(ERROR_DISCARDED);
    return nullptr;
  }
  ++block->locks;
  return block->data.get();
}

BOOL BlockTable::Unlock(HANDLE handle) {
  if (!handle) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  Block* block = Find(handle, "Unlock");
  if (!block) return FALSE;
  if (!block->movable) return TRUE;  // fixed blocks have no lock count
  if (block->locks == 0) {
    ReportMisuse("%s: block %p is not locked", Call("Unlock"), handle);
    SetLastError(ERROR_NOT_LOCKED);
    return FALSE;
  }
  if (--block->locks) return TRUE;
  SetLastError(NO_ERROR);
  return FALSE;
}

SIZE_T BlockTable::Size(HANDLE handle) {
  if (!handle) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  Block* block = Find(handle, "Size");
  return block && block->data ? block->size : 0;
}

UINT BlockTable::Flags(HANDLE handle) {
  Block* block = handle ? Find(handle, "Flags") : nullptr;
  if (!block) {
    SetLastError(ERROR_INVALID_HANDLE);
    return GMEM_INVALID_HANDLE;
  }
  UINT flags = std::min<UINT>(block->locks, GMEM_LOCKCOUNT);
  if (block->discardable) flags |= DiscardableBit(family_);
  if (block->movable && !block->data) flags |= GMEM_DISCARDED;
  return flags;
}

HANDLE BlockTable::HandleOf(const void* address) {
  if (!address) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  if (auto it = byAddress_.find(address); it != byAddress_.end()) return it->second;
  HANDLE asHandle = const_cast<void*>(address);
  if (auto it = blocks_.find(asHandle); it != blocks_.end() && !it->second.movable) return asHandle;
  SetLastError(ERROR_INVALID_HANDLE);
  ReportMisuse("%s: %p is not the address of a %s memory block", Call("Handle"), address,
               family_ == BlockFamily::Global ? "global" : "local");
  return nullptr;
}

LONG BlockTable::LocksHeld() const {
  LONG locks = 0;
  for (const auto& [handle, block] : blocks_) locks += static_cast<LONG>(block.locks);
  return locks;
}

void BlockTable::Clear() {
  for (auto& [handle, block] : blocks_)
    if (block.movable) ReleaseHandleValue(handle);
  blocks_.clear();
  byAddress_.clear();
  recentlyFreed_.clear();
  recentlyFreedSet_.clear();
}

}  // namespace standin::kernel
