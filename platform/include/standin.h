/* What the real API has no call for: a fresh desktop, virtual time, injected faults, resource
   feeding, hooks and the accounting that tests check. C linkage; tests and hosts may include it,
   the library never does. */
#ifndef STANDIN_STANDIN_H
#define STANDIN_STANDIN_H

#include "windows.h"

STANDIN_BEGIN_DECLS

/* A fresh desktop: windows, non-system classes, objects, clock, colours, metrics, version,
   faults and hooks back to their defaults. Modules and their resources stay. */
WINBASEAPI void StandinReset(void);

/* Fault injection: after `skip` successful calls of that kind, the next one fails, once. */
enum {
  STANDIN_FAULT_GLOBALALLOC = 1,
  STANDIN_FAULT_LOCALALLOC,
  STANDIN_FAULT_HEAPALLOC,
  STANDIN_FAULT_REGISTRY,
  STANDIN_FAULT_REGISTERCLASS,
  STANDIN_FAULT_CREATEWINDOW,
  STANDIN_FAULT_GETDC,
  STANDIN_FAULT_CREATEDC,
  STANDIN_FAULT_GDIOBJECT,
  STANDIN_FAULT_KIND_COUNT
};
WINBASEAPI void StandinFailNext(UINT kind, int skip);
/* TRUE while an injected fault has not fired yet. */
WINBASEAPI BOOL StandinFaultPending(void);

/* Live resources, for the closing check of every test. */
typedef struct StandinCounts {
  LONG globalBlocks;
  LONG localBlocks;
  LONG heapBlocks;
  LONG locksHeld; /* lock counts summed over global and local blocks */
  LONG windows;
  LONG dcs;        /* window DCs obtained and not released, plus memory and display DCs */
  LONG gdiObjects; /* all below together, stock objects excluded */
  LONG pens;
  LONG brushes;
  LONG fonts;
  LONG bitmaps;
  LONG regions;
  LONG palettes;
  LONG cursors;      /* cursors made with CreateCursor and not destroyed */
  LONG icons;        /* icons made with CreateIconIndirect and not destroyed */
  LONG registryKeys; /* registry key handles open */
} StandinCounts;
WINBASEAPI void StandinGetCounts(StandinCounts* counts);

/* Misuse seen since the last reset, one readable line each. */
WINBASEAPI int StandinMisuseCount(void);
WINBASEAPI LPCSTR StandinMisuse(int index);

STANDIN_END_DECLS

#include "standin/kernel.h"
#include "standin/registry.h"
#include "standin/user.h"
#include "standin/gdi.h"
#include "standin/text.h"

#endif
