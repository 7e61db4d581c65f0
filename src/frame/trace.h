// A developer's trace of the failure paths the library otherwise takes in silence (a state
// block that cannot be had, a font that cannot be made): the controls carry on as documented,
// and with the trace on each such path also says so through OutputDebugStringA, one line
// "HVCTRL32: ..." each, which a debugger shows (the stand-in writes it to standard error).
//
// The calls are always compiled, and off: build with HVCTRL32_TRACE defined to 1 (cmake
// -DHV_TRACE=ON) to switch them on. Off, the compiler drops them and the DLL imports nothing
// more.
#ifndef HVCTRL32_TRACE_H
#define HVCTRL32_TRACE_H

#include <windows.h>

#ifndef HVCTRL32_TRACE
#define HVCTRL32_TRACE 0
#endif

// Formats with wvsprintfA's conversions (at most 1023 characters) after the "HVCTRL32: "
// prefix and ends the line.
void TraceFailure(LPCSTR format, ...);

#define HV_TRACE(...)                  \
    do {                               \
        if (HVCTRL32_TRACE)            \
            TraceFailure(__VA_ARGS__); \
    } while (0)

// The usual line of a window whose state block is missing or cannot be locked.
#define HV_TRACE_NO_STATE(className, hwnd, msg)                                       \
    HV_TRACE("%s %08X: no state block for message 0x%04X, handled without one", className, \
             (UINT)(UINT_PTR)(hwnd), (UINT)(msg))

#endif
