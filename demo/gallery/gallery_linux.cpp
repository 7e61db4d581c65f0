// The headless run on the stand-in: a fixed moment in virtual time, every scene's script, then
// the whole window and each control written as PNG files into an output folder.
#include <standin.h>

#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "gallery.h"

void GalleryPump(void)
{
    StandinPump();
}

namespace {

std::string g_folder;  // where the pictures go
int g_written;         // how many pictures went there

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
    GalleryPump();
    std::string path = g_folder + "/" + name + ".png";
    GalleryNoteShot(name, hwnd);
    if (StandinSaveWindowPng(hwnd, path.c_str())) {
        g_written++;
        return TRUE;
    }
    fprintf(stderr, "gallery: %s cannot be written\n", path.c_str());
    return FALSE;
}

int main(int argc, char **argv)
{
    // Tuesday, 17 March 1998, 09:41: whatever shows a date or a time shows this one.
    SYSTEMTIME moment = { 1998, 3, 2, 17, 9, 41, 0, 0 };
    StandinUseVirtualTime(&moment);

    std::string folder = OutputFolder(argc, argv);
    mkdir(folder.c_str(), 0755);
    g_folder = folder;

    // Pictures are read from the screen, and a window is never made larger than the screen:
    // the gallery is made for a 1280 x 1024 one, more than the default 1024 x 768.
    StandinSetScreenSize(1280, 1024);
    StandinSetTextHook(GalleryNoteText);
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
    StandinSetTextHook(NULL);
    if (!GalleryWriteRecords(folder.c_str(), ok))
        ok = FALSE;
    printf("gallery: %d pictures in %s\n", g_written, folder.c_str());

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
