// Window classes: one namespace per module plus the global (CS_GLOBALCLASS) and system ones.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace standin::user {

struct WindowClass {
  ATOM atom = 0;
  std::string name;
  HINSTANCE module = nullptr;
  bool system = false;  // built in (the desktop); survives StandinReset
  UINT style = 0;
  WNDPROC proc = nullptr;
  int clsExtra = 0;
  int wndExtra = 0;
  HICON icon = nullptr;
  HICON iconSm = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  LPCSTR menuName = nullptr;  // kept as given when it is an integer resource id
  std::string menuNameText;
  std::vector<BYTE> extra;
  int liveWindows = 0;
};

// Finds the class a window of `module` would be created with: the module's own class first,
// then global and system classes. `name` may be an integer atom.
WindowClass* FindClassForCreate(LPCSTR name, HINSTANCE module);

// Registers a built-in class (not removed by StandinReset).
WindowClass* RegisterSystemClass(const char* name, UINT style, WNDPROC proc, HBRUSH background);

// True when StandinFailClass armed a failure of `kind` for this class name.
bool ClassFaultArmed(const std::string& name, UINT kind);

bool NameEquals(const std::string& a, const char* b);  // case-insensitive

}  // namespace standin::user
