// A registry of its own for each test: HKEY_CURRENT_USER overridden, for the whole program and
// so for the library too, with a key under the user's own that stands for the stand-in's
// file. The keys are removed when the program ends, so the Wine prefix keeps none.
#include "hooks.h"
#include "standin.h"

#include <cstdlib>
#include <string>

namespace hvwin {
namespace {

constexpr const char* kAdvapi = "advapi32.dll";

struct RegistryFile {
  std::string path;
  HKEY key = nullptr;  // the override, opened past the wrappers: no key of the test's
};

RegistryFile& State() {
  static RegistryFile file;
  return file;
}

constexpr const char* kTestsKey = "Software\\HVCTRL32 tests";

// Every test program's keys live under one key named for its process.
std::string RootName() {
  return std::string(kTestsKey) + "\\" + std::to_string(GetCurrentProcessId());
}

void RemoveAllKeys() {
  HV_REAL(kAdvapi, RegOverridePredefKey)(HKEY_CURRENT_USER, nullptr);
  RegDeleteTreeA(HKEY_CURRENT_USER, RootName().c_str());
  // Gone only when no other test program still keeps keys there.
  HV_REAL(kAdvapi, RegDeleteKeyA)(HKEY_CURRENT_USER, kTestsKey);
}

void Restore() {
  RegistryFile& file = State();
  HV_REAL(kAdvapi, RegOverridePredefKey)(HKEY_CURRENT_USER, nullptr);
  if (file.key) HV_REAL(kAdvapi, RegCloseKey)(file.key);
  file = RegistryFile{};
}

}  // namespace

void ResetRegistryFile() { Restore(); }

}  // namespace hvwin

extern "C" {

void StandinSetRegistryFile(LPCSTR path) {
  hvwin::Restore();
  if (!path || !*path) return;
  static bool cleanupSet = false;
  if (!cleanupSet) {
    cleanupSet = true;
    std::atexit(hvwin::RemoveAllKeys);
  }
  // A key name holds no backslash of the path's own.
  std::string name = path;
  for (char& c : name)
    if (c == '\\') c = '/';
  std::string sub = hvwin::RootName() + "\\" + name;
  HKEY key = nullptr;
  if (HV_REAL("advapi32.dll", RegCreateKeyExA)(HKEY_CURRENT_USER, sub.c_str(), 0, nullptr, 0,
                                                KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
      ERROR_SUCCESS) {
    hvwin::NoteMisuse("StandinSetRegistryFile: no key for " + sub);
    return;
  }
  HV_REAL("advapi32.dll", RegOverridePredefKey)(HKEY_CURRENT_USER, key);
  hvwin::State() = {path, key};
}

LPCSTR StandinRegistryFile(void) { return hvwin::State().path.c_str(); }

}  // extern "C"
