// The one place the library reaches the C runtime's formatter.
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
