/* The stand-in's Win32 API: the same names, types, constants and signatures as the real
   windows.h, and only what the stand-in implements. */
#ifndef STANDIN_WINDOWS_H
#define STANDIN_WINDOWS_H

#include "win/types.h"
#include "win/kernel.h"
#include "win/registry.h"
#include "win/user.h"
#include "win/dialog.h"
#include "win/gdi.h"
#include "win/text.h"

#endif
