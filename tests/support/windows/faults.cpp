// Injected faults: the Nth call of a kind fails once; a named class fails to register or to
// make a window until the next reset.
#include "hooks.h"
#include "standin.h"

#include <array>
#include <string>
#include <vector>

namespace hvwin {
namespace {

// Keeps one armed countdown per fault kind and a list of class names that fail, both filled by the
// extern "C" calls below and emptied together by ResetFaults. A wrapper asks ShouldFail before its
// real call, and the asking itself uses up the countdown.
struct PendingFault {
  bool armed = false;
  int skip = 0;
};

struct ClassFault {
  std::string name;
  UINT kind;
};

struct Faults {
  std::array<PendingFault, STANDIN_FAULT_KIND_COUNT> pending{};
  std::vector<ClassFault> classes;
};

Faults& State() {
  static Faults faults;
  return faults;
}

}  // namespace

bool ShouldFail(UINT kind) {
  if (kind >= State().pending.size()) return false;
  PendingFault& fault = State().pending[kind];
  if (!fault.armed) return false;
  // With a skip of 2 the first two calls pass, counting 2 to 1 to 0, and the third disarms the
  // fault and fails.
  if (fault.skip > 0) {
    --fault.skip;
    return false;
  }
  fault.armed = false;
  return true;
}

bool ClassFails(LPCSTR className, UINT kind) {
  // A class may be given as an atom, whose high word is zero; that is no string pointer, so it
  // must not reach lstrcmpiA.
  if (!className || HIWORD(reinterpret_cast<ULONG_PTR>(className)) == 0) return false;
  for (const ClassFault& fault : State().classes)
    if (fault.kind == kind && lstrcmpiA(fault.name.c_str(), className) == 0) return true;
  return false;
}

void ResetFaults() { State() = Faults{}; }

}  // namespace hvwin

extern "C" {

void StandinFailNext(UINT kind, int skip) {
  if (kind == 0 || kind >= STANDIN_FAULT_KIND_COUNT) {
    hvwin::NoteMisuse("StandinFailNext: no fault kind " + std::to_string(kind));
    return;
  }
  hvwin::State().pending[kind] = {true, skip < 0 ? 0 : skip};
}

BOOL StandinFaultPending(void) {
  for (const auto& fault : hvwin::State().pending)
    if (fault.armed) return TRUE;
  return FALSE;
}

void StandinFailClass(LPCSTR className, UINT kind) {
  if (!className ||
      (kind != STANDIN_FAULT_REGISTERCLASS && kind != STANDIN_FAULT_CREATEWINDOW)) {
    hvwin::NoteMisuse("StandinFailClass: needs a class name and a class fault kind");
    return;
  }
  hvwin::State().classes.push_back({className, kind});
}

}  // extern "C"
