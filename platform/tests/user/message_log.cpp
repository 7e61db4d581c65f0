#include "message_log.h"

#include <algorithm>
#include <map>

namespace usertest {
namespace {

std::map<HWND, std::string>& Tags() {
  static std::map<HWND, std::string> tags;
  return tags;
}

const std::map<UINT, const char*>& Names() {
  static const std::map<UINT, const char*> names = {
      {WM_CREATE, "WM_CREATE"},
      {WM_DESTROY, "WM_DESTROY"},
      {WM_MOVE, "WM_MOVE"},
      {WM_SIZE, "WM_SIZE"},
      {WM_ACTIVATE, "WM_ACTIVATE"},
      {WM_SETFOCUS, "WM_SETFOCUS"},
      {WM_KILLFOCUS, "WM_KILLFOCUS"},
      {WM_ENABLE, "WM_ENABLE"},
      {WM_SETTEXT, "WM_SETTEXT"},
      {WM_GETTEXT, "WM_GETTEXT"},
      {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"},
      {WM_PAINT, "WM_PAINT"},
      {WM_CLOSE, "WM_CLOSE"},
      {WM_QUIT, "WM_QUIT"},
      {WM_ERASEBKGND, "WM_ERASEBKGND"},
      {WM_SYSCOLORCHANGE, "WM_SYSCOLORCHANGE"},
      {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
      {WM_ACTIVATEAPP, "WM_ACTIVATEAPP"},
      {WM_CANCELMODE, "WM_CANCELMODE"},
      {WM_SETCURSOR, "WM_SETCURSOR"},
      {WM_MOUSEACTIVATE, "WM_MOUSEACTIVATE"},
      {WM_GETMINMAXINFO, "WM_GETMINMAXINFO"},
      {WM_WINDOWPOSCHANGING, "WM_WINDOWPOSCHANGING"},
      {WM_WINDOWPOSCHANGED, "WM_WINDOWPOSCHANGED"},
      {WM_NCCREATE, "WM_NCCREATE"},
      {WM_NCDESTROY, "WM_NCDESTROY"},
      {WM_NCCALCSIZE, "WM_NCCALCSIZE"},
      {WM_NCHITTEST, "WM_NCHITTEST"},
      {WM_NCPAINT, "WM_NCPAINT"},
      {WM_NCACTIVATE, "WM_NCACTIVATE"},
      {WM_NCMOUSEMOVE, "WM_NCMOUSEMOVE"},
      {WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN"},
      {WM_NCLBUTTONUP, "WM_NCLBUTTONUP"},
      {WM_NCLBUTTONDBLCLK, "WM_NCLBUTTONDBLCLK"},
      {WM_KEYDOWN, "WM_KEYDOWN"},
      {WM_KEYUP, "WM_KEYUP"},
      {WM_CHAR, "WM_CHAR"},
      {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
      {WM_SYSKEYUP, "WM_SYSKEYUP"},
      {WM_TIMER, "WM_TIMER"},
      {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
      {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
      {WM_LBUTTONUP, "WM_LBUTTONUP"},
      {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
      {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"},
      {WM_RBUTTONUP, "WM_RBUTTONUP"},
      {WM_PARENTNOTIFY, "WM_PARENTNOTIFY"},
      {WM_CAPTURECHANGED, "WM_CAPTURECHANGED"},
      {WM_STYLECHANGING, "WM_STYLECHANGING"},
      {WM_STYLECHANGED, "WM_STYLECHANGED"},
      {WM_CONTEXTMENU, "WM_CONTEXTMENU"},
      {WM_CANCELMODE, "WM_CANCELMODE"},
      {WM_USER, "WM_USER"},
      {WM_USER + 1, "WM_USER+1"},
      {WM_USER + 2, "WM_USER+2"},
  };
  return names;
}

}  // namespace

Log& TheLog() {
  static Log log;
  return log;
}

std::string MessageName(UINT msg) {
  auto it = Names().find(msg);
  if (it != Names().end()) return it->second;
  char text[16];
  std::snprintf(text, sizeof text, "0x%04X", msg);
  return text;
}

void Tag(HWND hwnd, const std::string& tag) { Tags()[hwnd] = tag; }

std::vector<std::string> Log::names() const {
  std::vector<std::string> out;
  for (const Entry& e : entries) {
    if (std::find(ignored.begin(), ignored.end(), e.msg) != ignored.end()) continue;
    auto tag = Tags().find(e.hwnd);
    out.push_back((tag == Tags().end() ? std::string("?") : tag->second) + ":" + MessageName(e.msg));
  }
  return out;
}

int Log::count(HWND hwnd, UINT msg) const {
  return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                        [&](const Entry& e) { return e.hwnd == hwnd && e.msg == msg; }));
}

LRESULT CALLBACK LoggedProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Log& log = TheLog();
  log.entries.push_back(Entry{hwnd, msg, wp, lp});
  if (msg == WM_NCCREATE && !Tags().count(hwnd)) {
    auto* cs = reinterpret_cast<CREATESTRUCTA*>(lp);
    if (cs->lpszName) Tags()[hwnd] = cs->lpszName;  // the window's name is its tag by default
  }
  LRESULT result = 0;
  if (log.hook && log.hook(hwnd, msg, wp, lp, &result)) return result;
  return DefWindowProcA(hwnd, msg, wp, lp);
}

ATOM RegisterLogged(const char* name, UINT style, HBRUSH background, int extra) {
  WNDCLASSA wc{};
  wc.style = style;
  wc.lpfnWndProc = LoggedProc;
  wc.cbWndExtra = extra;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = background;
  wc.lpszClassName = name;
  TheLog() = Log{};
  Tags().clear();
  return RegisterClassA(&wc);
}

}  // namespace usertest
