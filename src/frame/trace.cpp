// The developer's trace line.
#include <windows.h>
#include <stdarg.h>

#include "frame/trace.h"

#define TRACE_PREFIX    "HVCTRL32: "
#define TRACE_LINE_SIZE 1100  // the prefix, wvsprintfA's 1024 characters, the line's end

void TraceFailure(LPCSTR format, ...)
{
    CHAR line[TRACE_LINE_SIZE];
    lstrcpyA(line, TRACE_PREFIX);
    va_list args;
    va_start(args, format);
    int length = lstrlenA(line);
    int written = wvsprintfA(line + length, format, args);
    if (written > 0)
        length += written;
    va_end(args);
    lstrcpyA(line + length, "\n");
    OutputDebugStringA(line);
}
