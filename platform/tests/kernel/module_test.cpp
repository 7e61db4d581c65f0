// Modules: handles by name, LoadLibraryA over the loader with DllMain calls, GetProcAddress,
// file names; and made-up modules for tests.
#include "desktop_test.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

using ModuleTest = hvtest::DesktopTest;

std::string Env(const char* name) { return std::getenv(name) ? std::getenv(name) : ""; }

std::string Handle(HMODULE module) {
  char text[16];
  std::snprintf(text, sizeof text, "%p", static_cast<void*>(module));
  return text;
}

TEST_F(ModuleTest, ExecutableAndLinkedLibrariesHaveHandlesAndNames) {
  HMODULE exe = GetModuleHandleA(nullptr);
  ASSERT_NE(exe, nullptr);
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  ASSERT_GT(length, 0u);
  EXPECT_EQ(length, std::strlen(path));
  EXPECT_TRUE(std::string(path).ends_with("/standin_kernel_tests")) << path;
  EXPECT_EQ(GetModuleHandleA("standin_kernel_tests.exe"), exe);

  // "NAME.dll", "name" and the file's own name all find libname.so.
  HMODULE standin = GetModuleHandleA("STANDIN.DLL");
  ASSERT_NE(standin, nullptr);
  EXPECT_NE(standin, exe);
  EXPECT_EQ(GetModuleHandleA("standin"), standin);
  EXPECT_EQ(GetModuleHandleA("libstandin.so"), standin);
  EXPECT_EQ(GetModuleHandleA("Standin."), nullptr) << "a trailing dot means no extension";
  for (const char* system : {"KERNEL32.DLL", "user32", "Gdi32.dll", "ADVAPI32"})
    EXPECT_EQ(GetModuleHandleA(system), standin) << system << " is the stand-in";
  EXPECT_NE(GetProcAddress(GetModuleHandleA("USER32.DLL"), "wsprintfA"), nullptr);
  EXPECT_EQ(GetModuleHandleA("ktestmod.dll"), nullptr) << "not loaded yet";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));

  // A cut file name keeps its terminator and reports the short buffer.
  char small[6];
  EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof small), sizeof small);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(std::string(small), std::string(path, 5));
}

TEST_F(ModuleTest, LinkedDllWasAttachedOnceAtStartUp) {
  HMODULE linked = GetModuleHandleA("KTESTLINKED.DLL");
  ASSERT_NE(linked, nullptr);
  EXPECT_EQ(Env("KTESTLINKED_LOG"), "1");
  EXPECT_EQ(Env("KTESTLINKED_INSTANCE"), Handle(linked));
  // Freeing a library that came with the process leaves it attached.
  EXPECT_TRUE(FreeLibrary(linked));
  EXPECT_EQ(GetModuleHandleA("ktestlinked"), linked);
  EXPECT_EQ(Env("KTESTLINKED_LOG"), "1");
}

TEST_F(ModuleTest, LoadLibraryAttachesAndTheLastFreeDetaches) {
  unsetenv("KTESTMOD_LOG");
  HMODULE module = LoadLibraryA("KTESTMOD.dll");
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(Env("KTESTMOD_LOG"), "1");
  EXPECT_EQ(Env("KTESTMOD_INSTANCE"), Handle(module)) << "DllMain gets the module handle";
  EXPECT_EQ(GetModuleHandleA("ktestmod"), module);
  EXPECT_EQ(LoadLibraryA("ktestmod"), module) << "a second load is a reference, not a new attach";
  EXPECT_EQ(Env("KTESTMOD_LOG"), "1");

  using Add = int(WINAPI*)(int, int);
  // GetProcAddress hands every procedure out as FARPROC; the caller casts it to what it is,
  // through a generic function pointer so the compiler sees the cast is meant.
  const auto procedure = [module](LPCSTR name) {
    return reinterpret_cast<Add>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
  };
  auto add = procedure("KTestAdd");
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add(2, 3), 5);
  EXPECT_EQ(procedure("_KTestAdd@8"), add) << "decorated stdcall name";
  EXPECT_EQ(GetProcAddress(module, "GetTickCount"), nullptr) << "a symbol of another module";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
  EXPECT_EQ(GetProcAddress(module, MAKEINTRESOURCEA(1)), nullptr);
  EXPECT_NE(GetProcAddress(GetModuleHandleA("standin"), "GetTickCount"), nullptr);

  char path[MAX_PATH];
  ASSERT_GT(GetModuleFileNameA(module, path, sizeof path), 0u);
  EXPECT_TRUE(std::string(path).ends_with("/libktestmod.so")) << path;

  EXPECT_TRUE(FreeLibrary(module));
  EXPECT_EQ(Env("KTESTMOD_LOG"), "1");
  EXPECT_TRUE(FreeLibrary(module));
  EXPECT_EQ(Env("KTESTMOD_LOG"), "10") << "detached when the last reference went";
  EXPECT_EQ(GetModuleHandleA("ktestmod"), nullptr);

  EXPECT_EQ(LoadLibraryA("NoSuchLibrary.dll"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

TEST_F(ModuleTest, MadeUpModulesAreFoundByNameUntilDestroyed) {
  HINSTANCE module = StandinCreateModule("TESTRES");
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(GetModuleHandleA("testres.dll"), module);
  EXPECT_EQ(StandinCreateModule("TestRes.DLL"), module) << "one module per name";
  char path[MAX_PATH];
  EXPECT_EQ(GetModuleFileNameA(module, path, sizeof path), 7u);
  EXPECT_STREQ(path, "TESTRES");
  EXPECT_TRUE(StandinDestroyModule(module));
  EXPECT_EQ(GetModuleHandleA("testres"), nullptr);
}

TEST_F(ModuleTest, ProcessAndThreadAreTheHostsOwn) {
  EXPECT_EQ(GetCurrentProcessId(), static_cast<DWORD>(getpid()));
  EXPECT_EQ(GetCurrentThreadId(), GetCurrentProcessId()) << "the desktop's one thread is the main thread";
  EXPECT_EQ(GetCurrentProcess(), reinterpret_cast<HANDLE>(-1));
  EXPECT_EQ(GetCurrentThread(), reinterpret_cast<HANDLE>(-2));
}

TEST_F(ModuleTest, BadModuleHandlesAreMisuse) {
  int notAModule = 0;
  HMODULE bogus = reinterpret_cast<HMODULE>(&notAModule);
  EXPECT_FALSE(FreeLibrary(bogus));
  EXPECT_EQ(GetProcAddress(bogus, "KTestAdd"), nullptr);
  EXPECT_FALSE(StandinDestroyModule(GetModuleHandleA(nullptr)));
  ASSERT_EQ(StandinMisuseCount(), 3);
  EXPECT_NE(std::string(StandinMisuse(0)).find("FreeLibrary"), std::string::npos);
  expectedMisuse = 3;
}

}  // namespace
