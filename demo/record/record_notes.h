// The notes a run keeps until RecordEnd writes them; shared by both platforms' record files.
#pragma once

#include <windows.h>

// Notes a run of text: `cells` in the logical coordinates of `hdc`. Text drawn into a memory
// DC puts nothing on the screen and is not noted.
void RecordNoteText(HDC hdc, const RECT *cells);
// Notes a picture named `name` of the window `hwnd` as it is now.
void RecordNoteShot(LPCSTR name, HWND hwnd);
// Writes the three files of RecordEnd into `folder`.
BOOL RecordWriteNotes(LPCSTR folder, BOOL ok);
