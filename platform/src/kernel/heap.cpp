// The process heap: HeapAlloc and its companions over counted blocks of the host's allocator.
#include "core/diagnostics.h"

#include <cstring>
#include <memory>
#include <new>
#include <unordered_map>

namespace standin::kernel {
namespace {

constexpr SIZE_T kMaxBlock = 256u << 20;

struct Heap {
  // The heap's own handle is the address of this object: unique, and never a block.
  std::unordered_map<const void*, std::pair<std::unique_ptr<std::byte[]>, SIZE_T>> blocks;
};

Heap& State() {
  static Heap heap;
  return heap;
}

const Registration registration([] {
  OnReset(ResetPhase::Kernel, [] { State().blocks.clear(); });
  OnCount(
      [](StandinCounts& counts) { counts.heapBlocks += static_cast<LONG>(State().blocks.size()); });
});

HANDLE ProcessHeap() { return &State(); }

bool CheckHeap(HANDLE heap, const char* call) {
  if (heap == ProcessHeap()) return true;
  ReportMisuse("%s: %p is not a heap (only the process heap exists)", call, heap);
  SetLastError(ERROR_INVALID_HANDLE);
  return false;
}

std::unique_ptr<std::byte[]> NewData(SIZE_T bytes) {
  if (bytes > kMaxBlock) return nullptr;
  return std::unique_ptr<std::byte[]>(new (std::nothrow) std::byte[bytes ? bytes : 1]);
}

}  // namespace
}  // namespace standin::kernel

using namespace standin;
using namespace standin::kernel;

extern "C" {

HANDLE WINAPI GetProcessHeap(void) { return ProcessHeap(); }

LPVOID WINAPI HeapAlloc(HANDLE hHeap, DWORD dwFlags, SIZE_T dwBytes) {
  if (!CheckHeap(hHeap, "HeapAlloc")) return nullptr;
  if (ShouldFail(STANDIN_FAULT_HEAPALLOC)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  auto data = NewData(dwBytes);
  if (!data) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  if (dwFlags & HEAP_ZERO_MEMORY) std::memset(data.get(), 0, dwBytes);
  void* address = data.get();
  State().blocks.emplace(address, std::make_pair(std::move(data), dwBytes));
  return address;
}

LPVOID WINAPI HeapReAlloc(HANDLE hHeap, DWORD dwFlags, LPVOID lpMem, SIZE_T dwBytes) {
  if (!CheckHeap(hHeap, "HeapReAlloc")) return nullptr;
  auto it = State().blocks.find(lpMem);
  if (it == State().blocks.end()) {
    ReportMisuse("HeapReAlloc: %p is not a block of the process heap", lpMem);
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto& [data, size] = it->second;
  if (dwBytes <= size) {
    size = dwBytes;  // shrinking happens in place
    return lpMem;
  }
  if (dwFlags & HEAP_REALLOC_IN_PLACE_ONLY) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  if (ShouldFail(STANDIN_FAULT_HEAPALLOC)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  auto grown = NewData(dwBytes);
  if (!grown) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  std::memcpy(grown.get(), data.get(), size);
  if (dwFlags & HEAP_ZERO_MEMORY) std::memset(grown.get() + size, 0, dwBytes - size);
  void* address = grown.get();
  State().blocks.erase(it);
  State().blocks.emplace(address, std::make_pair(std::move(grown), dwBytes));
  return address;
}

BOOL WINAPI HeapFree(HANDLE hHeap, DWORD dwFlags, LPVOID lpMem) {
  (void)dwFlags;
  if (!CheckHeap(hHeap, "HeapFree")) return FALSE;
  if (!lpMem) return TRUE;
  if (!State().blocks.erase(lpMem)) {
    ReportMisuse("HeapFree: %p is not a block of the process heap (stray or freed twice)", lpMem);
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  return TRUE;
}

SIZE_T WINAPI HeapSize(HANDLE hHeap, DWORD dwFlags, LPCVOID lpMem) {
  (void)dwFlags;
  if (!CheckHeap(hHeap, "HeapSize")) return static_cast<SIZE_T>(-1);
  auto it = State().blocks.find(lpMem);
  if (it == State().blocks.end()) {
    ReportMisuse("HeapSize: %p is not a block of the process heap", lpMem);
    SetLastError(ERROR_INVALID_PARAMETER);
    return static_cast<SIZE_T>(-1);
  }
  return it->second.second;
}

}  // extern "C"
