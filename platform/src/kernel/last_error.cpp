// The last-error value. The stand-in's desktop has one thread, so one value serves.
#include "core/diagnostics.h"

namespace standin::kernel {
namespace {

struct LastError {
  DWORD value = ERROR_SUCCESS;
};

LastError& State() {
  static LastError state;
  return state;
}

const Registration registration([] {
  OnReset(ResetPhase::Kernel, [] { State().value = ERROR_SUCCESS; });
});

}  // namespace
}  // namespace standin::kernel

extern "C" {

DWORD WINAPI GetLastError(void) { return standin::kernel::State().value; }
void WINAPI SetLastError(DWORD dwErrCode) { standin::kernel::State().value = dwErrCode; }

}  // extern "C"
