// A recorded run over the stand-in: virtual time, the stand-in's text hook and its PNG output.
#include <standin.h>

#include <stdio.h>
#include <sys/stat.h>

#include <string>

#include "record.h"
#include "record_notes.h"

namespace {

std::string g_folder;  // where the pictures go
int g_written;         // how many pictures went there

}  // namespace

BOOL RecordBegin(LPCSTR folder, const SYSTEMTIME *moment, int cx, int cy)
{
    g_folder = folder;
    mkdir(folder, 0755);
    StandinUseVirtualTime(moment);
    // Pictures are read from the screen, and a window is never made larger than the screen.
    StandinSetScreenSize(cx, cy);
    StandinSetTextHook(RecordNoteText);
    return LoadLibraryA("HVCTRL32.dll") != NULL;
}

void RecordPump(void)
{
    StandinPump();
}

BOOL RecordShot(LPCSTR name, HWND hwnd)
{
    RecordPump();
    std::string path = g_folder + "/" + name + ".png";
    RecordNoteShot(name, hwnd);
    if (!StandinSaveWindowPng(hwnd, path.c_str())) {
        fprintf(stderr, "%s cannot be written\n", path.c_str());
        return FALSE;
    }
    g_written++;
    return TRUE;
}

int RecordShotCount(void)
{
    return g_written;
}

BOOL RecordEnd(BOOL ok)
{
    StandinSetTextHook(NULL);
    return RecordWriteNotes(g_folder.c_str(), ok);
}
