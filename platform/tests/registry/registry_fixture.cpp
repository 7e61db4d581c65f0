#include "registry_fixture.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>

namespace regtest {

std::vector<BYTE> Bytes(std::string_view text) { return std::vector<BYTE>(text.begin(), text.end()); }

std::vector<BYTE> StringBytes(std::string_view text) {
  std::vector<BYTE> bytes = Bytes(text);
  bytes.push_back(0);
  return bytes;
}

std::vector<BYTE> DwordBytes(DWORD value) {
  return {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value >> 16),
          static_cast<BYTE>(value >> 24)};
}

std::optional<StoredValue> Query(HKEY key, LPCSTR name) {
  StoredValue value;
  DWORD size = 0;
  if (RegQueryValueExA(key, name, nullptr, &value.type, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
  value.data.resize(size);
  if (RegQueryValueExA(key, name, nullptr, &value.type, value.data.data(), &size) != ERROR_SUCCESS)
    return std::nullopt;
  value.data.resize(size);
  return value;
}

LONG Set(HKEY key, LPCSTR name, DWORD type, const std::vector<BYTE>& data) {
  return RegSetValueExA(key, name, 0, type, data.data(), static_cast<DWORD>(data.size()));
}

std::vector<std::string> ValueNames(HKEY key) {
  std::vector<std::string> names;
  for (DWORD i = 0;; ++i) {
    char name[16384];
    DWORD length = sizeof name;
    if (RegEnumValueA(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    names.emplace_back(name, length);
  }
  return names;
}

std::vector<std::string> SubkeyNames(HKEY key) {
  std::vector<std::string> names;
  for (DWORD i = 0;; ++i) {
    char name[256];
    DWORD length = sizeof name;
    if (RegEnumKeyExA(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    names.emplace_back(name, length);
  }
  return names;
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

void RegistryTest::SetUp() {
  DesktopTest::SetUp();
  std::string pattern = (std::filesystem::temp_directory_path() / "standin-registry-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  dir = pattern;
  file = dir / "registry.reg";
  StandinSetRegistryFile(file.c_str());
}

void RegistryTest::TearDown() {
  EXPECT_EQ(StandinRegistryOpenKeys(), 0) << "registry keys were left open";
  DesktopTest::TearDown();
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
}

void RegistryTest::Reload() { StandinSetRegistryFile(file.c_str()); }

std::vector<std::filesystem::path> RegistryTest::FilesBeside(const std::string& suffix) const {
  std::vector<std::filesystem::path> found;
  const std::string prefix = file.filename().string() + suffix;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
  return found;
}

}  // namespace regtest
