// What both platforms' record files share: the notes a run keeps until RecordEnd writes them,
// and the calls each platform's file provides for it.
#pragma once

#include <windows.h>

// Starts the notes of a run that writes into `folder`; called by RecordBegin.
void RecordStartNotes(LPCSTR folder);
// Notes a run of text: `cells` in the logical coordinates of `hdc`, between RecordBegin and
// RecordEnd. Text drawn into a memory DC puts nothing on the screen and is not noted.
void RecordNoteText(HDC hdc, const RECT *cells);

// Provided by each platform: writes the picture of `hwnd` named `name` into `folder`, saying
// why on standard error when it cannot.
BOOL RecordWritePicture(LPCSTR folder, LPCSTR name, HWND hwnd);
