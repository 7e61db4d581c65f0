// The standard control classes of dialogs, registered as system classes on first use.
#pragma once

#include <windows.h>

namespace standin::user::controls {

// Registers "#32770" (the dialog class), "Button" and "Static" once; they survive StandinReset.
void RegisterStandardClasses();

LRESULT CALLBACK ButtonWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK StaticWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

}  // namespace standin::user::controls
