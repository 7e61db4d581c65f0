// DrawTextA's layout with a font whose advances are easy to add up: every character 5 pixels,
// the space 3, 'W' 9.
#include "text/draw_text_layout.h"

#include "../../../tests/support/desktop_test.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

using standin::text::LaidLine;
using standin::text::LayOutText;
using standin::text::TextLayoutInput;

int Advance(unsigned char ch) { return ch == ' ' ? 3 : ch == 'W' ? 9
                                                                 : 5; }

std::vector<LaidLine> Lay(const char* text, UINT format, int maxWidth = 1000) {
  TextLayoutInput input;
  input.text = text;
  input.length = static_cast<int>(std::strlen(text));
  input.format = format;
  input.maxWidth = maxWidth;
  input.averageWidth = 4;
  input.advance = Advance;
  return LayOutText(input);
}

std::vector<std::string> Texts(const std::vector<LaidLine>& lines) {
  std::vector<std::string> texts;
  for (const LaidLine& line : lines) texts.push_back(line.chars);
  return texts;
}

std::string Underlines(const LaidLine& line) {
  std::string marks;
  for (bool u : line.underlined) marks += u ? '^' : ' ';
  return marks;
}

class DrawTextLayoutTest : public hvtest::DesktopTest {};

TEST_F(DrawTextLayoutTest, prefixes_underline_the_next_character) {
  auto lines = Lay("&File &&Save E&xit&", DT_SINGLELINE);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].chars, "File &Save Exit");
  EXPECT_EQ(Underlines(lines[0]), "^           ^  ");
  EXPECT_EQ(Lay("&File", DT_SINGLELINE | DT_NOPREFIX)[0].chars, "&File");
  auto hidden = Lay("&File", DT_SINGLELINE | DT_HIDEPREFIX);
  EXPECT_EQ(hidden[0].chars, "File");
  EXPECT_EQ(Underlines(hidden[0]), "    ");
}

TEST_F(DrawTextLayoutTest, lines_end_at_line_breaks_unless_single_line) {
  EXPECT_EQ(Texts(Lay("one\r\ntwo\nthree\r\rfour", 0)),
            (std::vector<std::string>{"one", "two", "three", "", "four"}));
  EXPECT_EQ(Texts(Lay("one\n\rtwo\n\nthree", 0)), (std::vector<std::string>{"one", "two", "", "three"}));
  // A line end at the very end starts no further line.
  EXPECT_EQ(Texts(Lay("one\r\ntwo\r\n", 0)), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(Texts(Lay("\n", 0)), (std::vector<std::string>{""}));
  EXPECT_EQ(Lay("one\ntwo", DT_SINGLELINE).size(), 1u);
  // On a single line every CR and LF is drawn as a space, with its own advance.
  auto single = Lay("a\r\nb", DT_SINGLELINE);
  ASSERT_EQ(single.size(), 1u);
  EXPECT_EQ(single[0].chars, "a  b");
  EXPECT_EQ(single[0].width, 5 + 5 + 5 + 5);
}

// Characters go on a line while they fit. The first that does not ends the line before the
// last word on it that follows a blank, the blanks before that word kept (one fewer when
// centred); a space with no such word before it ends the line and is dropped; anything else
// is part of a word wider than the rectangle, which is not split and runs on to the next
// space. (Every character 5 wide, the space 3, 'W' 9.)
TEST_F(DrawTextLayoutTest, word_break_ends_lines_before_the_word_that_passes_the_edge) {
  struct Case {
    const char* text;
    UINT format;
    int width;
    std::vector<std::string> lines;
  } cases[] = {
      {"aa bb cc", DT_WORDBREAK, 36, {"aa bb cc"}},
      // "aa bb" fits in 23, the space after it does not: the line ends before "bb".
      {"aa bb cc", DT_WORDBREAK, 23, {"aa ", "bb cc"}},
      {"aa bb cc", DT_WORDBREAK, 22, {"aa ", "bb ", "cc"}},
      {"aa bb cc", DT_WORDBREAK | DT_CENTER, 22, {"aa", "bb", "cc"}},
      {"aa bb cc", DT_WORDBREAK | DT_RIGHT, 22, {"aa", "bb", "cc"}},
      // A space that does not fit after the line's only word goes; the next one stays.
      {"aa   bb", DT_WORDBREAK, 12, {"aa", "  ", "bb"}},
      {"aa   bb", DT_WORDBREAK, 16, {"aa  ", "bb"}},
      {"WWWW a", DT_WORDBREAK, 20, {"WWWW", "a"}},
      {"a WWWW b", DT_WORDBREAK, 20, {"a ", "WWWW", "b"}},
      {"aa bb\ncc", DT_WORDBREAK, 12, {"aa", "bb", "cc"}},
      // A word wider than the rectangle just before a line end leaves an empty line.
      {"WWWW\na", DT_WORDBREAK, 20, {"WWWW", "", "a"}},
      {"aa\na", DT_WORDBREAK, 20, {"aa", "a"}},
      // A tab is a blank a word may follow, but not one that ends a word too long.
      {"aa\tbb", DT_WORDBREAK, 16, {"aa\t", "bb"}},
      {"aa\tbb c", DT_WORDBREAK, 8, {"aa\tbb", "c"}},
      {"aa bb cc", DT_WORDBREAK | DT_SINGLELINE, 12, {"aa bb cc"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Texts(Lay(c.text, c.format, c.width)), c.lines) << c.text << " in " << c.width;
  auto lines = Lay("aa bb", DT_WORDBREAK, 12);
  EXPECT_EQ(lines[0].width, 10);
  EXPECT_EQ(lines[1].width, 10);
  EXPECT_EQ(Lay("aa bb cc", DT_WORDBREAK, 22)[0].width, 13);  // the kept space counts
}

TEST_F(DrawTextLayoutTest, tabs_expand_to_stops_of_eight_average_widths) {
  auto lines = Lay("a\tb", DT_EXPANDTABS);
  ASSERT_EQ(lines[0].advances.size(), 3u);
  EXPECT_EQ(lines[0].advances[1], 32 - 5);  // from x 5 to the stop at 8 * 4
  EXPECT_EQ(lines[0].width, 37);
  // DT_TABSTOP puts the number of average widths per stop in bits 8 to 15.
  EXPECT_EQ(Lay("a\tb", DT_EXPANDTABS | DT_TABSTOP | (2 << 8))[0].advances[1], 8 - 5);
  EXPECT_EQ(Lay("a\tb", 0)[0].advances[1], 5);  // not expanded: an ordinary character
  // Eight per stop sets the DT_NOPREFIX bit, which then is no flag: the '&' still marks.
  auto eight = Lay("&a\tb", DT_EXPANDTABS | DT_TABSTOP | (8 << 8));
  EXPECT_EQ(eight[0].chars, "a b");
  EXPECT_EQ(Underlines(eight[0]), "^  ");
  EXPECT_EQ(eight[0].advances[1], 32 - 5);
}

TEST_F(DrawTextLayoutTest, end_ellipsis_keeps_what_fits) {
  auto lines = Lay("abcdefgh", DT_SINGLELINE | DT_END_ELLIPSIS, 30);
  EXPECT_EQ(lines[0].chars, "abc...");  // 15 for the letters and 15 for three dots
  EXPECT_EQ(lines[0].width, 30);
  EXPECT_EQ(Lay("abcdefgh", DT_SINGLELINE | DT_END_ELLIPSIS, 29)[0].chars, "ab...");
  EXPECT_EQ(Lay("abcde", DT_SINGLELINE | DT_END_ELLIPSIS, 25)[0].chars, "abcde");
  // A tab length of 128 sets the DT_END_ELLIPSIS bit, which DT_TABSTOP makes no flag.
  EXPECT_EQ(Lay("abcdefgh", DT_SINGLELINE | DT_TABSTOP | (0x80 << 8), 30)[0].chars, "abcdefgh");
}

}  // namespace

namespace {

// One layout's storage laid out again and again, each text longer or shorter, with more lines
// or fewer, prefixes and ellipses, gives the lines a fresh layout does.
TEST_F(DrawTextLayoutTest, a_kept_layout_laid_out_again_gives_what_a_fresh_one_does) {
  struct Case {
    const char* text;
    UINT format;
    int maxWidth;
  };
  const Case cases[] = {
      {"one two three four five six", DT_WORDBREAK, 20},
      {"&a", 0, 1000},
      {"first\r\nsecond\nthird\r\rfifth", 0, 1000},
      {"a &&b &c\td", DT_EXPANDTABS | DT_WORDBREAK, 12},
      {"WWWWWWWWWW", DT_END_ELLIPSIS | DT_SINGLELINE, 30},
      {"", 0, 1000},
      {"x\ny", DT_WORDBREAK, 1},
  };
  standin::text::TextLayout kept;
  for (int round = 0; round < 2; ++round)
    for (const Case& c : cases) {
      TextLayoutInput input;
      input.text = c.text;
      input.length = static_cast<int>(std::strlen(c.text));
      input.format = c.format;
      input.maxWidth = c.maxWidth;
      input.averageWidth = 4;
      input.advance = Advance;
      LayOutText(input, kept);
      const std::vector<LaidLine> fresh = Lay(c.text, c.format, c.maxWidth);
      ASSERT_EQ(fresh.size(), kept.size()) << c.text;
      for (size_t i = 0; i < fresh.size(); ++i) {
        const LaidLine& line = kept.lines()[i];
        EXPECT_EQ(fresh[i].chars, line.chars) << c.text;
        EXPECT_EQ(fresh[i].advances, line.advances) << c.text;
        EXPECT_EQ(fresh[i].underlined, line.underlined) << c.text;
        EXPECT_EQ(fresh[i].width, line.width) << c.text;
      }
    }
}

}  // namespace
