// HKEY_CURRENT_USER in its REGEDIT4 file: what is written, what is read back, what another
// writer's change looks like, and what becomes of a file that cannot be read.
#include "registry_fixture.h"

#include <sys/stat.h>

#include <cstring>
#include <map>
#include <random>
#include <string>

namespace regtest {
namespace {

using RegeditFile = RegistryTest;

// The caller owns the returned handle and closes it with RegCloseKey. The check is an EXPECT
// because an ASSERT returns without a value and so cannot stand in a function that returns one; a
// failed call therefore carries on and hands back the null handle. Passing no disposition matters
// too: it is the form of the call that a later test shows opening a known key without looking at
// the file.
HKEY Create(HKEY parent, LPCSTR path) {
  HKEY key = nullptr;
  EXPECT_EQ(RegCreateKeyExA(parent, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr), ERROR_SUCCESS);
  return key;
}

// The whole file is compared as one string, so the order of keys and values, the blank lines and
// the CRLF ends are all part of what is checked. Values appear in the order they were set, and the
// intermediate keys Software and Example get sections of their own although no value was set in
// them.
TEST_F(RegeditFile, writes_what_the_registry_editor_imports) {
  HKEY options = Create(HKEY_CURRENT_USER, "Software\\Example\\Options");
  ASSERT_EQ(Set(options, "Title", REG_SZ, StringBytes("say \"hi\" C:\\dir\\")), ERROR_SUCCESS);
  ASSERT_EQ(Set(options, nullptr, REG_SZ, StringBytes("")), ERROR_SUCCESS);
  ASSERT_EQ(Set(options, "Count", REG_DWORD, DwordBytes(0x2A)), ERROR_SUCCESS);
  ASSERT_EQ(Set(options, "Path", REG_EXPAND_SZ, StringBytes("%A%")), ERROR_SUCCESS);
  // The length is given by hand because the data holds zeros: a, 0, b, 0, 0 is five bytes, and a
  // view made from the bare literal would stop after the a.
  ASSERT_EQ(Set(options, "List", REG_MULTI_SZ, Bytes(std::string_view("a\0b\0\0", 5))), ERROR_SUCCESS);
  ASSERT_EQ(Set(options, "Bits", REG_BINARY, {0xDE, 0xAD}), ERROR_SUCCESS);
  ASSERT_EQ(Set(options, "Nothing", REG_NONE, {}), ERROR_SUCCESS);
  // A line break inside a name is refused outright, and the expected text below has no trace of
  // the value.
  ASSERT_EQ(Set(options, "Two\nLines", REG_SZ, StringBytes("x")), ERROR_INVALID_PARAMETER);
  // Text with a line break would split its quoted form over two lines, so it is expected as the
  // raw bytes of its type instead: hex(1), with 0d,0a in the middle and the terminating 00 at the
  // end.
  ASSERT_EQ(Set(options, "Multi", REG_SZ, StringBytes("one\r\ntwo")), ERROR_SUCCESS);
  // Two bytes cannot be given as the eight digits of a dword, so the value keeps its type number
  // and its real length as hex(4):01,02.
  ASSERT_EQ(Set(options, "Short", REG_DWORD, {1, 2}), ERROR_SUCCESS);
  ASSERT_EQ(RegCloseKey(options), ERROR_SUCCESS);
  // Created after Software but expected before it in the file, so sections do not follow the order
  // of creation. A key with no values still has to be written, or it would be lost on the next
  // read.
  HKEY empty = Create(HKEY_CURRENT_USER, "Empty");
  ASSERT_EQ(RegCloseKey(empty), ERROR_SUCCESS);

  EXPECT_EQ(ReadText(file),
            "REGEDIT4\r\n"
            "\r\n"
            "[HKEY_CURRENT_USER\\Empty]\r\n"
            "\r\n"
            "[HKEY_CURRENT_USER\\Software]\r\n"
            "\r\n"
            "[HKEY_CURRENT_USER\\Software\\Example]\r\n"
            "\r\n"
            "[HKEY_CURRENT_USER\\Software\\Example\\Options]\r\n"
            "\"Title\"=\"say \\\"hi\\\" C:\\\\dir\\\\\"\r\n"
            "@=\"\"\r\n"
            "\"Count\"=dword:0000002a\r\n"
            "\"Path\"=hex(2):25,41,25,00\r\n"
            "\"List\"=hex(7):61,00,62,00,00\r\n"
            "\"Bits\"=hex:de,ad\r\n"
            "\"Nothing\"=hex(0):\r\n"
            "\"Multi\"=hex(1):6f,6e,65,0d,0a,74,77,6f,00\r\n"
            "\"Short\"=hex(4):01,02\r\n"
            "\r\n"
            "; end of the file\r\n");
  struct stat st;
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  // The mask drops the file type bits that st_mode also carries; what is left must be read and
  // write for the owner and nothing for anybody else.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(RegeditFile, long_hex_lines_wrap_at_eighty_columns) {
  HKEY key = Create(HKEY_CURRENT_USER, "K");
  std::vector<BYTE> blob(100);
  // Steps of 7 wrap at 256, so byte 36 is 252 and byte 37 is 3. No value repeats within the
  // hundred, so a byte lost, doubled or swapped where a line wraps shows up in the comparison
  // after the reload.
  for (size_t i = 0; i < blob.size(); ++i) blob[i] = static_cast<BYTE>(i * 7);
  ASSERT_EQ(Set(key, "Blob", REG_BINARY, blob), ERROR_SUCCESS);
  ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  const std::string text = ReadText(file);
  size_t lines = 0;
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find("\r\n", start);
    // This has to stop the test and not just note a failure: npos + 2 wraps round to 1, and the
    // loop would start over near the top of the text without end.
    ASSERT_NE(end, std::string::npos);
    // The length leaves out the CRLF, so a line may have 80 characters before its line end.
    EXPECT_LE(end - start, 80u) << text.substr(start, end - start);
    start = end + 2;
    ++lines;
  }
  // The header, the key line, two blank lines and the closing comment make five lines. A value
  // left on a single line would give six, so more than six means that it was wrapped.
  EXPECT_GT(lines, 6u) << "a hundred bytes take several lines";
  // Without this the query could be answered from memory, and the wrapped lines would not be shown
  // to join up again.
  Reload();
  key = Create(HKEY_CURRENT_USER, "K");
  EXPECT_EQ(Query(key, "Blob"), (StoredValue{REG_BINARY, blob}));
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(RegeditFile, every_value_reads_back_from_the_file_as_it_was_set) {
  // Names and data are chosen to collide with the file's own syntax: quotes, backslashes,
  // semicolons, brackets and an equals sign. Others test that lengths are exact: a string with a
  // zero inside, one without a terminator, and one of no bytes at all, which differs from the
  // single zero byte that StringBytes gives for empty text.
  const std::pair<std::string, StoredValue> values[] = {
      {"", {REG_SZ, StringBytes("the default")}},
      {"Quote\"And\\Slash", {REG_SZ, StringBytes("\\\"\\\\\"")}},
      {"Semicolon ; = [x]", {REG_SZ, StringBytes("; [HKEY_CURRENT_USER\\Not a key]")}},
      {"Accented \xE9", {REG_SZ, StringBytes("caf\xE9")}},
      {"Inner zero", {REG_SZ, Bytes(std::string_view("a\0b\0", 4))}},
      {"Unterminated", {REG_SZ, Bytes("abc")}},
      {"Empty string", {REG_SZ, {}}},
      {"Trailing backslash", {REG_SZ, StringBytes("C:\\")}},
      {"Dword", {REG_DWORD, DwordBytes(0x80000001u)}},
      {"Big endian", {REG_DWORD_BIG_ENDIAN, {0, 0, 0, 1}}},
      {"Qword", {REG_QWORD, {1, 2, 3, 4, 5, 6, 7, 8}}},
      {"Expand", {REG_EXPAND_SZ, StringBytes("%PATH%;x")}},
      {"Multi", {REG_MULTI_SZ, Bytes(std::string_view("x\0yy\0\0", 6))}},
      {"None", {REG_NONE, {0x01}}},
      {"Odd type", {0x7FFFFFFF, {9}}},
  };
  HKEY key = Create(HKEY_CURRENT_USER, "Round\\Trip");
  for (const auto& [name, value] : values) ASSERT_EQ(Set(key, name.c_str(), value.type, value.data), ERROR_SUCCESS);
  ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  ASSERT_EQ(Set(HKEY_CURRENT_USER, "At the root", REG_DWORD, DwordBytes(5)), ERROR_SUCCESS);

  Reload();
  // Asked for in lower case although it was set as "At the root"; the key below is opened in
  // capitals for the same reason. Lookups ignore case, while the names listed further down must
  // keep the case they were set with.
  EXPECT_EQ(Query(HKEY_CURRENT_USER, "at the root"), (StoredValue{REG_DWORD, DwordBytes(5)}));
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "ROUND\\TRIP", 0, KEY_READ, &key), ERROR_SUCCESS);
  std::vector<std::string> expectedNames;
  for (const auto& [name, value] : values) {
    EXPECT_EQ(Query(key, name.c_str()), value) << name;
    expectedNames.push_back(name);
  }
  EXPECT_EQ(ValueNames(key), expectedNames) << "order and spelling survive the file";
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  // No file was moved aside, so the reader accepted everything the writer produced.
  EXPECT_TRUE(FilesBeside(".unreadable").empty());
}

// Everything below a key as the calls report it: values in order, subkeys in order.
struct Snapshot {
  // The data is optional because Query returns an optional; a name that is listed but cannot be
  // queried stays visible as an empty entry.
  std::vector<std::pair<std::string, std::optional<StoredValue>>> values;
  std::vector<std::pair<std::string, Snapshot>> subkeys;
  // The comparison goes member by member through the whole tree. As both members are vectors, the
  // same names in another order count as a difference.
  bool operator==(const Snapshot&) const = default;
};

// Goes down the tree depth first, with each key's handle held open until everything below it has
// been read. Failures are EXPECTs for the same reason as in Create. The caller keeps ownership of
// the key it passes in.
Snapshot Take(HKEY key) {
  Snapshot snapshot;
  for (const std::string& name : ValueNames(key)) snapshot.values.emplace_back(name, Query(key, name.c_str()));
  for (const std::string& name : SubkeyNames(key)) {
    HKEY child = nullptr;
    EXPECT_EQ(RegOpenKeyExA(key, name.c_str(), 0, KEY_READ, &child), ERROR_SUCCESS) << name;
    snapshot.subkeys.emplace_back(name, Take(child));
    EXPECT_EQ(RegCloseKey(child), ERROR_SUCCESS);
  }
  return snapshot;
}

TEST_F(RegeditFile, random_trees_with_awkward_names_and_data_survive_the_file) {
  // Characters that mean something in the file, and bytes above ASCII.
  const std::string awkward = "aZ \"\\[]; =@-,\t\xE9\xFF{}";
  // A fixed seed makes a run repeatable with the same standard library, so a tree that fails can
  // be built again.
  std::mt19937 random(20261222);
  // Gives 0 to n - 1, so n must be at least 1. Used as a condition, pick(n) is true in n - 1 cases
  // out of n.
  auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  auto name = [&](bool isKey, int index) {
    std::string text;
    // The awkward part has 0 to 7 characters, so now and then the name is only the suffix, such as
    // "#12".
    for (int i = pick(8); i > 0; --i) {
      const char c = awkward[static_cast<size_t>(pick(static_cast<int>(awkward.size())))];
      // In a key's path a backslash separates levels, so one inside a key name would create two
      // keys. Value names have no such rule and keep it.
      if (!(isKey && c == '\\')) text += c;
    }
    return text + "#" + std::to_string(index);  // never two alike, whatever the case
  };
  auto data = [&] {
    // 0 to 89 bytes, so empty data is among the cases, and so is data long enough to need several
    // hex lines.
    std::vector<BYTE> bytes(static_cast<size_t>(pick(90)));
    const BYTE special[] = {0, '\r', '\n', '"', '\\', 'x', 0xE9};
    // About two bytes in three come from the special list, which makes zeros, line ends, quotes
    // and backslashes far more frequent than evenly random bytes would.
    for (BYTE& b : bytes) b = pick(3) ? special[pick(7)] : static_cast<BYTE>(pick(256));
    return bytes;
  };
  // REG_SZ stands twice and so is drawn twice as often; it is the type whose written form depends
  // on what the data holds.
  const DWORD types[] = {REG_SZ, REG_SZ, REG_EXPAND_SZ, REG_BINARY, REG_DWORD, REG_MULTI_SZ, REG_NONE, 0x4000};

  std::vector<HKEY> keys{HKEY_CURRENT_USER};
  for (int i = 0; i < 40; ++i) {
    // The parent is any key made so far, the root included, so the tree grows both wide and deep.
    // The index keeps sibling names apart, and each of the 40 calls makes a new key.
    HKEY key = Create(keys[static_cast<size_t>(pick(static_cast<int>(keys.size())))], name(true, i).c_str());
    ASSERT_NE(key, nullptr);
    keys.push_back(key);
    for (int v = pick(5); v > 0; --v) {
      const DWORD type = types[pick(8)];
      std::vector<BYTE> bytes = data();
      // Three in four dwords are cut or zero-filled to the proper 4 bytes; the others keep their
      // random length and so cover the fallback to hex.
      if (type == REG_DWORD && pick(4)) bytes.resize(4);
      // Half of the strings become well formed: c_str() ends the text at its first zero and
      // StringBytes adds one terminator. The other half stay raw, with zeros inside or no
      // terminator.
      if (type == REG_SZ && pick(2)) bytes = StringBytes(std::string(bytes.begin(), bytes.end()).c_str());
      // About one value in six goes to the empty name, the key's default value. That can happen
      // more than once in a key, and the later one then replaces the earlier. The temporary name
      // lives until the end of the full expression, so its c_str() is still valid during the call.
      ASSERT_EQ(Set(key, pick(6) ? name(false, v).c_str() : "", type, bytes), ERROR_SUCCESS);
    }
  }
  const Snapshot before = Take(HKEY_CURRENT_USER);
  Reload();
  // Compared inside EXPECT_TRUE so that a failure prints the file itself, which says more than a
  // dump of two nested snapshots.
  EXPECT_TRUE(Take(HKEY_CURRENT_USER) == before) << ReadText(file);
  EXPECT_TRUE(FilesBeside(".unreadable").empty());
  // Starts at 1 because keys[0] is the predefined root, which this test did not open.
  for (size_t i = 1; i < keys.size(); ++i) EXPECT_EQ(RegCloseKey(keys[i]), ERROR_SUCCESS);
}

TEST_F(RegeditFile, reads_files_written_by_hand_or_by_the_editor) {
  // Each line departs from what the store itself writes: LF ends, a hive name in lower case,
  // spaces round the equals sign, capital hex digits, and a hex list continued on an indented
  // line. Sections are applied from top to bottom, so Gone is set and then deleted by its minus
  // sign, and Removed is created through Deep and then deleted with everything below it.
  WriteText(file,
            "REGEDIT4\n"
            "; written by hand, with LF line ends\n"
            "\n"
            "[hkey_current_user\\Software\\Hand]\n"
            "\"Text\" = \"value\"\n"
            "@=dword:FFFFFFFF\n"
            "\"Wrapped\"=hex:01,02,\\\n"
            "  03,04\n"
            "\"Gone\"=\"x\"\n"
            "\"Gone\"=-\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Removed\\Deep]\n"
            "[-HKEY_CURRENT_USER\\Software\\Removed]\n"
            "\"ignored\"=\"because the key is being deleted\"\n");
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Hand", 0, KEY_READ, &key), ERROR_SUCCESS);
  EXPECT_EQ(Query(key, "text"), (StoredValue{REG_SZ, StringBytes("value")}));
  EXPECT_EQ(Query(key, nullptr), (StoredValue{REG_DWORD, DwordBytes(0xFFFFFFFFu)}));
  EXPECT_EQ(Query(key, "Wrapped"), (StoredValue{REG_BINARY, {1, 2, 3, 4}}));
  EXPECT_EQ(Query(key, "Gone"), std::nullopt);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &key), ERROR_SUCCESS);
  // Had the deletion been skipped, or had the value line after it brought the key back, Removed
  // would be listed here as well.
  EXPECT_EQ(SubkeyNames(key), std::vector<std::string>{"Hand"});
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(RegeditFile, a_change_made_by_another_writer_is_seen_by_the_next_call) {
  HKEY key = Create(HKEY_CURRENT_USER, "Shared");
  ASSERT_EQ(Set(key, "n", REG_DWORD, DwordBytes(1)), ERROR_SUCCESS);
  EXPECT_EQ(Query(key, "n"), (StoredValue{REG_DWORD, DwordBytes(1)}));
  // Same size, same moment: only the content tells the versions apart.
  for (DWORD n = 2; n < 6; ++n) {
    char text[128];
    // The number takes eight digits whatever n is, so successive texts differ in a single
    // character and have the same length.
    std::snprintf(text, sizeof text, "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Shared]\r\n\"n\"=dword:%08lx\r\n\r\n", n);
    WriteText(file, text);
    EXPECT_EQ(Query(key, "n"), (StoredValue{REG_DWORD, DwordBytes(n)}));
  }
  // A change here is made to the file as it now stands, so the other writer's values stay.
  WriteText(file, "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Shared]\r\n\"theirs\"=\"kept\"\r\n");
  // The other writer's file no longer has "n", and it must not come back from this process's
  // memory: the names below are "theirs" and then "ours", and nothing else.
  ASSERT_EQ(Set(key, "ours", REG_SZ, StringBytes("added")), ERROR_SUCCESS);
  EXPECT_EQ(ValueNames(key), (std::vector<std::string>{"theirs", "ours"}));
  // And a key removed by the other writer is gone for open handles too.
  WriteText(file, "REGEDIT4\r\n");
  // The handle outlives its key, and the error says that the key is gone, not that the value is
  // missing. Closing such a handle still succeeds.
  EXPECT_EQ(RegQueryValueExA(key, "theirs", nullptr, nullptr, nullptr, nullptr), ERROR_KEY_DELETED);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

// RegCreateKeyExA without a disposition opens a key the cache holds without looking at the
// file; the handle's first call looks, so what another writer did in between is seen, and a
// key it removed is there again, as if it had been created after the removal.
TEST_F(RegeditFile, a_created_key_reads_the_file_as_it_stands_at_its_first_call) {
  HKEY key = Create(HKEY_CURRENT_USER, "Kept");
  ASSERT_EQ(Set(key, "v", REG_DWORD, DwordBytes(1)), ERROR_SUCCESS);
  ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  // Holds a different key, so Kept is missing from a file that is otherwise complete.
  const std::string removed = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Other]\r\n\r\n; end of the file\r\n";
  struct Case {
    const char* what;
    std::string file;
    bool query;  // a call through the handle, or only its closing
    std::optional<StoredValue> seen;
  } cases[] = {
      {"changed, then read", "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Kept]\r\n\"v\"=dword:00000002\r\n", true,
       StoredValue{REG_DWORD, DwordBytes(2)}},
      {"removed, then read", removed, true, std::nullopt},
      {"removed, then closed", removed, false, std::nullopt},
  };
  for (const Case& c : cases) {
    WriteText(file, "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Kept]\r\n\"v\"=dword:00000001\r\n");
    key = Create(HKEY_CURRENT_USER, "Kept");  // closing it unused reads the file again
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // The other writer steps in between the close above and the create below. Kept is still known
    // to this process at that point, so the create can succeed from memory while the file says
    // something else.
    WriteText(file, c.file);
    key = Create(HKEY_CURRENT_USER, "Kept");
    if (c.query) {
      EXPECT_EQ(Query(key, "v"), c.seen) << c.what;
    }
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    HKEY again = nullptr;
    // Checked in every case, even when the handle was only closed: the caller was told that it has
    // the key, so the key must exist afterwards both for a fresh open and in the file's text.
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Kept", 0, KEY_READ, &again), ERROR_SUCCESS) << c.what;
    RegCloseKey(again);
    EXPECT_NE(ReadText(file).find("[HKEY_CURRENT_USER\\Kept]"), std::string::npos) << c.what << ":\n" << ReadText(file);
  }
  // A caller that asks whether the key was there is told from the file.
  WriteText(file, removed);
  DWORD disposition = 0;
  // "Other" comes from the other writer's text, so an answer from memory alone could be wrong
  // here. The same call after the file has been emptied must report a new key.
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Other", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
  RegCloseKey(key);
  WriteText(file, "REGEDIT4\r\n");
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Other", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition),
            ERROR_SUCCESS);
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
  RegCloseKey(key);
}

TEST_F(RegeditFile, keys_read_from_the_file_carry_its_modification_time) {
  HKEY key = Create(HKEY_CURRENT_USER, "Timed");
  ASSERT_EQ(Set(key, "v", REG_DWORD, DwordBytes(1)), ERROR_SUCCESS);
  ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  // The added line is a comment, so the values stay the same, but the content differs from what
  // the store last wrote. That makes it read the file again and take the key's time from the file.
  WriteText(file, ReadText(file) + "; edited by another program\r\n");
  struct stat st;
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  // FILETIME counts steps of 100 ns from 1601, while st_mtim counts seconds and nanoseconds from
  // 1970; the constant is the distance between the two. A second is 10,000,000 steps, and the
  // nanoseconds are divided by 100 and rounded down, so 250 ns adds 2.
  const unsigned long long expected =
      116444736000000000ULL + static_cast<unsigned long long>(st.st_mtim.tv_sec) * 10000000ULL +
      static_cast<unsigned long long>(st.st_mtim.tv_nsec) / 100;
  key = Create(HKEY_CURRENT_USER, "Timed");
  FILETIME written{};
  ASSERT_EQ(RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, &written),
            ERROR_SUCCESS);
  // The cast must come before the shift, since moving a 32-bit value by 32 bits is undefined. The
  // shift binds tighter than the bitwise or, so the low half is joined last.
  EXPECT_EQ(static_cast<unsigned long long>(written.dwHighDateTime) << 32 | written.dwLowDateTime, expected);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(RegeditFile, an_unreadable_file_is_moved_aside_never_overwritten) {
  // One fault per text: a wrong header, a value outside any key, another hive, an unknown escape,
  // a missing closing quote, nine digits in a dword, a hex list with letters that are no digits,
  // an unclosed bracket, and a line of no known form.
  const std::string bad[] = {
      "REGEDIT5\r\n",
      "REGEDIT4\r\n\"value\"=\"before any key\"\r\n",
      "REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\Software]\r\n",
      "REGEDIT4\r\n[HKEY_CURRENT_USER\\A]\r\n\"s\"=\"bad \\escape\"\r\n",
      "REGEDIT4\r\n[HKEY_CURRENT_USER\\A]\r\n\"s\"=\"unterminated\r\n",
      "REGEDIT4\r\n[HKEY_CURRENT_USER\\A]\r\n\"d\"=dword:123456789\r\n",
      "REGEDIT4\r\n[HKEY_CURRENT_USER\\A]\r\n\"h\"=hex:1,zz\r\n",
      "REGEDIT4\r\n[HKEY_CURRENT_USER\\A\r\n",
      "REGEDIT4\r\n[HKEY_CURRENT_USER\\A]\r\ngarbage\r\n",
  };
  for (const std::string& text : bad) {
    WriteText(file, text);
    testing::internal::CaptureStderr();
    HKEY key = nullptr;
    // Several of the texts open section A correctly before the bad line. The key must still be
    // missing, so nothing is kept from a file that fails part way.
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "A", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND) << text;
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find(file.string()), std::string::npos) << message;
    EXPECT_NE(message.find("moved it to"), std::string::npos) << message;

    const auto aside = FilesBeside(".unreadable");
    ASSERT_EQ(aside.size(), 1u) << text;
    EXPECT_EQ(ReadText(aside[0]), text) << "the bad file is kept as it was";
    // Removed so that the next round again finds exactly one file set aside.
    std::filesystem::remove(aside[0]);
    EXPECT_FALSE(std::filesystem::exists(file));

    // The store starts empty, and the next change makes a good file.
    key = Create(HKEY_CURRENT_USER, "A");
    ASSERT_EQ(Set(key, "fresh", REG_DWORD, DwordBytes(1)), ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_EQ(ReadText(file), "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\A]\r\n\"fresh\"=dword:00000001\r\n\r\n; end of the file\r\n");
  }
}

TEST_F(RegeditFile, a_store_that_cannot_be_read_fails_its_calls_and_says_so_once) {
  const std::filesystem::path directory = dir / "not a file";
  std::filesystem::create_directory(directory);
  // A directory exists at the path but cannot be read as a file. Unlike a malformed file, it must
  // stay where it is, and the calls fail instead of starting from an empty store.
  StandinSetRegistryFile(directory.c_str());
  testing::internal::CaptureStderr();
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "A", 0, KEY_READ, &key), ERROR_REGISTRY_IO_FAILED);
  EXPECT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, "A", &key), ERROR_REGISTRY_IO_FAILED);
  EXPECT_EQ(Set(HKEY_CURRENT_USER, "v", REG_DWORD, DwordBytes(1)), ERROR_REGISTRY_IO_FAILED);
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find(directory.string()), std::string::npos) << message;
  // The first line break must also be the last character, so three failed calls gave one line.
  // Empty output would satisfy this too, because npos equals size() - 1 when the size is 0; the
  // check before it rules that out.
  EXPECT_EQ(message.find('\n'), message.size() - 1) << "one line for the same fault:\n"
                                                    << message;
  EXPECT_TRUE(std::filesystem::is_directory(directory)) << "nothing was put in its place";
  // The other hives do not depend on the file.
  EXPECT_EQ(Set(HKEY_LOCAL_MACHINE, "v", REG_DWORD, DwordBytes(1)), ERROR_SUCCESS);
}

TEST_F(RegeditFile, a_read_only_file_refuses_changes_and_is_left_as_it_is) {
  HKEY key = Create(HKEY_CURRENT_USER, "Locked");
  ASSERT_EQ(Set(key, "v", REG_DWORD, DwordBytes(1)), ERROR_SUCCESS);
  const std::string before = ReadText(file);
  // The handle was opened while the file could still be written, so the refusals below come from
  // the file's state at each call and not from the rights of the handle.
  ASSERT_EQ(chmod(file.c_str(), 0444), 0);

  EXPECT_EQ(Set(key, "v", REG_DWORD, DwordBytes(2)), ERROR_ACCESS_DENIED);
  EXPECT_EQ(Set(key, "w", REG_SZ, StringBytes("new")), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteValueA(key, "v"), ERROR_ACCESS_DENIED);
  HKEY child = nullptr;
  EXPECT_EQ(RegCreateKeyA(key, "Child", &child), ERROR_ACCESS_DENIED);
  // Setting what the file already holds changes nothing, so it needs no write.
  EXPECT_EQ(Set(key, "v", REG_DWORD, DwordBytes(1)), ERROR_SUCCESS);

  EXPECT_EQ(ReadText(file), before);
  struct stat st;
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  // Replacing a file by rename needs write permission on its directory, not on the file, so a
  // store that did this unchecked could get past the mode. Unchanged text and an unchanged mode
  // together show that it did not.
  EXPECT_EQ(st.st_mode & 07777, 0444u) << "the file is still the read-only one";
  EXPECT_EQ(Query(key, "v"), (StoredValue{REG_DWORD, DwordBytes(1)})) << "the refused change is not kept either";
  EXPECT_EQ(Query(key, "w"), std::nullopt);
  EXPECT_TRUE(FilesBeside(".tmp").empty());
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(RegeditFile, a_file_that_is_a_symbolic_link_is_written_through_to_its_target) {
  struct Case {
    const char* what;
    std::filesystem::path link;    // what `file` points at, relative to `dir` when relative
    std::filesystem::path target;  // the regular file at the end of the chain
  };
  const std::filesystem::path real = dir / "real";
  std::filesystem::create_directory(real);
  const Case cases[] = {
      {"a relative link", "real/relative.reg", real / "relative.reg"},
      {"an absolute link", real / "absolute.reg", real / "absolute.reg"},
      {"a link to a link", "second.link", real / "chained.reg"},
  };
  // Gives the third case its middle step: the store's path points to second.link, which points to
  // real/chained.reg. The target does not exist yet, which a symbolic link allows.
  std::filesystem::create_symlink("real/chained.reg", dir / "second.link");
  for (const Case& c : cases) {
    // Removes the link itself and leaves the previous target alone. When nothing is there yet,
    // remove only returns false.
    std::filesystem::remove(file);
    WriteText(c.target, "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Linked]\r\n\"old\"=\"kept\"\r\n");
    std::filesystem::create_symlink(c.link, file);
    Reload();
    HKEY key = Create(HKEY_CURRENT_USER, "Linked");
    ASSERT_EQ(Set(key, "new", REG_SZ, StringBytes("through")), ERROR_SUCCESS) << c.what;
    ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);

    ASSERT_TRUE(std::filesystem::is_symlink(file)) << c.what << ": the link stays a link";
    // read_symlink returns the stored path unresolved, so a link that was relative must still be
    // relative, and the chained one must still name the middle link.
    EXPECT_EQ(std::filesystem::read_symlink(file), c.link) << c.what;
    const std::string text = ReadText(c.target);
    EXPECT_NE(text.find("\"new\"=\"through\""), std::string::npos) << c.what << ":\n"
                                                                   << text;
    EXPECT_NE(text.find("\"old\"=\"kept\""), std::string::npos) << c.what << ":\n"
                                                                << text;
    EXPECT_TRUE(FilesBeside(".tmp").empty()) << c.what;
    // FilesBeside looks only in the temporary directory, while a temporary file for the target may
    // be made next to the target, so that directory is searched separately.
    for (const auto& entry : std::filesystem::directory_iterator(real))
      EXPECT_FALSE(entry.path().extension() == ".tmp") << c.what << ": " << entry.path();
  }
}

TEST_F(RegeditFile, a_file_that_starts_with_a_byte_order_mark_is_read_and_written_without_one) {
  // The escape \xBF ends by itself because R is not a hex digit, so the literal need not be split
  // before the header.
  WriteText(file, "\xEF\xBB\xBFREGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Marked]\r\n\"v\"=\"text\"\r\n");
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Marked", 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
  EXPECT_EQ(Query(key, "v"), (StoredValue{REG_SZ, StringBytes("text")}));
  EXPECT_TRUE(FilesBeside(".unreadable").empty());
  ASSERT_EQ(Set(key, "w", REG_DWORD, DwordBytes(3)), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  EXPECT_TRUE(ReadText(file).starts_with("REGEDIT4\r\n")) << ReadText(file);
}

TEST_F(RegeditFile, a_file_cut_short_at_a_line_end_keeps_its_values_and_is_reported_once) {
  HKEY key = Create(HKEY_CURRENT_USER, "Cut");
  for (DWORD n = 0; n < 3; ++n) {
    const std::string name = "v" + std::to_string(n);
    ASSERT_EQ(Set(key, name.c_str(), REG_DWORD, DwordBytes(n)), ERROR_SUCCESS);
  }
  const std::string whole = ReadText(file);
  // Cut after the second value's line end: what a copy or a disk that stopped early leaves.
  const size_t cut = whole.find("\"v1\"");
  ASSERT_NE(cut, std::string::npos);
  // The + 1 keeps the line end of "v1". What remains is well formed as far as it goes, with two of
  // the three values, but lacks the closing comment that the store puts at the end of its files.
  WriteText(file, whole.substr(0, whole.find('\n', cut) + 1));

  testing::internal::CaptureStderr();
  Reload();
  EXPECT_EQ(Query(key, "v0"), (StoredValue{REG_DWORD, DwordBytes(0)}));
  EXPECT_EQ(Query(key, "v1"), (StoredValue{REG_DWORD, DwordBytes(1)}));
  // Missing, not an error: the key opened before the reload still works and shows just what the
  // cut file holds.
  EXPECT_EQ(Query(key, "v2"), std::nullopt);
  const std::string message = testing::internal::GetCapturedStderr();
  EXPECT_NE(message.find(file.string()), std::string::npos) << message;
  EXPECT_EQ(message.find('\n'), message.size() - 1) << "one line, however many calls:\n"
                                                    << message;
  // A file cut at a line end is kept in use, in contrast to the malformed ones, which are moved
  // aside.
  EXPECT_TRUE(FilesBeside(".unreadable").empty());

  // The next write ends the file properly again, and a whole file says nothing.
  ASSERT_EQ(Set(key, "v2", REG_DWORD, DwordBytes(2)), ERROR_SUCCESS);
  // The capture starts after the write, so the silence checked below belongs to the reload and the
  // query alone.
  testing::internal::CaptureStderr();
  Reload();
  EXPECT_EQ(Query(key, "v2"), (StoredValue{REG_DWORD, DwordBytes(2)}));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

TEST_F(RegeditFile, the_store_file_comes_from_the_environment_or_the_config_directory) {
  // The environment is put back as it was, whatever happens below.
  struct SavedVariable {
    const char* name;
    // Empty when the variable was not set, which is a different state from being set to empty
    // text.
    std::optional<std::string> value;
    explicit SavedVariable(const char* n) : name(n) {
      // Copied into a string because the pointer from getenv may stop being valid once the
      // variable is changed.
      if (const char* v = std::getenv(n)) value = v;
    }
    // Runs on every way out of the test, including the return that a failed ASSERT makes. Both
    // objects are built before the first setenv below; built later, they would save the test's own
    // values.
    ~SavedVariable() {
      if (value)
        setenv(name, value->c_str(), 1);
      else
        unsetenv(name);
    }
  } savedStore("HVCTRL32_REGISTRY"), savedConfig("XDG_CONFIG_HOME");
  setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
  unsetenv("HVCTRL32_REGISTRY");
  StandinSetRegistryFile(nullptr);
  EXPECT_EQ(std::string(StandinRegistryFile()), (dir / "hvctrl32" / "registry.reg").string());
  // Neither the hvctrl32 directory nor the file was made by the test; creating the first key has
  // to make both.
  HKEY key = Create(HKEY_CURRENT_USER, "Default place");
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  EXPECT_TRUE(std::filesystem::exists(dir / "hvctrl32" / "registry.reg")) << "the directory is made as needed";

  // XDG_CONFIG_HOME is still set at this point, so the check below also shows that the variable
  // naming the file wins over the config directory.
  setenv("HVCTRL32_REGISTRY", (dir / "named.reg").c_str(), 1);
  StandinSetRegistryFile("");
  EXPECT_EQ(std::string(StandinRegistryFile()), (dir / "named.reg").string());
}

}  // namespace
}  // namespace regtest
