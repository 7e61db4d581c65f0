// Building a dialog from its template, shared by the modeless and the modal calls.
#pragma once

#include "user/dialog/dialog_state.h"
#include "user/dialog/template.h"

#include <windows.h>

namespace standin::user::dialog {

// Creates the dialog and its controls and sends WM_INITDIALOG; shows it when the template
// says WS_VISIBLE and `loop` is null. `loop`, when given, learns the dialog's handle before
// WM_INITDIALOG, so that EndDialog works from there. Null on failure.
HWND CreateFromTemplate(HINSTANCE instance, const DialogTemplate& t, HWND parent, DLGPROC proc,
                        LPARAM param, ModalLoop* loop);

// The RT_DIALOG resource `name` of `instance`, read; nothing when it is missing or malformed.
std::optional<DialogTemplate> TemplateResource(HINSTANCE instance, LPCSTR name);

}  // namespace standin::user::dialog
