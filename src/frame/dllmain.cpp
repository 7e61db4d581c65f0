// Module entry: records the library's module handle for every reason and does nothing else.
#include <windows.h>

#include "frame/frame.h"

HINSTANCE g_hLibraryInstance;

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD reason, LPVOID reserved)
{
    (void)reason;
    (void)reserved;
    g_hLibraryInstance = hInstance;
    return TRUE;
}
