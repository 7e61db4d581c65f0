// lstr* with the platform's null handling and word-sort order, and MulDiv's rounding.
#include "desktop_test.h"

#include <windows.h>

#include <climits>
#include <cstring>

namespace {

using StringsTest = hvtest::DesktopTest;

TEST_F(StringsTest, NullPointersAreHandledNotFollowed) {
  char buffer[8] = "keep";
  EXPECT_EQ(lstrlenA(nullptr), 0);
  EXPECT_EQ(lstrcpyA(nullptr, "x"), nullptr);
  EXPECT_EQ(lstrcpyA(buffer, nullptr), nullptr);
  EXPECT_EQ(lstrcatA(buffer, nullptr), nullptr);
  EXPECT_EQ(lstrcpynA(nullptr, "x", 4), nullptr);
  EXPECT_STREQ(buffer, "keep");
  EXPECT_EQ(lstrcmpA(nullptr, nullptr), 0);
  EXPECT_LT(lstrcmpA(nullptr, ""), 0);
  EXPECT_GT(lstrcmpiA("", nullptr), 0);
}

TEST_F(StringsTest, CopyCountIncludesTheTerminator) {
  char buffer[8];
  std::memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(lstrcpynA(buffer, "abcdef", 4), buffer);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(buffer[4], '#');
  EXPECT_EQ(lstrcpynA(buffer, "abcdef", 1), buffer);
  EXPECT_STREQ(buffer, "");
  buffer[0] = 'z';
  EXPECT_EQ(lstrcpynA(buffer, "abcdef", 0), buffer);
  EXPECT_EQ(buffer[0], 'z') << "a count of zero writes nothing";
  EXPECT_STREQ(lstrcpynA(buffer, "ab", 8), "ab");
  EXPECT_STREQ(lstrcatA(lstrcpyA(buffer, "ab"), "cd"), "abcd");
  EXPECT_EQ(lstrlenA(buffer), 4);
}

TEST_F(StringsTest, ComparisonFollowsWordSortNotByteOrder) {
  struct {
    const char *a, *b;
    int cmp, cmpi;
  } cases[] = {
      {"abc", "abc", 0, 0}, {"abc", "ABC", -1, 0}, {"a", "B", -1, -1}, {"Z", "a", 1, 1}, {"abc", "abd", -1, -1}, {"ab", "abc", -1, -1}, {"9", "a", -1, -1}, {"_", "0", -1, -1}, {"coop", "co-op", -1, -1}, {"co-op", "cop", -1, -1}, {"HVtipclass", "hvTIPCLASS", 1, 0}, {"\xC9t\xE9", "\xE9T\xC9", 1, 0},  // accented capitals of the ANSI code page
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lstrcmpA(c.a, c.b), c.cmp) << c.a << " vs " << c.b;
    EXPECT_EQ(lstrcmpA(c.b, c.a), -c.cmp) << c.b << " vs " << c.a;
    EXPECT_EQ(lstrcmpiA(c.a, c.b), c.cmpi) << c.a << " vs " << c.b << " ignoring case";
  }
}

TEST_F(StringsTest, MulDivRoundsHalvesAwayFromZeroAndFlagsOverflow) {
  struct {
    int number, numerator, denominator, expected;
  } cases[] = {
      {10, 90, 72, 13},
      {-10, 90, 72, -13},
      {3, 1, 2, 2},
      {-3, 1, 2, -2},
      {1, 1, 3, 0},
      {2, 1, 3, 1},
      {5, 5, -2, -13},
      {-5, -5, 2, 13},
      {7, 0, 5, 0},
      {1, 1, 0, -1},
      {INT_MAX, 2, 2, INT_MAX},
      {INT_MAX, 2, 1, -1},
      {INT_MIN, 1, 1, INT_MIN},
      {INT_MIN, -1, 1, -1},
      {65536, 65536, 65536, 65536},
      {-8, 90, 72, -10},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
        << "MulDiv(" << c.number << ", " << c.numerator << ", " << c.denominator << ")";
}

}  // namespace
