// A DLL for the module tests, built twice: KTESTMOD, loaded with LoadLibraryA, and KTESTLINKED,
// linked into the test executable. DllMain keeps its log in the environment, where it can be
// read after the DLL is gone: <NAME>_LOG gets one digit per call (the reason), <NAME>_INSTANCE
// the instance handle it was given.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#define KTEST_EXPORT extern "C" __attribute__((visibility("default")))

KTEST_EXPORT BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  (void)reserved;
  std::string log = std::getenv(KTEST_NAME "_LOG") ? std::getenv(KTEST_NAME "_LOG") : "";
  log += static_cast<char>('0' + reason);
  setenv(KTEST_NAME "_LOG", log.c_str(), 1);
  char text[16];
  std::snprintf(text, sizeof text, "%p", static_cast<void*>(instance));
  setenv(KTEST_NAME "_INSTANCE", text, 1);
  return TRUE;
}

KTEST_EXPORT int WINAPI KTestAdd(int a, int b) { return a + b; }
