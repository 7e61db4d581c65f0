// The developer's trace line.
#include <windows.h>
#include <stdarg.h>

#include "frame/trace.h"

#define TRACE_PREFIX    "HVCTRL32: "
#define TRACE_LINE_SIZE 1100  // the prefix, wvsprintfA's 1024 characters, the line's end

void TraceFailure(LPCSTR format, ...)
{
    // Zeroed, so that what the formatter leaves ends inside the buffer whatever it does at its
    // limit.
    CHAR line[TRACE_LINE_SIZE];
    ZeroMemory(line, sizeof line);
    lstrcpyA(line, TRACE_PREFIX);
    va_list args;
    va_start(args, format);
    // What was written is measured, not taken from the result, which at the limit is not the
    // same on every system.
    wvsprintfA(line + lstrlenA(line), format, args);
    va_end(args);
    lstrcpyA(line + lstrlenA(line), "\n");
    OutputDebugStringA(line);
}
