#include "core/diagnostics.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace standin {
namespace {

struct PendingFault {
  bool armed = false;
  int skip = 0;
};

struct Diagnostics {
  std::vector<std::string> misuse;
  std::array<PendingFault, STANDIN_FAULT_KIND_COUNT> faults{};
  std::multimap<int, std::function<void()>> resetActions;
  std::vector<std::function<void(StandinCounts&)>> counters;
};

// Faults armed and not yet fired: every creation asks, and almost always none is. Constant
// initialised, so it is good before any static initialiser runs.
int armedFaults = 0;

// Function-local static so registration from other files' static initialisers is safe.
Diagnostics& State() {
  static Diagnostics state;
  return state;
}

const Registration clearOnReset([] {
  OnReset(ResetPhase::Diagnostics, [] {
    State().misuse.clear();
    State().faults = {};
    armedFaults = 0;
  });
});

}  // namespace

void ReportMisuse(const char* format, ...) {
  char line[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  State().misuse.emplace_back(line);
  if (std::getenv("STANDIN_TRACE_MISUSE")) std::fprintf(stderr, "standin misuse: %s\n", line);
}

bool ShouldFail(UINT kind) {
  if (armedFaults == 0 || kind >= State().faults.size()) return false;
  PendingFault& fault = State().faults[kind];
  if (!fault.armed) return false;
  if (fault.skip > 0) {
    --fault.skip;
    return false;
  }
  fault.armed = false;
  --armedFaults;
  return true;
}

void OnReset(ResetPhase phase, std::function<void()> action) {
  State().resetActions.emplace(static_cast<int>(phase), std::move(action));
}

void OnCount(std::function<void(StandinCounts&)> contributor) {
  State().counters.push_back(std::move(contributor));
}

}  // namespace standin

using namespace standin;

extern "C" {

void StandinReset(void) {
  for (auto& [phase, action] : State().resetActions) action();
}

void StandinFailNext(UINT kind, int skip) {
  if (kind == 0 || kind >= State().faults.size()) {
    ReportMisuse("StandinFailNext: unknown fault kind %u", kind);
    return;
  }
  if (!State().faults[kind].armed) ++armedFaults;
  State().faults[kind] = PendingFault{true, skip < 0 ? 0 : skip};
}

BOOL StandinFaultPending(void) {
  for (const PendingFault& fault : State().faults)
    if (fault.armed) return TRUE;
  return FALSE;
}

void StandinGetCounts(StandinCounts* counts) {
  if (!counts) return;
  *counts = StandinCounts{};
  for (auto& contributor : State().counters) contributor(*counts);
}

int StandinMisuseCount(void) { return static_cast<int>(State().misuse.size()); }

LPCSTR StandinMisuse(int index) {
  if (index < 0 || index >= StandinMisuseCount()) return nullptr;
  return State().misuse[static_cast<size_t>(index)].c_str();
}

}  // extern "C"
