// GlobalAlloc and LocalAlloc with their companions, over one block table per family.
#include "core/diagnostics.h"
#include "kernel/block_table.h"

namespace standin::kernel {
namespace {

struct Tables {
  BlockTable global{BlockFamily::Global};
  BlockTable local{BlockFamily::Local};
  Tables() {
    global.SetSibling(&local);
    local.SetSibling(&global);
  }
};

Tables& State() {
  static Tables tables;
  return tables;
}

const Registration registration([] {
  OnReset(ResetPhase::Kernel, [] {
    State().global.Clear();
    State().local.Clear();
  });
  OnCount([](StandinCounts& counts) {
    counts.globalBlocks += State().global.LiveBlocks();
    counts.localBlocks += State().local.LiveBlocks();
    counts.locksHeld += State().global.LocksHeld() + State().local.LocksHeld();
  });
});

BlockTable& GlobalBlocks() { return State().global; }
BlockTable& LocalBlocks() { return State().local; }

}  // namespace
}  // namespace standin::kernel

using standin::kernel::GlobalBlocks;
using standin::kernel::LocalBlocks;

extern "C" {

HGLOBAL WINAPI GlobalAlloc(UINT uFlags, SIZE_T dwBytes) {
  return GlobalBlocks().Alloc(uFlags, dwBytes);
}
HGLOBAL WINAPI GlobalReAlloc(HGLOBAL hMem, SIZE_T dwBytes, UINT uFlags) {
  return GlobalBlocks().ReAlloc(hMem, dwBytes, uFlags);
}
HGLOBAL WINAPI GlobalFree(HGLOBAL hMem) { return GlobalBlocks().Free(hMem); }
LPVOID WINAPI GlobalLock(HGLOBAL hMem) { return GlobalBlocks().Lock(hMem); }
BOOL WINAPI GlobalUnlock(HGLOBAL hMem) { return GlobalBlocks().Unlock(hMem); }
SIZE_T WINAPI GlobalSize(HGLOBAL hMem) { return GlobalBlocks().Size(hMem); }
UINT WINAPI GlobalFlags(HGLOBAL hMem) { return GlobalBlocks().Flags(hMem); }
HGLOBAL WINAPI GlobalHandle(LPCVOID pMem) { return GlobalBlocks().HandleOf(pMem); }

HLOCAL WINAPI LocalAlloc(UINT uFlags, SIZE_T uBytes) { return LocalBlocks().Alloc(uFlags, uBytes); }
HLOCAL WINAPI LocalReAlloc(HLOCAL hMem, SIZE_T uBytes, UINT uFlags) {
  return LocalBlocks().ReAlloc(hMem, uBytes, uFlags);
}
HLOCAL WINAPI LocalFree(HLOCAL hMem) { return LocalBlocks().Free(hMem); }
LPVOID WINAPI LocalLock(HLOCAL hMem) { return LocalBlocks().Lock(hMem); }
BOOL WINAPI LocalUnlock(HLOCAL hMem) { return LocalBlocks().Unlock(hMem); }
SIZE_T WINAPI LocalSize(HLOCAL hMem) { return LocalBlocks().Size(hMem); }
UINT WINAPI LocalFlags(HLOCAL hMem) { return LocalBlocks().Flags(hMem); }
HLOCAL WINAPI LocalHandle(LPCVOID pMem) { return LocalBlocks().HandleOf(pMem); }

}  // extern "C"
