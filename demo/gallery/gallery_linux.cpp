// The headless run on the stand-in: a fixed moment in virtual time, every scene's script, then
// the whole window and each control written as PNG files into an output folder.
#include <standin.h>

#include <limits.h>
#include <stdio.h>
#include <unistd.h>

#include <string>

#include "gallery.h"
#include "record.h"

namespace {

// Next to the executable unless the command line names another folder.
std::string OutputFolder(int argc, char **argv)
{
    if (argc > 1)
        return argv[1];
    char exe[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0)
        return "gallery-out";
    exe[n] = '\0';
    std::string dir(exe);
    return dir.substr(0, dir.rfind('/')) + "/out";
}

}  // namespace

BOOL GallerySaveShot(LPCSTR name, HWND hwnd)
{
    return RecordShot(name, hwnd);
}

int main(int argc, char **argv)
{
    // Tuesday, 17 March 1998, 09:41: whatever shows a date or a time shows this one. The
    // gallery is made for a 1280 x 1024 screen, more than the stand-in's default.
    SYSTEMTIME moment = { 1998, 3, 2, 17, 9, 41, 0, 0 };
    std::string folder = OutputFolder(argc, argv);
    if (!RecordBegin(folder.c_str(), &moment, 1280, 1024))
        return 1;
    HWND hwnd = GalleryCreate(GetModuleHandleA(NULL));
    if (hwnd == NULL)
        return 1;
    GalleryPump();
    BOOL ok = GalleryFitsScreen(hwnd);
    if (!GalleryRunScripts(hwnd))
        ok = FALSE;
    GalleryPump();

    for (int i = 0; i < GalleryShotCount(); i++) {
        const GalleryShot *shot = GalleryShotAt(i);
        if (!GallerySaveShot(shot->name, shot->hwnd))
            ok = FALSE;
    }
    if (!RecordEnd(ok))
        ok = FALSE;
    printf("gallery: %d pictures in %s\n", RecordShotCount(), folder.c_str());

    // Closing the window ends the host's message loop, as it would for a user.
    DestroyWindow(hwnd);
    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }

    // Everything the controls made should be gone with their windows.
    StandinCounts counts;
    StandinGetCounts(&counts);
    if (counts.windows || counts.dcs || counts.gdiObjects || counts.globalBlocks ||
        counts.localBlocks)
        fprintf(stderr,
                "gallery: still alive after closing: %ld windows, %ld DCs, %ld GDI objects, "
                "%ld global and %ld local blocks\n",
                counts.windows, counts.dcs, counts.gdiObjects, counts.globalBlocks,
                counts.localBlocks);
    return ok ? 0 : 1;
}
