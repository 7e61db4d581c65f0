// wsprintfA: the platform's conversion subset as a table, and its limit of a 1024-byte buffer.
#include "desktop_test.h"

#include <windows.h>

#include <cstring>
#include <string>

namespace {

using FormatTest = hvtest::DesktopTest;

std::string Format(const char* format, ...) {
  char buffer[1100];
  va_list args;
  va_start(args, format);
  int length = wvsprintfA(buffer, format, args);
  va_end(args);
  EXPECT_EQ(length, lstrlenA(buffer)) << format;
  return buffer;
}

TEST_F(FormatTest, ConversionsFlagsWidthAndPrecision) {
  static const WCHAR wide[] = {'w', 'i', 'd', 'e', 0x263A, 0};
  struct {
    std::string actual;
    const char* expected;
  } cases[] = {
      {Format("%d|%i|%u", -42, 7, 4294967295u), "-42|7|4294967295"},
      {Format("%x|%X|%#x|%#X", 0xbeefu, 0xbeefu, 255u, 255u), "beef|BEEF|0xff|0XFF"},
      {Format("%5d|%-5d|%05d|%-05d", 42, 42, 42, 42), "   42|42   |00042|42000"},
      {Format("%05d|%#06x", -42, 26u), "-0042|0x001a"},
      {Format("%-#8x|%#x|%0-4d|%-0-4d", 26u, 0u, 7, 7), "0x1a    |0x0|7000|7000"},
      {Format("%.3d|%.0d|%.d|%8.3d", 5, 0, 0, -5), "005|0|0|    -005"},
      {Format("%hd|%hu|%hx", 70000, 70000, 0x12345u), "70000|70000|12345"},  // h: strings only
      {Format("%ld|%lu|%lX", -1L, 3000000000ul, 0xABCDul), "-1|3000000000|ABCD"},
      {Format("%s|%.2s|%6s|%-6s|", "text", "text", "ab", "ab"), "text|te|    ab|ab    |"},
      {Format("%s", static_cast<const char*>(nullptr)), "(null)"},
      {Format("%c%c|%3c|%-3c|", 'o', 'k', 'x', 'y'), "ok|  x|y  |"},
      {Format("[%c]", 0), "[]"},
      {Format("%S|%ls|%hs", wide, wide, "narrow"), "wide?|wide?|narrow"},
      {Format("%lc%C", 'A', 0x263A), "A?"},
      {Format("100%%|%y|%+d|%*d|%.2y", 5, 6), "100%|y|+d|*d|y"},
      // An unknown conversion after flags or a width is an empty field, then the character.
      {Format("[%5%]|[%05%]|[%-3%]|[%3y]|[%-3y]"), "[     ]|[     ]|[]|[   y]|[y]"},
      {Format("%p", reinterpret_cast<void*>(0x1234)), "00001234"},
      {Format("end%"), "end"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// The buffer is at most 1024 bytes, the terminator included.
TEST_F(FormatTest, OutputStopsAfter1023CharactersAndTheTerminator) {
  std::string long_text(1500, 'a');
  char buffer[1500];
  std::memset(buffer, '#', sizeof buffer);
  int length = wsprintfA(buffer, "<%s>", long_text.c_str());
  EXPECT_EQ(length, 1023);
  EXPECT_EQ(buffer[0], '<');
  EXPECT_EQ(buffer[1022], 'a');
  EXPECT_EQ(buffer[1023], '\0');
  EXPECT_EQ(buffer[1024], '#') << "nothing is written past the 1024 bytes";

  // A field wider than the limit is cut the same way, and so is a text that fits exactly.
  length = wsprintfA(buffer, "%2000d", 1);
  EXPECT_EQ(length, 1023);
  EXPECT_EQ(buffer[1022], ' ');
  EXPECT_EQ(buffer[1023], '\0');
  long_text.resize(1023);
  std::memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(wsprintfA(buffer, "%s", long_text.c_str()), 1023);
  EXPECT_EQ(buffer[1023], '\0');
  EXPECT_EQ(buffer[1024], '#');
}

}  // namespace
