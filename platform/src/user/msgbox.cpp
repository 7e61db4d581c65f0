// MessageBoxA: answered by the host's hook, or printed to standard error and answered with
// the box's first button.
#include "user/reset.h"
#include "user/window.h"

#include <standin.h>

#include <cstdio>

namespace standin::user {
namespace {

struct MessageBoxState {
  StandinMessageBoxHook hook = nullptr;
};

MessageBoxState& Boxes() {
  static MessageBoxState state;
  return state;
}

int FirstButton(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_ABORTRETRYIGNORE: return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO: return IDYES;
    case MB_RETRYCANCEL: return IDRETRY;
    default: return IDOK;
  }
}

}  // namespace

void ResetMessageBox() { Boxes() = MessageBoxState{}; }

}  // namespace standin::user

using namespace standin;
using namespace standin::user;

extern "C" {

int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  if (owner && !Need(owner)) return 0;
  if (!caption) caption = "Error";
  if (!text) text = "";
  CallGuard guard;
  if (Boxes().hook) return Boxes().hook(owner, text, caption, type);
  std::fprintf(stderr, "[MessageBox] %s: %s\n", caption, text);
  return FirstButton(type);
}

BOOL WINAPI MessageBeep(UINT) { return TRUE; }

void StandinSetMessageBoxHook(StandinMessageBoxHook hook) { Boxes().hook = hook; }

}  // extern "C"
