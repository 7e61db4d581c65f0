// The status bar's library-wide objects: its drawing objects and height (made by
// statusCreateTools, deleted by statusDeleteTools, both exported) and the newest bar's field
// handles. The bar and MsgTimer both use them; neither owns them.
#ifndef HVCTRL32_STATUS_TOOLS_H
#define HVCTRL32_STATUS_TOOLS_H

#include <windows.h>

// Library-wide: the library serves one bar at a time, the most recently created one.
extern HBRUSH statusHighlightBrush;
extern HBRUSH statusShadowBrush;
extern HFONT statusFont;
extern int statusHeight;
extern HWND statusTextWnd;
extern HWND statusCountWnd;

// Makes the drawing objects again when statusDeleteTools (or the destruction of a bar) took
// them away, so that nothing is ever drawn with a deleted object.
void StatusNeedTools(void);

#endif
