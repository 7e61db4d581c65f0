// A recording window class for the window manager's tests: every message that reaches its
// procedure is logged by name, then handled by DefWindowProcA unless a test's hook answers.
#pragma once

#include <standin.h>

#include <functional>
#include <string>
#include <vector>

namespace usertest {

struct Entry {
  HWND hwnd;
  UINT msg;
  WPARAM wp;
  LPARAM lp;
};

struct Log {
  std::vector<Entry> entries;
  // Messages left out of names() (noise that a given test does not look at).
  std::vector<UINT> ignored;
  // Answers a message instead of DefWindowProcA when it returns true.
  std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT*)> hook;

  void clear() { entries.clear(); }
  // "hwndTag:WM_NAME" for each logged message, with the tag given to the window by Tag().
  std::vector<std::string> names() const;
  int count(HWND hwnd, UINT msg) const;
};

Log& TheLog();
std::string MessageName(UINT msg);
void Tag(HWND hwnd, const std::string& tag);

// Registers class `name` (CS_DBLCLKS optional) with the recording procedure.
ATOM RegisterLogged(const char* name, UINT style = 0, HBRUSH background = nullptr, int extra = 0);
LRESULT CALLBACK LoggedProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

}  // namespace usertest
