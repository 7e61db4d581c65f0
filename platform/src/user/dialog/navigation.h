// Moving the focus between a dialog's controls the way the keyboard does.
#pragma once

#include <windows.h>

namespace standin::user::dialog {

// Gives `control` the focus; a push button that gets it shows itself as the default one, and
// when the focus goes to any other control the dialog's default button shows so again.
void SetDialogFocus(HWND dlg, HWND control);

}  // namespace standin::user::dialog
