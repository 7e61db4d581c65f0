#include "host_window.h"

namespace hvtest {

HWND CreateHostWindow(const char* className, WNDPROC proc, int x, int y, int cx, int cy) {
  HINSTANCE module = GetModuleHandleA(nullptr);
  WNDCLASSA wc = {};
  wc.lpfnWndProc = proc;
  wc.hInstance = module;
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = className;
  if (!RegisterClassA(&wc)) return nullptr;
  return CreateWindowExA(0, className, "", WS_POPUP | WS_VISIBLE, x, y, cx, cy, nullptr, nullptr,
                         module, nullptr);
}

}  // namespace hvtest
