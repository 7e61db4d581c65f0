/* A host of the installed library, in C89 (and valid C++): loads it, registers its classes,
   creates a control and calls a helper. Over the stand-in it also stores a setting (in
   ~/.config/hvctrl32/registry.reg unless HVCTRL32_REGISTRY names another file) and, since
   the stand-in has no display, writes its window to package-host.png. Prints
   "package host: ok" and exits 0 when all of it worked. */
#include <windows.h>
#include <hvctrl32.h>
#ifndef _WIN32
#include <standin.h>
#endif

#include <stdio.h>
#include <string.h>

int main(void)
{
    HINSTANCE library;
    HWND panel;
    char text[] = "  installed \t and   found  ";

    library = LoadLibraryA("HVCTRL32.dll");
    if (library == NULL) {
        printf("package host: HVCTRL32.dll not loaded\n");
        return 1;
    }
    if (InitControls(library) == 0) {
        printf("package host: InitControls failed\n");
        return 1;
    }
    panel = CreateWindowExA(0, HV_BUMPS_CLASS, "", WS_POPUP | WS_VISIBLE, 0, 0, 40, 30, NULL,
                            NULL, library, NULL);
    if (panel == NULL) {
        printf("package host: no %s window\n", HV_BUMPS_CLASS);
        return 1;
    }
#ifndef _WIN32
    UpdateWindow(panel);
    if (!StandinSaveWindowPng(panel, "package-host.png")) {
        printf("package host: package-host.png not written\n");
        return 1;
    }
    if (!HvWritePrivateProfileString("Software\\HVCTRL32 package host", "Version",
                                     HVCTRL32_VERSION_STRING, NULL)) {
        printf("package host: the setting was not stored\n");
        return 1;
    }
#endif
    DestroyWindow(panel);
    trim(text);
    if (strcmp(text, "installed and found") != 0) {
        printf("package host: trim gave \"%s\"\n", text);
        return 1;
    }
    FreeLibrary(library);
    printf("package host: ok\n");
    return 0;
}
