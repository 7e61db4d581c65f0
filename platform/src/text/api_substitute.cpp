// The font mapper's table of substitutes, read out for hosts that set up another system.
#include <standin.h>

#include "text/face_match.h"

extern "C" BOOL StandinGetFaceSubstitute(int index, LPSTR windowsFace, int windowsSize,
                                         LPSTR installedFace, int installedSize) {
  if (index < 0 || !windowsFace || windowsSize <= 0 || !installedFace || installedSize <= 0)
    return FALSE;
  const char* installed = nullptr;
  const char* windows = standin::text::SubstituteAt(static_cast<size_t>(index), &installed);
  if (!windows) return FALSE;
  lstrcpynA(windowsFace, windows, windowsSize);
  lstrcpynA(installedFace, installed, installedSize);
  return TRUE;
}
