// The system version that GetVersion reports: 4.0 unless a test or host says otherwise.
#include "core/diagnostics.h"

#include <cstring>

namespace standin::kernel {
namespace {

struct Version {
  BYTE major = 4;
  BYTE minor = 0;
};

Version& State() {
  static Version version;
  return version;
}

const Registration registration([] { OnReset(ResetPhase::Kernel, [] { State() = Version{}; }); });

}  // namespace
}  // namespace standin::kernel

using standin::kernel::State;

extern "C" {

// Low byte the major version, next byte the minor one; the high word (the build number on the
// NT platform, whose top bit is clear) is 0.
DWORD WINAPI GetVersion(void) {
  return static_cast<DWORD>(State().major) | (static_cast<DWORD>(State().minor) << 8);
}

BOOL WINAPI GetVersionExA(LPOSVERSIONINFOA lpVersionInformation) {
  if (!lpVersionInformation ||
      lpVersionInformation->dwOSVersionInfoSize != sizeof(OSVERSIONINFOA)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  lpVersionInformation->dwMajorVersion = State().major;
  lpVersionInformation->dwMinorVersion = State().minor;
  lpVersionInformation->dwBuildNumber = 0;
  lpVersionInformation->dwPlatformId = VER_PLATFORM_WIN32_NT;
  std::memset(lpVersionInformation->szCSDVersion, 0, sizeof lpVersionInformation->szCSDVersion);
  return TRUE;
}

void StandinSetVersion(BYTE major, BYTE minor) {
  State().major = major;
  State().minor = minor;
}

}  // extern "C"
