// The profile store as a host uses it: settings written and read back under
// HKEY_CURRENT_USER\<section>, checked against what the registry itself holds, with the
// defaults, the size limits and injected registry and memory failures. Each test keeps its
// registry in a file of its own.
#include <hvctrl32.h>

#include "desktop_test.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct RawValue {
  DWORD type;
  std::string data;
};

class ProfileTest : public hvtest::DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    char dirTemplate[] = "/tmp/hv_profile_XXXXXX";
    ASSERT_NE(mkdtemp(dirTemplate), nullptr);
    dir = dirTemplate;
    file = dir + "/user.reg";
    StandinSetRegistryFile(file.c_str());
  }
  void TearDown() override {
    EXPECT_EQ(StandinRegistryOpenKeys(), 0) << "a registry key was left open";
    DesktopTest::TearDown();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }

  // What the registry holds, read with the platform's own calls.
  std::optional<RawValue> Raw(const char* section, const char* name) {
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, section, 0, KEY_READ, &key) != ERROR_SUCCESS)
      return std::nullopt;
    DWORD type = 0, size = 0;
    std::optional<RawValue> result;
    if (RegQueryValueExA(key, name, nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
      std::string data(size, '\0');
      if (RegQueryValueExA(key, name, nullptr, &type, (LPBYTE)data.data(), &size) == ERROR_SUCCESS)
        result = RawValue{type, data.substr(0, size)};
    }
    RegCloseKey(key);
    return result;
  }

  void Plant(const char* section, const char* name, DWORD type, const std::string& data) {
    HKEY key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, section, 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExA(key, name, 0, type, (const BYTE*)data.data(), (DWORD)data.size()),
              ERROR_SUCCESS);
    RegCloseKey(key);
  }

  bool KeyExists(const char* section) {
    HKEY key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, section, 0, KEY_READ, &key) != ERROR_SUCCESS)
      return false;
    RegCloseKey(key);
    return true;
  }

  std::string Read(const char* section, const char* key, const char* def, DWORD size) {
    std::vector<char> dest(size + 1, '#');
    EXPECT_EQ(HvGetPrivateProfileString(section, key, def, dest.data(), size, "app.ini"), 1);
    return std::string(dest.data());
  }

  std::string dir;
  std::string file;
};

TEST_F(ProfileTest, string_round_trip_is_a_terminated_reg_sz) {
  EXPECT_EQ(HvWritePrivateProfileString("Options", "Name", "abc", "app.ini"), 1);
  std::optional<RawValue> raw = Raw("Options", "Name");
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->type, (DWORD)REG_SZ);
  EXPECT_EQ(raw->data, std::string("abc", 4));
  EXPECT_EQ(Read("Options", "Name", "default", 64), "abc");
  EXPECT_EQ(Read("OPTIONS", "name", "default", 64), "abc");  // registry names ignore case

  // A section is a key path with no prefix put in front of it.
  EXPECT_EQ(HvWritePrivateProfileString("Software\\Example\\Settings", "Colour", "red", nullptr), 1);
  EXPECT_TRUE(KeyExists("Software\\Example"));
  EXPECT_EQ(Read("Software\\Example\\Settings", "Colour", "", 16), "red");

  // Overwriting replaces, an empty text is a value of its own.
  EXPECT_EQ(HvWritePrivateProfileString("Options", "Name", "", nullptr), 1);
  EXPECT_EQ(Raw("Options", "Name")->data, std::string(1, '\0'));
  EXPECT_EQ(Read("Options", "Name", "default", 64), "");

  // The value is in the current user's file, where another process would find it.
  std::ifstream in(file);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_NE(content.str().find("\"Colour\"=\"red\""), std::string::npos) << content.str();
}

TEST_F(ProfileTest, missing_value_gives_the_default_and_creates_the_section) {
  EXPECT_FALSE(KeyExists("Fresh"));
  EXPECT_EQ(Read("Fresh", "Nothing", "fallback", 64), "fallback");
  EXPECT_TRUE(KeyExists("Fresh"));
  EXPECT_EQ(Read("Fresh", "Nothing", nullptr, 64), "");
  // The default is cut like a stored text.
  EXPECT_EQ(Read("Fresh", "Nothing", "abcdef", 4), "abc");
  EXPECT_EQ(Read("Fresh", "Nothing", "abcdef", 1), "");
  EXPECT_FALSE(Raw("Fresh", "Nothing"));
}

TEST_F(ProfileTest, data_larger_than_size_gives_the_default_not_a_cut_text) {
  HvWritePrivateProfileString("S", "six", "sixsix", nullptr);  // 7 bytes with the terminator
  EXPECT_EQ(Read("S", "six", "d", 4), "d");
  EXPECT_EQ(Read("S", "six", "d", 6), "d");
  EXPECT_EQ(Read("S", "six", "d", 7), "sixsix");

  // Other types give their raw bytes up to the first zero byte, cut at size - 1.
  Plant("S", "dword", REG_DWORD, std::string("abc\0", 4));
  EXPECT_EQ(Read("S", "dword", "d", 16), "abc");
  Plant("S", "binary", REG_BINARY, std::string("ab\0cd", 5));
  EXPECT_EQ(Read("S", "binary", "d", 16), "ab");
  Plant("S", "unterminated", REG_BINARY, "wxyz");
  EXPECT_EQ(Read("S", "unterminated", "d", 4), "wxy");
  EXPECT_EQ(Read("S", "unterminated", "d", 5), "wxyz");
  EXPECT_EQ(Read("S", "unterminated", "d", 3), "d");
}

// The read goes through a buffer of 4097 bytes; a caller may still allow more than that.
TEST_F(ProfileTest, sizes_beyond_the_read_buffer_stay_inside_the_destination) {
  struct Case {
    int stored;  // characters stored
    DWORD size;  // bytes the caller allows
    bool fits;
  } cases[] = {
      {4096, 4097, true},
      {4097, 4097, false},
      {4097, 4098, true},
      {6000, 8000, true},
      {6000, 6001, true},
      {6000, 6000, false},
      {9000, 65536, true},
  };
  for (const Case& c : cases) {
    std::string text(c.stored, 'v');
    text[c.stored - 1] = 'e';
    ASSERT_EQ(HvWritePrivateProfileString("Big", "text", text.c_str(), nullptr), 1);
    const size_t guard = 64;
    std::vector<char> dest(c.size + guard, '#');
    EXPECT_EQ(HvGetPrivateProfileString("Big", "text", "dflt", dest.data(), c.size, nullptr), 1);
    EXPECT_EQ(std::string(dest.data()), c.fits ? text : "dflt") << c.stored << " in " << c.size;
    EXPECT_EQ(std::string(dest.data() + c.size, guard), std::string(guard, '#'))
        << "written past the destination: " << c.stored << " in " << c.size;
  }

  // Size 0 leaves the destination alone.
  char untouched[4] = {'#', '#', '#', '#'};
  EXPECT_EQ(HvGetPrivateProfileString("Big", "text", "dflt", untouched, 0, nullptr), 1);
  EXPECT_EQ(HvGetPrivateProfileString("Big", "none", "dflt", untouched, 0, nullptr), 1);
  EXPECT_EQ(std::string(untouched, 4), "####");
}

TEST_F(ProfileTest, null_key_and_null_text_leave_the_registry_alone) {
  HvWritePrivateProfileString("Keep", "Name", "kept", nullptr);
  // A pending fault that never fires shows that no registry call was made.
  StandinFailNext(STANDIN_FAULT_REGISTRY, 0);
  EXPECT_EQ(Read("Untouched", nullptr, "dflt", 16), "dflt");
  EXPECT_EQ(HvGetPrivateProfileInt("Untouched", nullptr, 17), 17);
  EXPECT_EQ(HvWritePrivateProfileString("Keep", nullptr, "x", nullptr), 0);
  EXPECT_EQ(HvWritePrivateProfileString("Keep", "Name", nullptr, nullptr), 0);
  EXPECT_EQ(HvWritePrivateProfileInt("Keep", nullptr, 5), 0);
  EXPECT_TRUE(StandinFaultPending());
  StandinReset();
  StandinSetRegistryFile(file.c_str());
  EXPECT_FALSE(KeyExists("Untouched"));
  EXPECT_EQ(Raw("Keep", "Name")->data, std::string("kept", 5));
}

TEST_F(ProfileTest, integers_are_reg_dword_and_nothing_else_counts) {
  EXPECT_EQ(HvWritePrivateProfileInt("Int", "minus", -1), 1);
  std::optional<RawValue> raw = Raw("Int", "minus");
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->type, (DWORD)REG_DWORD);
  EXPECT_EQ(raw->data, std::string("\xFF\xFF\xFF\xFF", 4));
  EXPECT_EQ(HvGetPrivateProfileInt("Int", "minus", 0), -1);

  EXPECT_EQ(HvWritePrivateProfileInt("Int", "big", 0x12345678, "app.ini"), 1);
  EXPECT_EQ(Raw("Int", "big")->data, std::string("\x78\x56\x34\x12", 4));  // little-endian
  EXPECT_EQ(HvGetPrivateProfileInt("Int", "big", 0, "app.ini"), 0x12345678);

  Plant("Int", "digits", REG_SZ, std::string("42", 3));
  Plant("Int", "wide", REG_BINARY, std::string(8, '\x01'));
  Plant("Int", "four", REG_BINARY, std::string(4, '\x01'));
  EXPECT_EQ(HvGetPrivateProfileInt("Int", "digits", 9), 9);
  EXPECT_EQ(HvGetPrivateProfileInt("Int", "wide", 9), 9);
  EXPECT_EQ(HvGetPrivateProfileInt("Int", "four", 9), 9);
  EXPECT_EQ(HvGetPrivateProfileInt("Int", "missing", -7), -7);
  EXPECT_TRUE(KeyExists("Int"));
}

TEST_F(ProfileTest, yes_no_values) {
  struct Case {
    const char* stored;
    int result;
  } cases[] = {
      {"no", 0},
      {"Off", 0},
      {"f", 0},
      {"FALSE", 0},
      {"0", 0},
      {"", 0},
      {"n", 0},
      {"oFf", 0},
      {"Yes", 1},
      {"true", 1},
      {"1", 1},
      {"x", 1},
      {"NONE", 1},
      {"OFFLINE", 1},
      {"00", 1},
      {"no ", 1},
      {"fals", 1},
  };
  for (const Case& c : cases) {
    Plant("Bool", "flag", REG_SZ, std::string(c.stored) + '\0');
    EXPECT_EQ(HvGetPrivateProfileBool("Bool", "flag", TRUE, nullptr), c.result) << '"' << c.stored << '"';
  }
  // The read allows 16 bytes: 15 characters are read, 16 give the default.
  Plant("Bool", "fifteen", REG_SZ, std::string("yes, definitely") + '\0');
  Plant("Bool", "sixteen", REG_SZ, std::string("yes, absolutely!") + '\0');
  EXPECT_EQ(HvGetPrivateProfileBool("Bool", "fifteen", FALSE, nullptr), 1);
  EXPECT_EQ(HvGetPrivateProfileBool("Bool", "sixteen", FALSE, nullptr), 0);
  EXPECT_EQ(HvGetPrivateProfileBool("Bool", "sixteen", TRUE, nullptr), 1);
  EXPECT_EQ(HvGetPrivateProfileBool("Bool", "missing", 7, nullptr), 1);
  EXPECT_EQ(HvGetPrivateProfileBool("Bool", "missing", FALSE, nullptr), 0);
  EXPECT_EQ(HvGetPrivateProfileBool("Bool", nullptr, TRUE, nullptr), 1);

  EXPECT_EQ(HvWritePrivateProfileBool("Bool", "on", 5, nullptr), 1);
  EXPECT_EQ(HvWritePrivateProfileBool("Bool", "off", 0, nullptr), 1);
  EXPECT_EQ(Raw("Bool", "on")->data, std::string("Yes", 4));
  EXPECT_EQ(Raw("Bool", "off")->data, std::string("No", 3));
  EXPECT_EQ(Raw("Bool", "off")->type, (DWORD)REG_SZ);
  EXPECT_EQ(HvGetPrivateProfileBool("Bool", "on", FALSE, nullptr), 1);
  EXPECT_EQ(HvGetPrivateProfileBool("Bool", "off", TRUE, nullptr), 0);
  EXPECT_EQ(HvWritePrivateProfileBool("Bool", nullptr, 1, nullptr), 0);
}

TEST_F(ProfileTest, formatted_item_stores_what_wvsprintf_makes) {
  char expected[1100];
  wsprintfA(expected, "%d|%s|%05lu|%x|%c", -42, "word", 7UL, 0xBEEFu, 'q');
  EXPECT_EQ(HvWritePrivateProfileItem("Item", "mixed", "app.ini", "%d|%s|%05lu|%x|%c", -42,
                                      "word", 7UL, 0xBEEFu, 'q'),
            1);
  EXPECT_EQ(Read("Item", "mixed", "", 256), expected);

  // The formatter stops at its own limit of a 1024-byte buffer.
  std::string longWord(1500, 'w');
  wsprintfA(expected, "<%s>", longWord.c_str());
  EXPECT_EQ(HvWritePrivateProfileItem("Item", "long", nullptr, "<%s>", longWord.c_str()), 1);
  EXPECT_EQ(Read("Item", "long", "", 4097), expected);
  EXPECT_EQ(std::string(expected).size(), 1023u);

  EXPECT_EQ(HvWritePrivateProfileItem("Item", nullptr, nullptr, "%d", 1), 0);
}

// Every registry failure leads to the default on reads and to 0 on writes, and no key stays
// open. The first registry call of each function opens the section, the second reads or
// writes the value.
TEST_F(ProfileTest, registry_failures) {
  HvWritePrivateProfileString("F", "s", "stored", nullptr);
  HvWritePrivateProfileInt("F", "i", 5);
  HvWritePrivateProfileString("F", "b", "No", nullptr);
  for (int skip = 0; skip < 2; skip++) {
    SCOPED_TRACE(skip == 0 ? "opening the section fails" : "the value call fails");
    StandinFailNext(STANDIN_FAULT_REGISTRY, skip);
    EXPECT_EQ(Read("F", "s", "dflt", 64), "dflt");
    StandinFailNext(STANDIN_FAULT_REGISTRY, skip);
    EXPECT_EQ(HvGetPrivateProfileInt("F", "i", -3), -3);
    StandinFailNext(STANDIN_FAULT_REGISTRY, skip);
    EXPECT_EQ(HvGetPrivateProfileBool("F", "b", TRUE, nullptr), 1);
    StandinFailNext(STANDIN_FAULT_REGISTRY, skip);
    EXPECT_EQ(HvWritePrivateProfileString("F", "s", "changed", nullptr), 0);
    StandinFailNext(STANDIN_FAULT_REGISTRY, skip);
    EXPECT_EQ(HvWritePrivateProfileInt("F", "i", 6), 0);
    StandinFailNext(STANDIN_FAULT_REGISTRY, skip);
    EXPECT_EQ(HvWritePrivateProfileBool("F", "b", TRUE, nullptr), 0);
    StandinFailNext(STANDIN_FAULT_REGISTRY, skip);
    EXPECT_EQ(HvWritePrivateProfileItem("F", "s", nullptr, "%d", 9), 0);
    EXPECT_FALSE(StandinFaultPending());
    EXPECT_EQ(StandinRegistryOpenKeys(), 0);
  }
  EXPECT_EQ(Read("F", "s", "dflt", 64), "stored");
  EXPECT_EQ(HvGetPrivateProfileInt("F", "i", -3), 5);
  EXPECT_EQ(HvGetPrivateProfileBool("F", "b", TRUE, nullptr), 0);
}

TEST_F(ProfileTest, formatted_item_without_its_memory_block_stores_nothing) {
  StandinFailNext(STANDIN_FAULT_GLOBALALLOC, 0);
  EXPECT_EQ(HvWritePrivateProfileItem("Mem", "v", nullptr, "%d", 1), 0);
  EXPECT_FALSE(StandinFaultPending());
  EXPECT_FALSE(Raw("Mem", "v"));
  // With memory again the same call stores, and its block is gone afterwards (closing check).
  EXPECT_EQ(HvWritePrivateProfileItem("Mem", "v", nullptr, "%d", 1), 1);
  EXPECT_EQ(Read("Mem", "v", "", 8), "1");
}

}  // namespace
