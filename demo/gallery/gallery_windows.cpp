// The run on Windows: interactive by default, the gallery window and an ordinary message loop.
//
//   hvgallery.exe --script FOLDER
//
// runs the scenes' scripts as the headless run on the stand-in does, at the same fixed
// moment, and writes each picture as FOLDER\<name>.bmp with the records that let the two
// runs be compared (demo/record).
#include <windows.h>
#include <stdio.h>
#include <string.h>

#include "gallery.h"
#include "record.h"

// The scripted run's folder; empty for the interactive run, which writes no pictures.
static char g_folder[MAX_PATH];

BOOL GallerySaveShot(LPCSTR name, HWND hwnd)
{
    return g_folder[0] == '\0' || RecordShot(name, hwnd);
}

static int ScriptedRun(HINSTANCE hInstance)
{
    // Tuesday, 17 March 1998, 09:41, as on the stand-in; tools/wine-run --screen makes the
    // desktop 1280 x 1024.
    SYSTEMTIME moment = { 1998, 3, 2, 17, 9, 41, 0, 0 };
    if (!RecordBegin(g_folder, &moment, 1280, 1024))
        return 1;
    HWND hwnd = GalleryCreate(hInstance);
    BOOL ok = hwnd != NULL;
    if (ok) {
        GalleryPump();
        ok = GalleryFitsScreen(hwnd);
        if (!GalleryRunScripts(hwnd))
            ok = FALSE;
        GalleryPump();
        for (int i = 0; i < GalleryShotCount(); i++)
            if (!GallerySaveShot(GalleryShotAt(i)->name, GalleryShotAt(i)->hwnd))
                ok = FALSE;
    }
    if (!RecordEnd(ok))
        ok = FALSE;
    if (hwnd != NULL) {
        DestroyWindow(hwnd);
        MSG msg;
        while (GetMessageA(&msg, NULL, 0, 0) > 0)
            DispatchMessageA(&msg);
    }
    return ok ? 0 : 1;
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR cmdLine, int show)
{
    (void)hPrevInstance;
    (void)show;
    static const char scriptFlag[] = "--script ";
    if (cmdLine != NULL && strncmp(cmdLine, scriptFlag, sizeof scriptFlag - 1) == 0) {
        lstrcpynA(g_folder, cmdLine + sizeof scriptFlag - 1, sizeof g_folder);
        return ScriptedRun(hInstance);
    }
    HWND hwnd = GalleryCreate(hInstance);
    if (hwnd == NULL)
        return 1;
    GalleryFitsScreen(hwnd);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0) > 0) {
        if (GalleryDialogMessage(&msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return (int)msg.wParam;
}
