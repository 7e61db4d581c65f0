/* Stand-in calls without a Win32 counterpart: kernel. Included by standin.h. */
#ifndef STANDIN_STANDIN_KERNEL_H
#define STANDIN_STANDIN_KERNEL_H

#include "../windows.h"

STANDIN_BEGIN_DECLS

STANDIN_END_DECLS

#endif
