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
