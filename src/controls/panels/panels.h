// The raised panel's grip, drawn by the panel and usable by any control that wants one.
#ifndef HVCTRL32_PANELS_H
#define HVCTRL32_PANELS_H

#include <windows.h>

// Two raised ridges, three pixels wide each, one pixel inside the left and top sides of the
// rectangle and running down to two pixels above its bottom. The right side is not consulted:
// a rectangle narrower than the grip shows it cut off only by clipping.
void DrawGrip(HDC hdc, int left, int top, int right, int bottom);

#endif
