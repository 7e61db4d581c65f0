// The desktop between tests: the reset, and what the library is told of the system -- its
// version, the screen's size -- and who answers its message boxes.
#include "hooks.h"
#include "standin.h"

#include <cstdio>

namespace hvwin {
namespace {

constexpr const char* kKernel = "kernel32.dll";
constexpr const char* kUser = "user32.dll";
constexpr int kSysColors = COLOR_GRADIENTINACTIVECAPTION + 1;

struct Desktop {
  BYTE major = 4;
  BYTE minor = 0;
  StandinMessageBoxHook messageBox = nullptr;
  SIZE screen{0, 0};  // 0 for the real one
  StandinDebugOutputHook debugOutput = nullptr;
};

Desktop& State() {
  static Desktop desktop;
  return desktop;
}

COLORREF g_defaultColors[kSysColors];

// The version as GetVersion packs it: the major number in the low byte, the minor one next.
DWORD WINAPI HookGetVersion() { return State().major | (static_cast<DWORD>(State().minor) << 8); }

int WINAPI HookMessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  if (State().messageBox) return State().messageBox(owner, text, caption, type);
  // Nobody is there to press a button: say what it said and answer as a user going on would.
  std::fprintf(stderr, "message box \"%s\": %s\n", caption ? caption : "", text ? text : "");
  switch (type & MB_TYPEMASK) {
    case MB_YESNO:
    case MB_YESNOCANCEL: return IDYES;
    case MB_RETRYCANCEL: return IDRETRY;
    case MB_ABORTRETRYIGNORE: return IDABORT;
    default: return IDOK;
  }
}

// The test that listens takes each text; otherwise it goes to the debugger as usual.
void WINAPI HookOutputDebugStringA(LPCSTR text) {
  if (State().debugOutput) {
    State().debugOutput(text ? text : "");
    return;
  }
  HV_REAL(kKernel, OutputDebugStringA)(text);
}

bool ScreenOverridden() { return State().screen.cx > 0; }

int WINAPI HookGetSystemMetrics(int index) {
  if (ScreenOverridden()) {
    if (index == SM_CXSCREEN) return State().screen.cx;
    if (index == SM_CYSCREEN) return State().screen.cy;
  }
  return HV_REAL(kUser, GetSystemMetrics)(index);
}

BOOL WINAPI HookGetWindowRect(HWND hwnd, LPRECT rect) {
  if (ScreenOverridden() && hwnd == GetDesktopWindow() && rect) {
    *rect = {0, 0, State().screen.cx, State().screen.cy};
    return TRUE;
  }
  return HV_REAL(kUser, GetWindowRect)(hwnd, rect);
}

BOOL WINAPI HookGetClientRect(HWND hwnd, LPRECT rect) {
  if (ScreenOverridden() && hwnd == GetDesktopWindow() && rect) {
    *rect = {0, 0, State().screen.cx, State().screen.cy};
    return TRUE;
  }
  return HV_REAL(kUser, GetClientRect)(hwnd, rect);
}

void RestoreColors() {
  INT indexes[kSysColors];
  int changed = 0;
  COLORREF colors[kSysColors];
  for (int i = 0; i < kSysColors; ++i) {
    if (GetSysColor(i) == g_defaultColors[i]) continue;
    indexes[changed] = i;
    colors[changed++] = g_defaultColors[i];
  }
  if (changed) SetSysColors(changed, indexes, colors);
}

const Hook kHooks[] = {
    HV_HOOK(kKernel, GetVersion),       HV_HOOK(kUser, MessageBoxA),
    HV_HOOK(kUser, GetSystemMetrics),   HV_HOOK(kUser, GetWindowRect),
    HV_HOOK(kUser, GetClientRect),      HV_HOOK(kKernel, OutputDebugStringA),
};

}  // namespace

void CaptureDefaults() {
  for (int i = 0; i < kSysColors; ++i) g_defaultColors[i] = GetSysColor(i);
}

std::span<const Hook> DesktopHooks() { return kHooks; }

}  // namespace hvwin

extern "C" {

void StandinReset(void) {
  hvwin::InstallAllHooks();
  hvwin::ResetFaults();
  ReleaseCapture();
  ClipCursor(nullptr);
  hvwin::DestroyTrackedWindows();
  hvwin::UnregisterTrackedClasses();
  // What the destroyed windows left in the queue goes with them.
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
  }
  hvwin::DeleteTrackedObjects();
  hvwin::ForgetAll();
  hvwin::ResetClock();
  hvwin::ResetRegistryFile();
  hvwin::RestoreColors();
  hvwin::State() = hvwin::Desktop{};
}

void StandinSetVersion(BYTE major, BYTE minor) {
  hvwin::State().major = major;
  hvwin::State().minor = minor;
}

void StandinSetMessageBoxHook(StandinMessageBoxHook hook) { hvwin::State().messageBox = hook; }

void StandinSetDebugOutputHook(StandinDebugOutputHook hook) { hvwin::State().debugOutput = hook; }

// Windows gives a freed slot back under a handle of a new generation, and nothing asks it to
// do otherwise: a test that needs the very handle again cannot hold here, and says so.
void StandinReuseWindowHandles(BOOL reuse) {
  if (reuse) hvwin::NoteMisuse("StandinReuseWindowHandles: Windows chooses when a handle comes back");
}

BOOL StandinSetScreenSize(int cx, int cy) {
  if (cx <= 0 || cy <= 0) return FALSE;
  hvwin::State().screen = {cx, cy};
  return TRUE;
}

}  // extern "C"
