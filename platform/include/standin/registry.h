/* Stand-in calls without a Win32 counterpart: registry. Included by standin.h. */
#ifndef STANDIN_STANDIN_REGISTRY_H
#define STANDIN_STANDIN_REGISTRY_H

#include "../windows.h"

STANDIN_BEGIN_DECLS

STANDIN_END_DECLS

#endif
