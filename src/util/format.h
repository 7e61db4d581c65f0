// Formatting with the C runtime's printf rules (all conversions, floating point included) into
// a caller's buffer, for the functions documented to format that way.
#ifndef HVCTRL32_UTIL_FORMAT_H
#define HVCTRL32_UTIL_FORMAT_H

#include <windows.h>

// Writes at most size - 1 characters and always a terminator (nothing when size is 0); a
// longer text is cut. Returns the number of characters written.
int FormatTextV(LPSTR buffer, int size, LPCSTR format, va_list args);

#endif
