// Module entry and the library's own module handle.
#include <windows.h>

#include "hvctrl32.h"
#include "frame/frame.h"

// Kept as every caller's handle is kept; no part of the library reads it.
static HINSTANCE g_hLibraryInstance;

// Records the module handle for every reason and does nothing else: registration waits for
// the host's InitControls, which chooses the module the classes belong to.
extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD reason, LPVOID reserved)
{
    (void)reason;
    (void)reserved;
    g_hLibraryInstance = hInstance;
    return TRUE;
}
