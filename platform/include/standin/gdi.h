/* Stand-in calls without a Win32 counterpart: gdi. Included by standin.h. */
#ifndef STANDIN_STANDIN_GDI_H
#define STANDIN_STANDIN_GDI_H

#include "../windows.h"

STANDIN_BEGIN_DECLS

STANDIN_END_DECLS

#endif
