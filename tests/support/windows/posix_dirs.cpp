// mkdtemp for the tests that make a folder of their own, as mingw's C library has none.
#include "standin.h"

#include <cstring>

extern "C" char* mkdtemp(char* pattern) {
  size_t length = pattern ? std::strlen(pattern) : 0;
  if (length < 6 || std::strcmp(pattern + length - 6, "XXXXXX") != 0) return nullptr;
  static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  DWORD seed = GetTickCount() ^ (GetCurrentProcessId() << 16);
  for (int attempt = 0; attempt < 100; ++attempt) {
    DWORD n = seed + attempt * 7919u;
    for (size_t i = length - 6; i < length; ++i) {
      pattern[i] = kDigits[n % 36];
      n /= 36;
    }
    if (CreateDirectoryA(pattern, nullptr)) return pattern;
    if (GetLastError() != ERROR_ALREADY_EXISTS) return nullptr;
  }
  return nullptr;
}
