// OutputDebugStringA: the stand-in's "debugger" is a hook a test installs, or else standard
// error, where a developer running a host from a terminal sees the text.
#include "core/diagnostics.h"

#include <standin.h>

#include <cstdio>

namespace standin::kernel {
namespace {

struct DebugOutput {
  StandinDebugOutputHook hook = nullptr;
};

DebugOutput& State() {
  static DebugOutput state;
  return state;
}

const Registration registration([] {
  OnReset(ResetPhase::Kernel, [] { State().hook = nullptr; });
});

}  // namespace
}  // namespace standin::kernel

extern "C" {

void WINAPI OutputDebugStringA(LPCSTR lpOutputString) {
  if (lpOutputString == nullptr) return;
  if (StandinDebugOutputHook hook = standin::kernel::State().hook) {
    hook(lpOutputString);
    return;
  }
  std::fputs(lpOutputString, stderr);
  std::fflush(stderr);
}

void StandinSetDebugOutputHook(StandinDebugOutputHook hook) {
  standin::kernel::State().hook = hook;
}

}  // extern "C"
