// Calls the GDI makes into the window manager. They are weak references so that the GDI links
// and runs on its own (a desktop without windows) in a build where the window manager is
// absent.
// FIXME: make these ordinary references once the window manager is always linked.
#pragma once

#include "bridge/fonts.h"
#include "bridge/window_surface.h"

#include <windows.h>

namespace standin::bridge {
bool QueryWindowSurface(HWND hwnd, bool wholeWindow, WindowSurface* out) __attribute__((weak));
bool ComputeVisibleRegion(HWND hwnd, bool wholeWindow, bool clipChildren, bool clipSiblings,
                          pixman_region32_t* out) __attribute__((weak));
std::uint64_t WindowLayoutGeneration() __attribute__((weak));
}  // namespace standin::bridge

extern "C" {
DWORD WINAPI GetSysColor(int nIndex) __attribute__((weak));
HWND WINAPI GetParent(HWND hWnd) __attribute__((weak));
}

namespace standin::gdi::peers {

inline bool HaveWindowManager() {
  return &bridge::QueryWindowSurface && &bridge::ComputeVisibleRegion &&
         &bridge::WindowLayoutGeneration;
}
inline bool StockFont(int index, LOGFONTA* out) { return bridge::StockFontLogFont(index, out); }
inline COLORREF SysColor(int index) { return &GetSysColor ? GetSysColor(index) : RGB(192, 192, 192); }
inline HWND Parent(HWND hwnd) { return &GetParent ? GetParent(hwnd) : nullptr; }

}  // namespace standin::gdi::peers
