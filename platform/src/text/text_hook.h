// The host's observer of text output (StandinSetTextHook), told of every run of text painted.
#pragma once

#include <windows.h>

namespace standin::text {

// Tells the host's hook, if any, of a run's character cells (logical coordinates of `hdc`).
void NotifyTextRun(HDC hdc, const RECT& cells);

}  // namespace standin::text
