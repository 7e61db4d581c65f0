// What the GDI needs of the text module. Implemented by text/.
#pragma once

#include <windows.h>

namespace standin::bridge {

// The LOGFONT of a stock font (SYSTEM_FONT, ANSI_VAR_FONT, DEFAULT_GUI_FONT, ...), given
// its stock-object index, at its Windows size; false for other indexes.
bool StockFontLogFont(int stockIndex, LOGFONTA* out);

}  // namespace standin::bridge
