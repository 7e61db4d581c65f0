/* A small host of HVCTRL32, written in C: the window of sample.c, made by its program
   (sample_main.c) and by the scripted run that compares its screen with Wine's. */
#ifndef HVSAMPLE_SAMPLE_H
#define HVSAMPLE_SAMPLE_H

#include <windows.h>

/* The window's icon. */
#define IDI_SAMPLE 100

/* The picture of the start button: an arrow and a dot on the key colour. */
#define IDB_SAMPLE_START 301

/* The child windows, by control identifier. */
#define IDC_SAMPLE_CALENDAR 101
#define IDC_SAMPLE_GAUGE    102
#define IDC_SAMPLE_START    103
#define IDC_SAMPLE_RESET    104
#define IDC_SAMPLE_BAR      105

/* Loads the library, registers its classes and the sample's window class, and creates the
   window, shown; null when any of it fails. The gauge starts filling at once. */
HWND SampleCreate(HINSTANCE hInstance);

#endif
