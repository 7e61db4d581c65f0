/* Win32 declarations: gdi. */
#ifndef STANDIN_WIN_GDI_H
#define STANDIN_WIN_GDI_H

#include "types.h"

STANDIN_BEGIN_DECLS

/* Window DCs are the GDI's; they live in the real winuser.h but are declared here with the rest. */
WINUSERAPI HDC WINAPI GetDC(HWND hWnd);
WINUSERAPI int WINAPI ReleaseDC(HWND hWnd, HDC hDC);

WINGDIAPI COLORREF WINAPI GetPixel(HDC hdc, int x, int y);
WINGDIAPI HDC WINAPI CreateCompatibleDC(HDC hdc);
WINGDIAPI BOOL WINAPI DeleteDC(HDC hdc);
WINGDIAPI HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h);

STANDIN_END_DECLS

#endif
