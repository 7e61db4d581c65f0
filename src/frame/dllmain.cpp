// Module entry and the three module handles the library keeps.
#include <windows.h>

#include "hvctrl32.h"
#include "frame/frame.h"

HINSTANCE g_hLibraryInstance;
HINSTANCE g_hHeaderInstance;
HINSTANCE g_hCalendarInstance;

// Records the module handle for every reason and does nothing else: registration waits for
// the host's InitControls, which chooses the module the classes belong to.
extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD reason, LPVOID reserved)
{
    (void)reason;
    (void)reserved;
    g_hLibraryInstance = hInstance;
    return TRUE;
}
