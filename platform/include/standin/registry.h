/* Stand-in calls without a Win32 counterpart: registry. Included by standin.h. */
#ifndef STANDIN_STANDIN_REGISTRY_H
#define STANDIN_STANDIN_REGISTRY_H

#include "../windows.h"

STANDIN_BEGIN_DECLS

/* HKEY_CURRENT_USER lives in a REGEDIT4 file: the one named here, or with a null or empty path
   the default again (the environment variable HVCTRL32_REGISTRY, else
   $XDG_CONFIG_HOME/hvctrl32/registry.reg, else ~/.config/hvctrl32/registry.reg). The next
   registry call reads the file; nothing is copied from the previous one. */
WINBASEAPI void StandinSetRegistryFile(LPCSTR path);

/* The file HKEY_CURRENT_USER is kept in now (valid until the next StandinSetRegistryFile). */
WINBASEAPI LPCSTR StandinRegistryFile(void);

/* Key handles opened with RegCreateKeyExA/RegOpenKeyExA and not yet closed (the predefined keys
   are not counted). */
WINBASEAPI LONG StandinRegistryOpenKeys(void);

STANDIN_END_DECLS

#endif
