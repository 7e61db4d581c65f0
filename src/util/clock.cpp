// The 12-hour clock text.
#include <windows.h>

#include "util/clock.h"

int FormatClockText(LPSTR buffer, int hour, int minute, LPCSTR am, LPCSTR pm)
{
    int hour12 = hour == 0 ? 12 : hour > 12 ? hour - 12 : hour;
    return wsprintfA(buffer, "%2d:%02d%s", hour12, minute, hour < 12 ? am : pm);
}
