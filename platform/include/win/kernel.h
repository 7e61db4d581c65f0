/* Win32 declarations: kernel. */
#ifndef STANDIN_WIN_KERNEL_H
#define STANDIN_WIN_KERNEL_H

#include "types.h"

#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH 2
#define DLL_THREAD_DETACH 3

STANDIN_BEGIN_DECLS

STANDIN_END_DECLS

#endif
