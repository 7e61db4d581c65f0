// The one clock of the stand-in, for the window manager's timers and the kernel's time calls.
// It is the host's clock by default and a virtual one after StandinUseVirtualTime.
#pragma once

#include <cstdint>

namespace standin::clock {

// Milliseconds on the tick-count line (GetTickCount is its low 32 bits), real or virtual.
std::uint64_t NowMs();

bool IsVirtual();

// Returns once NowMs() >= deadline: sleeps on the real clock, moves the virtual clock there.
void WaitUntil(std::uint64_t deadlineMs);

}  // namespace standin::clock
