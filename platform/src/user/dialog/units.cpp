// Dialog units: a quarter of the dialog font's average character width across, an eighth of
// its height down.
#include "user/dialog/dialog_state.h"

using namespace standin::user::dialog;

extern "C" {

BOOL WINAPI MapDialogRect(HWND hDlg, LPRECT lpRect) {
  if (!IsDialogWindow(hDlg)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (!lpRect) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  *lpRect = MapUnits(*lpRect, BaseUnits(DialogFont(hDlg)));
  return TRUE;
}

// The units of a dialog in the system font: the horizontal one in the low word.
LONG WINAPI GetDialogBaseUnits(void) {
  SIZE units = BaseUnits(nullptr);
  return MAKELONG(units.cx, units.cy);
}

}  // extern "C"
