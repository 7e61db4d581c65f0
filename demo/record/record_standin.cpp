// A recorded run over the stand-in: virtual time, the stand-in's text hook and its PNG output.
#include <standin.h>

#include <stdio.h>
#include <sys/stat.h>

#include <string>

#include "record.h"
#include "record_notes.h"

BOOL RecordBegin(LPCSTR folder, const SYSTEMTIME *moment, int cx, int cy)
{
    RecordStartNotes(folder);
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

BOOL RecordWritePicture(LPCSTR folder, LPCSTR name, HWND hwnd)
{
    std::string path = std::string(folder) + "/" + name + ".png";
    if (StandinSaveWindowPng(hwnd, path.c_str()))
        return TRUE;
    fprintf(stderr, "%s cannot be written\n", path.c_str());
    return FALSE;
}
