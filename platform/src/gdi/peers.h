// Calls the GDI makes into the window manager, in one place.
#pragma once

#include "bridge/fonts.h"
#include "bridge/window_surface.h"

#include <windows.h>

namespace standin::gdi::peers {

inline bool StockFont(int index, LOGFONTA* out) { return bridge::StockFontLogFont(index, out); }
inline COLORREF SysColor(int index) { return GetSysColor(index); }
inline HWND Parent(HWND hwnd) { return GetParent(hwnd); }

}  // namespace standin::gdi::peers
