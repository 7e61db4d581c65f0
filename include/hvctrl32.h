/* HVCTRL32: custom window controls and helpers for 32-bit Win32 applications.
   Load the library, call InitControls with its module handle, then create the controls by
   class name and drive them with their messages. This header is the reference: per control,
   the messages it answers and the notifications it sends. */
#ifndef HVCTRL32_H
#define HVCTRL32_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Library frame and registration ---------------------------------------------------- */

/* ---- String utilities ------------------------------------------------------------------ */

/* ---- Window and dialog utilities ------------------------------------------------------- */

/* ---- Profile store --------------------------------------------------------------------- */

/* ---- Bitmap toolkit -------------------------------------------------------------------- */

/* Device-dependent bitmaps, recoloured through memory contexts compatible with the screen. A
   pixel has a colour when a transfer into a one-bit bitmap says so (it equals the source
   context's background colour). Every bitmap returned belongs to the caller (DeleteObject).
   Monochrome bitmaps are never recoloured. */

/* Transparent pictures are drawn with this colour where the background is to show. */
#define HV_TRANSPARENT_KEY RGB(128, 0, 128)

/* A new bitmap of the same size, planes, bits per pixel and bits; null on failure or for a
   null handle. Exported as _CopyBitmap@4. */
HBITMAP WINAPI CopyBitmap(HBITMAP hbm);

/* Replaces every pixel of crOld by crNew in hbm (not selected into a context), matching
   through hpal when one is given. FALSE only when the screen context cannot be had. */
BOOL WINAPI ChangeBitmapColor(HBITMAP hbm, COLORREF crOld, COLORREF crNew, HPALETTE hpal);

/* The same for the bitmap selected into hdc, over (0, 0) to the size in *pbm. Leaves hdc's
   background colour white and its text colour black. */
void WINAPI ChangeBitmapColorDC(HDC hdc, LPBITMAP pbm, COLORREF crOld, COLORREF crNew);

/* Exchanges crA and crB in hbm at once: pixels of crA become crB and pixels of crB become
   crA. Done whole or not at all; FALSE when it could not be done. */
BOOL WINAPI SwapBitmapColors(HBITMAP hbm, COLORREF crA, COLORREF crB, HPALETTE hpal);

/* Loads a bitmap resource (name or MAKEINTRESOURCE id) and exchanges HV_TRANSPARENT_KEY for
   crBackground, so pixels already of crBackground come out in the key colour. Null when the
   resource cannot be loaded or recoloured. Also exported as LoadTransparentBitmap1. */
HBITMAP __cdecl LoadTransparentBitmap(HINSTANCE hInstance, LPCSTR lpszName,
                                      COLORREF crBackground);

/* A dimmed copy of hbmSource stored in *phbmResult: button face where a pixel has the colour
   of pixel (0, 0), otherwise by the sum of red, green and blue: white from 554, button
   highlight from 232, button shadow from 58, black below. Works pixel by pixel; for small
   images. Nothing is stored for a null source; null is stored when no copy can be made. */
void WINAPI DimBitmap(HBITMAP hbmSource, HBITMAP *phbmResult);

/* The embossed image of a disabled control, in the screen's format: on button face, the shape
   (pixels differing from pixel (0, 0)) and its copy one pixel up and left in button shadow,
   and the shape's pixels with background at their lower right in button highlight. Null
   when it cannot be made. The source is not changed. */
HBITMAP __cdecl CreateDisabledBitmap(HBITMAP hbmSource);

/* ---- Bitmap button: HVBMPButton -------------------------------------------------------- */

/* ---- Month calendar: HVCalendarWindow, HVCalendarWindowChanger ------------------------- */

/* ---- Column slider: HVPSS_SLIDER ------------------------------------------------------- */

/* ---- Gauge: HVGasGauge ----------------------------------------------------------------- */

/* ---- Status bar: HVStatusClass, SText -------------------------------------------------- */

/* ---- Time display: HVTimeDisplay ------------------------------------------------------- */

/* ---- Tips: HVtipclass ------------------------------------------------------------------ */

/* ---- Raised and sunken panels: HVBumpsWindow, HVDipsWindow ----------------------------- */

#ifdef __cplusplus
}
#endif

#endif
