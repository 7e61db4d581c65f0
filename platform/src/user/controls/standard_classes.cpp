/*
 * Registers the three system classes on the first call and gives each its extra window bytes; a
 * static flag makes each later call return at once.
 */
#include "user/controls/standard.h"

#include "user/classes.h"
#include "user/controls/button_paint.h"

namespace standin::user::controls {

void RegisterStandardClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterSystemClass("#32770", CS_DBLCLKS | CS_SAVEBITS, DefDlgProcA, nullptr)->wndExtra =
      DLGWINDOWEXTRA;
  RegisterSystemClass("Button", CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ButtonWndProc, nullptr)
      ->wndExtra = kButtonExtraBytes;
  RegisterSystemClass("Static", CS_DBLCLKS, StaticWndProc, nullptr)->wndExtra = 4;
}

}  // namespace standin::user::controls
