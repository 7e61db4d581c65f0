// Timers on the kernel clock. A due timer yields one WM_TIMER however many periods passed
// (they coalesce), at the lowest priority of the queue.
#pragma once

#include <windows.h>

#include <cstdint>

namespace standin::user {

// The first due timer that passes the filters, as its WM_TIMER; with `remove` it waits for
// its next period.
bool TakeDueTimer(HWND filter, UINT first, UINT last, bool remove, MSG* out);
// When the next timer that passes the filters falls due; false when there is none.
bool NextTimerDue(HWND filter, UINT first, UINT last, std::uint64_t* dueMs);
bool AnyTimerDue();

}  // namespace standin::user
