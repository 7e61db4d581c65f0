// Keys as a host sees them: created versus opened, names without regard to case, paths,
// limits, deletion, enumeration order, access rights and handle accounting.
#include "registry_fixture.h"

#include <cstring>
#include <string>

namespace regtest {
namespace {

using KeySemantics = RegistryTest;

TEST_F(KeySemantics, create_reports_new_then_existing_and_keeps_first_spelling) {
  HKEY first = nullptr, second = nullptr;
  DWORD disposition = 0;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Example", 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_ALL_ACCESS, nullptr, &first, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\eXample\\", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &second, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
  EXPECT_NE(first, second) << "each open is a handle of its own";

  // A value written through one handle is read through the other: same key.
  ASSERT_EQ(Set(first, "Width", REG_DWORD, DwordBytes(640)), ERROR_SUCCESS);
  EXPECT_EQ(Query(second, "WIDTH"), (StoredValue{REG_DWORD, DwordBytes(640)}));
  EXPECT_EQ(SubkeyNames(HKEY_CURRENT_USER), std::vector<std::string>{"Software"});

  HKEY software = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "software", 0, KEY_READ, &software), ERROR_SUCCESS);
  EXPECT_EQ(SubkeyNames(software), std::vector<std::string>{"Example"});
  EXPECT_EQ(StandinRegistryOpenKeys(), 3);
  for (HKEY key : {first, second, software}) EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(KeySemantics, open_finds_only_existing_keys_and_predefined_keys_open_as_themselves) {
  // A key not found leaves no handle behind, whatever the variable held.
  HKEY key = reinterpret_cast<HKEY>(1);
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Missing\\Key", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(key, nullptr);
  key = reinterpret_cast<HKEY>(1);
  EXPECT_EQ(RegOpenKeyA(HKEY_CURRENT_USER, "Missing", &key), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(key, nullptr);
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, nullptr, 0, KEY_READ, &key), ERROR_SUCCESS);
  EXPECT_EQ(key, HKEY_CURRENT_USER);
  EXPECT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "", 0, KEY_READ, &key), ERROR_SUCCESS);
  EXPECT_EQ(key, HKEY_LOCAL_MACHINE);
  EXPECT_EQ(StandinRegistryOpenKeys(), 0);
  EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS) << "closing a predefined key is harmless";

  // An open key opened again without a subkey is a new handle to the same key.
  HKEY created = nullptr, again = nullptr;
  ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, "Options", &created), ERROR_SUCCESS);
  ASSERT_EQ(RegOpenKeyExA(created, nullptr, 0, KEY_ALL_ACCESS, &again), ERROR_SUCCESS);
  EXPECT_NE(again, created);
  // The old calls hand back the very handle they were given when there is no subkey.
  HKEY same = nullptr;
  EXPECT_EQ(RegOpenKeyA(created, "", &same), ERROR_SUCCESS);
  EXPECT_EQ(same, created);
  EXPECT_EQ(RegCreateKeyA(created, nullptr, &same), ERROR_SUCCESS);
  EXPECT_EQ(same, created);
  HKEY opened = nullptr;
  EXPECT_EQ(RegOpenKeyA(HKEY_CURRENT_USER, "OPTIONS", &opened), ERROR_SUCCESS);
  EXPECT_EQ(StandinRegistryOpenKeys(), 3);
  for (HKEY k : {created, again, opened}) EXPECT_EQ(RegCloseKey(k), ERROR_SUCCESS);
}

TEST_F(KeySemantics, hives_are_separate) {
  HKEY machine = nullptr;
  ASSERT_EQ(RegCreateKeyA(HKEY_LOCAL_MACHINE, "Software\\Only Here", &machine), ERROR_SUCCESS);
  ASSERT_EQ(Set(machine, "v", REG_DWORD, DwordBytes(1)), ERROR_SUCCESS);
  ASSERT_EQ(RegCloseKey(machine), ERROR_SUCCESS);
  for (HKEY other : {HKEY_CURRENT_USER, HKEY_CLASSES_ROOT, HKEY_USERS}) {
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKeyExA(other, "Software\\Only Here", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
  }
  EXPECT_FALSE(std::filesystem::exists(file)) << "only HKEY_CURRENT_USER is written to the file";
}

TEST_F(KeySemantics, malformed_paths_and_names_at_their_limits) {
  const std::string longest(255, 'k');
  const std::string tooLong(256, 'k');
  struct Case {
    std::string path;
    LONG expected;
  } cases[] = {
      {"\\Leading", ERROR_BAD_PATHNAME},
      {"Double\\\\Slash", ERROR_BAD_PATHNAME},
      {"Trailing\\", ERROR_SUCCESS},
      {longest, ERROR_SUCCESS},
      {"Parent\\" + longest, ERROR_SUCCESS},
      {tooLong, ERROR_INVALID_PARAMETER},
      {"Parent\\" + tooLong, ERROR_INVALID_PARAMETER},
      {"Line\nBreak", ERROR_INVALID_PARAMETER},  // a REGEDIT4 file cannot hold it
  };
  for (const Case& c : cases) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, c.path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                              nullptr),
              c.expected)
        << c.path.substr(0, 20);
    if (c.expected == ERROR_SUCCESS) {
      EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    }
  }
  // Other hives never reach a file, so a line break is only a character there.
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyA(HKEY_USERS, "Line\nBreak", &key), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, nullptr, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "A", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, nullptr, nullptr),
            ERROR_INVALID_PARAMETER);
}

TEST_F(KeySemantics, subkeys_enumerate_sorted_without_regard_to_case) {
  HKEY parent = nullptr;
  ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, "Parent", &parent), ERROR_SUCCESS);
  for (const char* name : {"beta", "Alpha", "GAMMA", "alpha2"}) {
    HKEY child = nullptr;
    ASSERT_EQ(RegCreateKeyA(parent, name, &child), ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(child), ERROR_SUCCESS);
  }
  EXPECT_EQ(SubkeyNames(parent), (std::vector<std::string>{"Alpha", "alpha2", "beta", "GAMMA"}));

  char name[6];
  DWORD length = sizeof name;
  EXPECT_EQ(RegEnumKeyExA(parent, 1, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA)
      << "alpha2 and its terminator need 7 characters";
  length = sizeof name;
  EXPECT_EQ(RegEnumKeyExA(parent, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(length, 5u);
  EXPECT_STREQ(name, "Alpha");
  EXPECT_EQ(RegEnumKeyExA(parent, 4, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);

  DWORD subkeys = 0, longestSubkey = 0, values = 7;
  ASSERT_EQ(RegQueryInfoKeyA(parent, nullptr, nullptr, nullptr, &subkeys, &longestSubkey, nullptr, &values,
                             nullptr, nullptr, nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(subkeys, 4u);
  EXPECT_EQ(longestSubkey, 6u);
  EXPECT_EQ(values, 0u);
  EXPECT_EQ(RegCloseKey(parent), ERROR_SUCCESS);
}

TEST_F(KeySemantics, delete_takes_leaves_only_and_open_handles_see_the_key_gone) {
  HKEY leaf = nullptr, parent = nullptr;
  ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, "Tree\\Leaf", &leaf), ERROR_SUCCESS);
  ASSERT_EQ(RegOpenKeyA(HKEY_CURRENT_USER, "Tree", &parent), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "Tree"), ERROR_ACCESS_DENIED) << "it still has a subkey";
  EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, "Tree\\Nothing"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteKeyA(parent, "LEAF"), ERROR_SUCCESS);
  EXPECT_EQ(Set(leaf, "late", REG_SZ, StringBytes("x")), ERROR_KEY_DELETED);
  EXPECT_EQ(RegFlushKey(leaf), ERROR_KEY_DELETED);
  // An empty subkey deletes the handle's own key; a hive's root stays.
  EXPECT_EQ(RegDeleteKeyA(parent, ""), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteKeyA(HKEY_CURRENT_USER, ""), ERROR_ACCESS_DENIED);
  HKEY gone = nullptr;
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Tree", 0, KEY_READ, &gone), ERROR_FILE_NOT_FOUND);
  // A deleted key's handles still need closing.
  EXPECT_EQ(RegCloseKey(leaf), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(parent), ERROR_SUCCESS);
}

TEST_F(KeySemantics, handles_check_the_access_they_were_opened_with) {
  HKEY writer = nullptr, reader = nullptr, blind = nullptr;
  ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, "Rights", &writer), ERROR_SUCCESS);
  ASSERT_EQ(Set(writer, "v", REG_DWORD, DwordBytes(1)), ERROR_SUCCESS);
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Rights", 0, KEY_READ, &reader), ERROR_SUCCESS);
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Rights", 0, KEY_SET_VALUE, &blind), ERROR_SUCCESS);
  EXPECT_EQ(Set(reader, "v", REG_DWORD, DwordBytes(2)), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteValueA(reader, "v"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(Query(reader, "v"), (StoredValue{REG_DWORD, DwordBytes(1)}));
  EXPECT_EQ(RegQueryValueExA(blind, "v", nullptr, nullptr, nullptr, nullptr), ERROR_ACCESS_DENIED);
  char name[8];
  DWORD length = sizeof name;
  EXPECT_EQ(RegEnumValueA(blind, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegEnumKeyExA(blind, 0, name, &length, nullptr, nullptr, nullptr, nullptr), ERROR_ACCESS_DENIED);
  EXPECT_EQ(Set(blind, "v", REG_DWORD, DwordBytes(3)), ERROR_SUCCESS);
  // Creating below a key is checked against the key, not against the handle's rights.
  HKEY child = nullptr;
  EXPECT_EQ(RegCreateKeyExA(reader, "Child", 0, nullptr, 0, KEY_READ, nullptr, &child, nullptr), ERROR_SUCCESS);
  for (HKEY k : {writer, reader, blind, child}) EXPECT_EQ(RegCloseKey(k), ERROR_SUCCESS);
}

TEST_F(KeySemantics, closing_twice_or_using_a_closed_key_is_an_invalid_handle) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, "Once", &key), ERROR_SUCCESS);
  EXPECT_EQ(StandinRegistryOpenKeys(), 1);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  EXPECT_EQ(StandinRegistryOpenKeys(), 0);
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
  EXPECT_EQ(Set(key, "v", REG_DWORD, DwordBytes(1)), ERROR_INVALID_HANDLE);
  EXPECT_EQ(RegCloseKey(nullptr), ERROR_INVALID_HANDLE);
  expectedMisuse = 3;
  ASSERT_EQ(StandinMisuseCount(), 3);
  EXPECT_NE(std::strstr(StandinMisuse(0), "RegCloseKey"), nullptr) << StandinMisuse(0);
}

TEST_F(KeySemantics, an_injected_fault_fails_exactly_the_next_registry_call) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, "Faults", &key), ERROR_SUCCESS);
  StandinFailNext(STANDIN_FAULT_REGISTRY, 1);
  EXPECT_EQ(Set(key, "first", REG_DWORD, DwordBytes(1)), ERROR_SUCCESS);
  EXPECT_NE(Set(key, "second", REG_DWORD, DwordBytes(2)), ERROR_SUCCESS);
  EXPECT_FALSE(StandinFaultPending());
  EXPECT_EQ(Set(key, "third", REG_DWORD, DwordBytes(3)), ERROR_SUCCESS);
  EXPECT_EQ(ValueNames(key), (std::vector<std::string>{"first", "third"}));

  StandinFailNext(STANDIN_FAULT_REGISTRY, 0);
  HKEY failed = nullptr;
  EXPECT_NE(RegCreateKeyA(HKEY_CURRENT_USER, "Faults\\Child", &failed), ERROR_SUCCESS);
  EXPECT_EQ(StandinRegistryOpenKeys(), 1) << "a failed create opens nothing";
  // Closing is never the call that fails.
  StandinFailNext(STANDIN_FAULT_REGISTRY, 0);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  EXPECT_TRUE(StandinFaultPending());
  EXPECT_NE(RegFlushKey(HKEY_CURRENT_USER), ERROR_SUCCESS) << "the fault waits for the next fallible call";
  EXPECT_FALSE(StandinFaultPending());
}

}  // namespace
}  // namespace regtest
