// The current process and thread: pseudo-handles and the host's identifiers.
#include <windows.h>

#include <sys/syscall.h>
#include <unistd.h>

extern "C" {

// Pseudo-handles: constants that stand for "the current one" and need no closing.
HANDLE WINAPI GetCurrentProcess(void) {
  return reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1));
}
HANDLE WINAPI GetCurrentThread(void) { return reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-2)); }

DWORD WINAPI GetCurrentProcessId(void) { return static_cast<DWORD>(getpid()); }
DWORD WINAPI GetCurrentThreadId(void) { return static_cast<DWORD>(syscall(SYS_gettid)); }

}  // extern "C"
