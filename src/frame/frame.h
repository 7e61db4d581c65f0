// Library-wide values and shared drawing conventions of the frame.
#ifndef HVCTRL32_FRAME_H
#define HVCTRL32_FRAME_H

#include <windows.h>

// The library's own module handle, written by DllMain on every call; nothing reads it.
extern HINSTANCE g_hLibraryInstance;

#endif
