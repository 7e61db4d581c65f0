// A desktop whose HKEY_CURRENT_USER lives in a file of its own, in a fresh temporary
// directory, and helpers that read and write values the way a host would.
#pragma once

#include "desktop_test.h"

#include <windows.h>
#include <standin.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace regtest {

struct StoredValue {
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
  bool operator==(const StoredValue&) const = default;
};

std::vector<BYTE> Bytes(std::string_view text);        // the text's bytes, no terminator
std::vector<BYTE> StringBytes(std::string_view text);  // with the terminator
std::vector<BYTE> DwordBytes(DWORD value);

// RegQueryValueExA through a buffer sized by a first call that asks for the size.
std::optional<StoredValue> Query(HKEY key, LPCSTR name);
LONG Set(HKEY key, LPCSTR name, DWORD type, const std::vector<BYTE>& data);

// Every value of a key in enumeration order, and every subkey name.
std::vector<std::string> ValueNames(HKEY key);
std::vector<std::string> SubkeyNames(HKEY key);

std::string ReadText(const std::filesystem::path& path);
void WriteText(const std::filesystem::path& path, const std::string& text);

class RegistryTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Forgets what this process holds of HKEY_CURRENT_USER, so the next call reads the file.
  void Reload();
  // Files in the temporary directory whose names start with the store's name plus `suffix`.
  std::vector<std::filesystem::path> FilesBeside(const std::string& suffix) const;

  std::filesystem::path dir;
  std::filesystem::path file;
};

}  // namespace regtest
