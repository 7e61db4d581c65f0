// Values for movable memory handles: addresses inside a reserved, inaccessible range, so that a
// handle is never mistaken for a block's address and dereferencing one faults at once.
#pragma once

#include <windows.h>

namespace standin::kernel {

// A handle value not in use, or null when the range is exhausted.
HANDLE AcquireHandleValue();
// Returns a value for reuse; the least recently released values are reused first.
void ReleaseHandleValue(HANDLE value);

}  // namespace standin::kernel
