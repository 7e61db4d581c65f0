// The interactive run on Windows: the gallery window and an ordinary message loop.
#include <windows.h>

#include "gallery.h"

void GalleryPump(void)
{
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage((int)msg.wParam);
            return;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

BOOL GallerySaveShot(LPCSTR name, HWND hwnd)
{
    (void)name;
    (void)hwnd;
    return TRUE;
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR cmdLine, int show)
{
    (void)hPrevInstance;
    (void)cmdLine;
    (void)show;
    if (GalleryCreate(hInstance) == NULL)
        return 1;
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0) > 0) {
        if (GalleryDialogMessage(&msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return (int)msg.wParam;
}
