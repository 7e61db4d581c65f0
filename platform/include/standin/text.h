/* Stand-in calls without a Win32 counterpart: text. Included by standin.h. */
#ifndef STANDIN_STANDIN_TEXT_H
#define STANDIN_STANDIN_TEXT_H

#include "../windows.h"

STANDIN_BEGIN_DECLS

STANDIN_END_DECLS

#endif
