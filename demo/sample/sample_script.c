/* The sample's scripted run, for the comparison of its screen with Wine's:
     hvsample_script FOLDER   (over the stand-in)
     hvsample_script.exe --script FOLDER
   At a fixed moment it lets the gauge fill through the sample's own message loop, picks the
   20th in the calendar, and writes a picture of the window as "sample" (demo/record). */
#include <windows.h>
#include <stdio.h>
#include <string.h>

#include "hvctrl32.h"
#include "record.h"
#include "sample.h"

int main(int argc, char **argv)
{
    /* Tuesday, 17 March 1998, 09:41, as for the gallery. */
    SYSTEMTIME moment = { 1998, 3, 2, 17, 9, 41, 0, 0 };
    const char *folder = argc == 3 && strcmp(argv[1], "--script") == 0 ? argv[2]
                         : argc == 2                                  ? argv[1]
                                                                      : NULL;
    HWND hwnd, gauge;
    MSG msg;
    BOOL ok;
    if (folder == NULL) {
        fprintf(stderr, "usage: %s [--script] FOLDER\n", argv[0]);
        return 2;
    }
    if (!RecordBegin(folder, &moment, 1280, 1024) || (hwnd = SampleCreate(GetModuleHandleA(NULL))) == NULL)
        return 1;
    gauge = GetDlgItem(hwnd, IDC_SAMPLE_GAUGE);
    while ((DWORD)GetWindowLongA(gauge, GGW_POSITION) < 100 && GetMessageA(&msg, NULL, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    SendMessageA(GetDlgItem(hwnd, IDC_SAMPLE_CALENDAR), CLM_SETDAY, 20, 0);
    RecordPump();
    ok = (DWORD)GetWindowLongA(gauge, GGW_POSITION) == 100;
    if (!RecordShot("sample", hwnd))
        ok = FALSE;
    if (!RecordEnd(ok))
        ok = FALSE;
    printf("sample: %d pictures in %s\n", RecordShotCount(), folder);
    DestroyWindow(hwnd);
    while (GetMessageA(&msg, NULL, 0, 0) > 0)
        DispatchMessageA(&msg);
    return ok ? 0 : 1;
}
