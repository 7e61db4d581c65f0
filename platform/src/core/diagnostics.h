// Misuse reporting, fault injection, reset and resource counting shared by every subsystem of
// the stand-in. Each subsystem registers what it must do on StandinReset and what it counts;
// nothing here knows the subsystems.
#pragma once

#include <windows.h>
#include <standin.h>

#include <functional>
#include <string>

namespace standin {

// Records one misuse line (printf-style), shown by StandinMisuse and failing a test's
// closing check. Also echoed to standard error when STANDIN_TRACE_MISUSE is set.
void ReportMisuse(const char* format, ...) __attribute__((format(printf, 1, 2)));

// True when an injected fault of this kind fires on this call (see StandinFailNext).
// Call it exactly once per fallible operation of that kind.
bool ShouldFail(UINT kind);

// Reset phases run in this order: windows go first (their destruction releases DCs and
// objects), then graphics, then kernel state, then the diagnostics themselves.
enum class ResetPhase { Windows = 0, Graphics = 1, Text = 2, Kernel = 3, Diagnostics = 4 };

// Registers a reset action; call from a static initialiser in the subsystem's own file.
void OnReset(ResetPhase phase, std::function<void()> action);

// Registers a contributor to StandinGetCounts; it adds its own fields to the record.
void OnCount(std::function<void(StandinCounts&)> contributor);

// Runs `action` once at static-initialisation time (a tidy way to call OnReset/OnCount).
struct Registration {
  explicit Registration(const std::function<void()>& action) { action(); }
};

}  // namespace standin
