// The registration functions InitControls calls in its fixed order. The exported ones are
// declared in hvctrl32.h; this header adds the internal ones, so the registration table depends
// on this header and not on any control's own.
#ifndef HVCTRL32_REGISTRATION_H
#define HVCTRL32_REGISTRATION_H

#include <windows.h>

#include "hvctrl32.h"

// Keeps hInstance for the changer child, then registers the calendar and its changer; the
// changer's class atom (the first registration's result is not looked at).
ATOM InitCalendar(HINSTANCE hInstance);

#endif
