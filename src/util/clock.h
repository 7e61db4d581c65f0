// The 12-hour clock text the status bar and the time display both show.
#ifndef HVCTRL32_UTIL_CLOCK_H
#define HVCTRL32_UTIL_CLOCK_H

#include <windows.h>

#define CLOCK_TEXT_SIZE 16  // holds any hour and minute with a suffix of up to 8 characters

// An hour (0-23) and minute as "%2d:%02d" on the 12-hour clock followed by `am` before noon
// and `pm` from noon on; midnight is 12 `am`, noon 12 `pm`. The length written.
int FormatClockText(LPSTR buffer, int hour, int minute, LPCSTR am, LPCSTR pm);

#endif
