/* Win32 declarations: registry. */
#ifndef STANDIN_WIN_REGISTRY_H
#define STANDIN_WIN_REGISTRY_H

#include "types.h"

STANDIN_BEGIN_DECLS

STANDIN_END_DECLS

#endif
