// One window's part of the screen written to a PNG file.
#include <standin.h>

extern "C" {

BOOL StandinSaveWindowPng(HWND hwnd, LPCSTR path) {
  RECT rect;
  if (!GetWindowRect(hwnd, &rect)) return FALSE;
  return StandinSaveScreenPng(path, &rect);
}

}  // extern "C"
