// DialogBoxIndirectParamA and DialogBoxParamA: the dialog's own message loop, with the owner
// disabled while it runs; and EndDialog, which ends that loop.
#include "user/dialog/create_dialog.h"

#include "user/window.h"

namespace standin::user::dialog {
namespace {

void EnableOwner(ModalLoop& loop) {
  if (!loop.ownerDisabled) return;
  loop.ownerDisabled = false;
  if (IsWindow(loop.owner)) EnableWindow(loop.owner, TRUE);
}

// Runs until EndDialog, the dialog's destruction, or WM_QUIT (which stays in the queue for the
// host's own loop). With nothing queued, the owner hears WM_ENTERIDLE first.
void RunLoop(ModalLoop& loop, bool idleMessages) {
  MSG msg;
  while (!loop.ended && IsWindow(loop.dialog)) {
    if (idleMessages && loop.owner && !PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
      SendMessageA(loop.owner, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(loop.dialog));
      if (loop.ended || !IsWindow(loop.dialog)) return;
    }
    if (!GetMessageA(&msg, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    if (!IsDialogMessageA(loop.dialog, &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
}

INT_PTR Modal(HINSTANCE instance, const DialogTemplate& t, HWND parent, DLGPROC proc,
              LPARAM param) {
  CallGuard guard;
  if (parent && !IsWindow(parent)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  ModalLoop loop;
  Window* p = Lookup(parent);
  Window* top = p ? TopLevelOf(p) : nullptr;
  loop.owner = top ? top->hwnd : nullptr;
  BeginModal(&loop);
  HWND dlg = CreateFromTemplate(instance, t, parent, proc, param, &loop);
  if (!dlg) {
    EndModal(&loop);
    return -1;
  }
  // After WM_INITDIALOG the dialog is shown, whatever its template says, then its owner is
  // disabled, and then the loop starts.
  if (!loop.ended && IsWindow(dlg)) ShowWindow(dlg, SW_SHOWNORMAL);
  if (!loop.ended && loop.owner && IsWindowEnabled(loop.owner) && loop.owner != dlg) {
    EnableWindow(loop.owner, FALSE);
    loop.ownerDisabled = true;
  }
  RunLoop(loop, !(t.style & DS_NOIDLEMSG));
  EnableOwner(loop);
  if (IsWindow(dlg)) DestroyWindow(dlg);
  EndModal(&loop);
  return loop.result;
}

}  // namespace
}  // namespace standin::user::dialog

using namespace standin::user::dialog;

extern "C" {

INT_PTR WINAPI DialogBoxIndirectParamA(HINSTANCE hInstance, LPCDLGTEMPLATEA hDialogTemplate,
                                       HWND hWndParent, DLGPROC lpDialogFunc, LPARAM dwInitParam) {
  auto t = ReadTemplate(hDialogTemplate, kUnknownSize);
  if (!t) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  return Modal(hInstance, *t, hWndParent, lpDialogFunc, dwInitParam);
}

INT_PTR WINAPI DialogBoxParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent,
                               DLGPROC lpDialogFunc, LPARAM dwInitParam) {
  auto t = TemplateResource(hInstance, lpTemplateName);
  return t ? Modal(hInstance, *t, hWndParent, lpDialogFunc, dwInitParam) : -1;
}

// A modal dialog's loop ends with this result; its owner is enabled again at once, so that the
// activation can return to it as the dialog is hidden. A modeless dialog is only hidden.
BOOL WINAPI EndDialog(HWND hDlg, INT_PTR nResult) {
  standin::user::CallGuard guard;
  if (!IsWindow(hDlg)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (ModalLoop* loop = FindModal(hDlg)) {
    loop->ended = true;
    loop->result = nResult;
    EnableOwner(*loop);
  }
  ShowWindow(hDlg, SW_HIDE);
  return TRUE;
}

}  // extern "C"
