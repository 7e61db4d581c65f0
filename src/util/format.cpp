// The one place the library reaches the C runtime's formatter.
//
// In the DLL, vsnprintf is mingw's own C99 formatter, linked in (about 28 KB), not the system
// runtime's _vsnprintf: msvcrt's conversions depend on its version (no %hhd, %lld or %zu on
// the runtimes of Windows 95 and NT 4.0, three-digit exponents, other rounding), so a host's
// text would format differently from one system to the next. With it the results follow the
// standard printf rules everywhere and match the Linux build's (the conformance program's
// lib.status.format probes compare the two).
#include <windows.h>
#include <stdio.h>

#include "util/format.h"

int FormatTextV(LPSTR buffer, int size, LPCSTR format, va_list args)
{
    if (buffer == NULL || size <= 0)
        return 0;
    int n = vsnprintf(buffer, (size_t)size, format, args);
    // Some runtimes leave a cut text unterminated or report an error for it: terminate here
    // whatever they did.
    buffer[size - 1] = '\0';
    if (n < 0)
        n = lstrlenA(buffer);
    return n < size ? n : size - 1;
}
