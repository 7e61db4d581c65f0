// The one clock of the stand-in, for the window manager's timers and the kernel's time calls.
// It is the host's clock by default and a virtual one after StandinUseVirtualTime.
#pragma once

#include <cstdint>

namespace standin::clock {

// Milliseconds on the tick-count line (GetTickCount is its low 32 bits), real or virtual.
// It never runs backwards, also not when the clock changes between real and virtual.
std::uint64_t NowMs();

bool IsVirtual();

// Returns once NowMs() >= deadline: sleeps on the real clock, moves the virtual clock there.
void WaitUntil(std::uint64_t deadlineMs);

// Wall-clock time in milliseconds since 1 January 1601: local, and universal (system) time.
std::int64_t LocalTimeMs();
std::int64_t SystemTimeMs();
// Sets the wall clock (the host's clock is never touched: the stand-in keeps an offset).
void SetLocalTimeMs(std::int64_t ms);
void SetSystemTimeMs(std::int64_t ms);

}  // namespace standin::clock
