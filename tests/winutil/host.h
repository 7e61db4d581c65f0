// A recording host window for the utilities' tests: it keeps every message its procedure
// sees (in order) and answers WM_GETFONT with a font the test chooses.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace winutil {

struct Seen {
  HWND hwnd;
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
  std::string text;  // for the status message: the text lParam pointed at during the call
};

// Everything the host procedure and the message box hook saw, in order. A box is recorded
// with msg 0 and its text.
extern std::vector<Seen> g_seen;
extern HFONT g_dialogFont;    // what WM_GETFONT answers
extern UINT g_statusMessage;  // the registered "KQRLibraryStatus" number, when known

constexpr const char* kHostClass = "WinUtilHost";

// Registers the host class for the test's module; the test unregisters nothing (the
// desktop reset does).
void RegisterHostClass();
HWND CreateHost(DWORD style, int x, int y, int cx, int cy, HWND parent = nullptr, int id = 0);
int RecordBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);

}  // namespace winutil
