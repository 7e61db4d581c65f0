#include "host.h"

namespace winutil {

std::vector<Seen> g_seen;
HFONT g_dialogFont;
UINT g_statusMessage;

namespace {

LRESULT CALLBACK HostProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_GETFONT) return reinterpret_cast<LRESULT>(g_dialogFont);
  if (msg == WM_SETFONT || msg >= WM_USER) {
    Seen seen{hwnd, msg, wParam, lParam, ""};
    if (g_statusMessage != 0 && msg == g_statusMessage && lParam != 0)
      seen.text = reinterpret_cast<const char*>(lParam);
    g_seen.push_back(seen);
    return 0;
  }
  return DefWindowProcA(hwnd, msg, wParam, lParam);
}

}  // namespace

void RegisterHostClass() {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = HostProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = kHostClass;
  RegisterClassA(&wc);
  g_seen.clear();
  g_dialogFont = nullptr;
  g_statusMessage = 0;
}

HWND CreateHost(DWORD style, int x, int y, int cx, int cy, HWND parent, int id) {
  return CreateWindowExA(0, kHostClass, "", style, x, y, cx, cy, parent,
                         reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)),
                         GetModuleHandleA(nullptr), nullptr);
}

int RecordBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  g_seen.push_back({owner, 0, type, 0, std::string(caption) + "|" + text});
  return IDOK;
}

}  // namespace winutil
