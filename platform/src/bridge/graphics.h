// What the window manager and the text module need of the GDI. Implemented by gdi/.
#pragma once

#include <windows.h>

#include <span>
#include <pixman.h>

namespace standin::bridge {

// The region behind an HRGN, or null when `rgn` is not a live region.
const pixman_region32_t* RegionData(HRGN rgn);
// A new HRGN holding a copy of `data` (counted like any region; the caller deletes it).
HRGN CreateRegionFromData(const pixman_region32_t* data);

// Called by the window manager while a window is being destroyed: its CS_OWNDC DC goes, and
// DCs still obtained for it stop painting (releasing them later is not misuse).
void WindowDestroyed(HWND hwnd);

// The screen framebuffer's size; resizing clears it.
SIZE ScreenSize();
void ResizeScreen(int cx, int cy);

// Moves the screen's pixels that a moved window keeps: every pixel of `target` (screen
// coordinates) takes the value of the pixel (-dx, -dy) from it, as the screen was before; the
// rest of the screen is left alone.
void CopyScreenPixels(const pixman_region32_t* target, int dx, int dy);

// DC attributes that text output reads.
struct TextState {
  LOGFONTA font;  // of the selected font object
  COLORREF textColor;
  COLORREF bkColor;
  int bkMode;
  UINT textAlign;
  POINT currentPosition;  // logical
};
bool GetTextState(HDC hdc, TextState* out);
void SetCurrentPosition(HDC hdc, POINT logical);

// Fills `rect` (logical coordinates) with a solid colour, clipped to the DC and, if given,
// to `clip` (logical).
void FillSolidRect(HDC hdc, const RECT& rect, COLORREF color, const RECT* clip);

// A 1-bpp mask (MSB first, rows `stride` bytes apart) of `width` x `height` with its top-left
// at logical (x, y).
struct MonoMask {
  int x, y;
  const unsigned char* bits;
  int stride, width, height;
};

// Paints the set bits of each mask in `color`, clipped to the DC and, if given, to `clip`
// (logical): a run's glyphs in one call, the DC resolved once.
void DrawMonoMasks(HDC hdc, std::span<const MonoMask> masks, COLORREF color, const RECT* clip);

}  // namespace standin::bridge
