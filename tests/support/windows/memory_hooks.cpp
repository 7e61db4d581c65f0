// Global, local and heap blocks: counted while alive, and the Nth allocation failed on request.
#include "hooks.h"
#include "standin.h"

namespace hvwin {
namespace {

constexpr const char* kKernel = "kernel32.dll";

HGLOBAL WINAPI HookGlobalAlloc(UINT flags, SIZE_T bytes) {
  if (ShouldFail(STANDIN_FAULT_GLOBALALLOC)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  HGLOBAL block = HV_REAL(kKernel, GlobalAlloc)(flags, bytes);
  Track(Kind::Global, block);
  return block;
}

HGLOBAL WINAPI HookGlobalReAlloc(HGLOBAL block, SIZE_T bytes, UINT flags) {
  if (!(flags & GMEM_MODIFY) && ShouldFail(STANDIN_FAULT_GLOBALALLOC)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  HGLOBAL moved = HV_REAL(kKernel, GlobalReAlloc)(block, bytes, flags);
  if (moved && moved != block && Untrack(Kind::Global, block)) Track(Kind::Global, moved);
  return moved;
}

HGLOBAL WINAPI HookGlobalFree(HGLOBAL block) {
  HGLOBAL result = HV_REAL(kKernel, GlobalFree)(block);
  if (!result) Untrack(Kind::Global, block);
  return result;
}

HLOCAL WINAPI HookLocalAlloc(UINT flags, SIZE_T bytes) {
  if (ShouldFail(STANDIN_FAULT_LOCALALLOC)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  HLOCAL block = HV_REAL(kKernel, LocalAlloc)(flags, bytes);
  Track(Kind::Local, block);
  return block;
}

HLOCAL WINAPI HookLocalReAlloc(HLOCAL block, SIZE_T bytes, UINT flags) {
  if (!(flags & LMEM_MODIFY) && ShouldFail(STANDIN_FAULT_LOCALALLOC)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  HLOCAL moved = HV_REAL(kKernel, LocalReAlloc)(block, bytes, flags);
  if (moved && moved != block && Untrack(Kind::Local, block)) Track(Kind::Local, moved);
  return moved;
}

HLOCAL WINAPI HookLocalFree(HLOCAL block) {
  HLOCAL result = HV_REAL(kKernel, LocalFree)(block);
  if (!result) Untrack(Kind::Local, block);
  return result;
}

LPVOID WINAPI HookHeapAlloc(HANDLE heap, DWORD flags, SIZE_T bytes) {
  if (ShouldFail(STANDIN_FAULT_HEAPALLOC)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  LPVOID block = HV_REAL(kKernel, HeapAlloc)(heap, flags, bytes);
  Track(Kind::Heap, block);
  return block;
}

LPVOID WINAPI HookHeapReAlloc(HANDLE heap, DWORD flags, LPVOID block, SIZE_T bytes) {
  if (ShouldFail(STANDIN_FAULT_HEAPALLOC)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  LPVOID moved = HV_REAL(kKernel, HeapReAlloc)(heap, flags, block, bytes);
  if (moved && moved != block && Untrack(Kind::Heap, block)) Track(Kind::Heap, moved);
  return moved;
}

BOOL WINAPI HookHeapFree(HANDLE heap, DWORD flags, LPVOID block) {
  BOOL freed = HV_REAL(kKernel, HeapFree)(heap, flags, block);
  if (freed) Untrack(Kind::Heap, block);
  return freed;
}

const Hook kHooks[] = {
    {kKernel, "GlobalAlloc", reinterpret_cast<void*>(HookGlobalAlloc)},
    {kKernel, "GlobalReAlloc", reinterpret_cast<void*>(HookGlobalReAlloc)},
    {kKernel, "GlobalFree", reinterpret_cast<void*>(HookGlobalFree)},
    {kKernel, "LocalAlloc", reinterpret_cast<void*>(HookLocalAlloc)},
    {kKernel, "LocalReAlloc", reinterpret_cast<void*>(HookLocalReAlloc)},
    {kKernel, "LocalFree", reinterpret_cast<void*>(HookLocalFree)},
    {kKernel, "HeapAlloc", reinterpret_cast<void*>(HookHeapAlloc)},
    {kKernel, "HeapReAlloc", reinterpret_cast<void*>(HookHeapReAlloc)},
    {kKernel, "HeapFree", reinterpret_cast<void*>(HookHeapFree)},
};

}  // namespace

std::span<const Hook> MemoryHooks() { return kHooks; }

}  // namespace hvwin
