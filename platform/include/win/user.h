/* Win32 declarations: user. */
#ifndef STANDIN_WIN_USER_H
#define STANDIN_WIN_USER_H

#include "types.h"

STANDIN_BEGIN_DECLS

WINUSERAPI BOOL WINAPI SetSysColors(int cElements, const INT *lpaElements, const COLORREF *lpaRgbValues);

STANDIN_END_DECLS

#endif
