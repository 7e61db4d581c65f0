// Values as a host sees them: types, sizes, ERROR_MORE_DATA, names without regard to case,
// the default value, enumeration order and deletion.
#include "registry_fixture.h"

#include <cstring>
#include <string>

namespace regtest {
namespace {

class ValueSemantics : public RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Values", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
  }
  void TearDown() override {
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    RegistryTest::TearDown();
  }
  HKEY key = nullptr;
};

TEST_F(ValueSemantics, every_type_keeps_its_bytes) {
  const StoredValue cases[] = {
      {REG_NONE, {}},
      {REG_SZ, StringBytes("abc")},
      {REG_EXPAND_SZ, StringBytes("%TEMP%\\x")},
      {REG_BINARY, {0x00, 0xFF, 0x10}},
      {REG_DWORD, DwordBytes(0xFFFFFFFFu)},
      {REG_MULTI_SZ, Bytes(std::string_view("one\0two\0\0", 9))},
      {REG_SZ, Bytes("no terminator")},
      {0x1234, {1, 2, 3}},
  };
  int n = 0;
  for (const StoredValue& value : cases) {
    const std::string name = "v" + std::to_string(n++);
    ASSERT_EQ(Set(key, name.c_str(), value.type, value.data), ERROR_SUCCESS);
    EXPECT_EQ(Query(key, name.c_str()), value) << name;
  }
}

TEST_F(ValueSemantics, a_small_buffer_gets_more_data_and_the_size_needed) {
  ASSERT_EQ(Set(key, "Name", REG_SZ, StringBytes("abcdef")), ERROR_SUCCESS);
  struct Case {
    bool withBuffer;
    DWORD size;
    LONG expected;
    DWORD sizeAfter;
  } cases[] = {
      {false, 0, ERROR_SUCCESS, 7},  // no buffer: the size alone
      {false, 99, ERROR_SUCCESS, 7},
      {true, 0, ERROR_MORE_DATA, 7},
      {true, 6, ERROR_MORE_DATA, 7},  // one byte short: the terminator does not fit
      {true, 7, ERROR_SUCCESS, 7},
      {true, 64, ERROR_SUCCESS, 7},
  };
  for (const Case& c : cases) {
    BYTE buffer[64];
    std::memset(buffer, '#', sizeof buffer);
    DWORD type = 0, size = c.size;
    EXPECT_EQ(RegQueryValueExA(key, "name", nullptr, &type, c.withBuffer ? buffer : nullptr, &size), c.expected)
        << "size " << c.size;
    EXPECT_EQ(size, c.sizeAfter) << "size " << c.size;
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    if (c.expected == ERROR_SUCCESS && c.withBuffer) {
      EXPECT_STREQ(reinterpret_cast<char*>(buffer), "abcdef");
    }
  }
  DWORD size = 4;
  EXPECT_EQ(RegQueryValueExA(key, "Name", nullptr, nullptr, nullptr, nullptr), ERROR_SUCCESS) << "is it there?";
  BYTE byte;
  EXPECT_EQ(RegQueryValueExA(key, "Name", nullptr, nullptr, &byte, nullptr), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(RegQueryValueExA(key, "Missing", nullptr, nullptr, &byte, &size), ERROR_FILE_NOT_FOUND);
  DWORD missingType = REG_DWORD;
  EXPECT_EQ(RegQueryValueExA(key, "Missing", nullptr, &missingType, &byte, &size), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(missingType, static_cast<DWORD>(REG_NONE));  // no value, no type
  EXPECT_EQ(size, 4u) << "a missing value leaves the size alone";
}

TEST_F(ValueSemantics, names_match_without_case_and_keep_their_first_spelling) {
  ASSERT_EQ(Set(key, "Colour", REG_SZ, StringBytes("red")), ERROR_SUCCESS);
  ASSERT_EQ(Set(key, "COLOUR", REG_DWORD, DwordBytes(7)), ERROR_SUCCESS);
  EXPECT_EQ(ValueNames(key), std::vector<std::string>{"Colour"});
  EXPECT_EQ(Query(key, "colour"), (StoredValue{REG_DWORD, DwordBytes(7)}));
  // Western accented letters fold too.
  ASSERT_EQ(Set(key, "\xC9t\xE9", REG_DWORD, DwordBytes(1)), ERROR_SUCCESS);
  EXPECT_EQ(Query(key, "\xE9T\xC9"), (StoredValue{REG_DWORD, DwordBytes(1)}));
}

TEST_F(ValueSemantics, the_default_value_is_the_null_or_empty_name) {
  EXPECT_EQ(RegQueryValueExA(key, nullptr, nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
  ASSERT_EQ(Set(key, nullptr, REG_SZ, StringBytes("default")), ERROR_SUCCESS);
  EXPECT_EQ(Query(key, ""), (StoredValue{REG_SZ, StringBytes("default")}));
  EXPECT_EQ(RegDeleteValueA(key, ""), ERROR_SUCCESS);
  EXPECT_EQ(RegQueryValueExA(key, nullptr, nullptr, nullptr, nullptr, nullptr), ERROR_FILE_NOT_FOUND);
}

TEST_F(ValueSemantics, values_enumerate_in_the_order_they_were_first_set) {
  for (const char* name : {"zeta", "Alpha", "mid"}) ASSERT_EQ(Set(key, name, REG_DWORD, DwordBytes(1)), ERROR_SUCCESS);
  ASSERT_EQ(Set(key, "ZETA", REG_DWORD, DwordBytes(2)), ERROR_SUCCESS);  // rewriting keeps the place
  EXPECT_EQ(ValueNames(key), (std::vector<std::string>{"zeta", "Alpha", "mid"}));
  ASSERT_EQ(RegDeleteValueA(key, "alpha"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteValueA(key, "alpha"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(ValueNames(key), (std::vector<std::string>{"zeta", "mid"}));

  char name[5];
  DWORD nameLength = sizeof name, type = 0, size = 2;
  BYTE data[2];
  EXPECT_EQ(RegEnumValueA(key, 1, name, &nameLength, nullptr, &type, data, &size), ERROR_MORE_DATA)
      << "the data does not fit";
  EXPECT_EQ(size, 4u);
  nameLength = 4;
  EXPECT_EQ(RegEnumValueA(key, 0, name, &nameLength, nullptr, nullptr, nullptr, nullptr), ERROR_MORE_DATA)
      << "zeta and its terminator need five";
  nameLength = sizeof name;
  size = 0;
  EXPECT_EQ(RegEnumValueA(key, 0, name, &nameLength, nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_STREQ(name, "zeta");
  EXPECT_EQ(nameLength, 4u);
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(RegEnumValueA(key, 2, name, &nameLength, nullptr, nullptr, nullptr, nullptr), ERROR_NO_MORE_ITEMS);

  DWORD values = 0, longestName = 0, largest = 0;
  ASSERT_EQ(RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, &longestName,
                             &largest, nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(values, 2u);
  EXPECT_EQ(longestName, 4u);
  EXPECT_EQ(largest, 4u);
}

TEST_F(ValueSemantics, value_names_up_to_the_limit) {
  const std::string longest(16383, 'n');
  const std::string tooLong(16384, 'n');
  EXPECT_EQ(Set(key, longest.c_str(), REG_DWORD, DwordBytes(1)), ERROR_SUCCESS);
  EXPECT_EQ(Set(key, tooLong.c_str(), REG_DWORD, DwordBytes(1)), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(ValueNames(key), std::vector<std::string>{longest});
  EXPECT_EQ(RegSetValueExA(key, "null data", 0, REG_BINARY, nullptr, 4), ERROR_NOACCESS);
  EXPECT_EQ(RegSetValueExA(key, "empty", 0, REG_BINARY, nullptr, 0), ERROR_SUCCESS);
  EXPECT_EQ(Set(key, "Line\r\nBreak", REG_DWORD, DwordBytes(1)), ERROR_INVALID_PARAMETER)
      << "a REGEDIT4 file cannot hold it";
}

}  // namespace
}  // namespace regtest
