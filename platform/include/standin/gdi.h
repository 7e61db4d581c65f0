/* Stand-in calls without a Win32 counterpart: gdi. Included by standin.h. */
#ifndef STANDIN_STANDIN_GDI_H
#define STANDIN_STANDIN_GDI_H

#include "../windows.h"

STANDIN_BEGIN_DECLS

/* The screen framebuffer's size (default 1024 x 768); changing it clears the screen. */
WINBASEAPI BOOL StandinSetScreenSize(int cx, int cy);
/* The dots per inch GetDeviceCaps reports as LOGPIXELSX and LOGPIXELSY (default 96). */
WINBASEAPI void StandinSetLogPixels(int dpi);

STANDIN_END_DECLS

#endif
