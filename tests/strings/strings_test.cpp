// The string utilities as a host calls them: trim and GetToken on the texts a settings dialog
// sees, and the wildcard comparisons checked against the plain recursive definition.
#include <hvctrl32.h>

#include "desktop_test.h"
#include "wild_reference.h"

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

class StringsTest : public hvtest::DesktopTest {};

// --- trim ------------------------------------------------------------------------------------

TEST_F(StringsTest, trim_collapses_runs_and_strips_both_ends) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"  a\t  b\n", "a b"},
      {" \t \t ", ""},
      {"", ""},
      {"a", "a"},
      {"\va\fb\rc\n\nd", "a b c d"},
      {"word  ", "word"},
      {"x \t\r\n y", "x y"},
      // Codes above 127 are never white space.
      {"\xA0"
       "a\xA0",
       "\xA0"
       "a\xA0"},
      {"a\x1F"
       "b",
       "a\x1F"
       "b"},
  };
  for (const Case& c : cases) {
    char buffer[64];
    std::strcpy(buffer, c.in);
    EXPECT_EQ(trim(buffer), buffer) << c.in;
    EXPECT_STREQ(buffer, c.out) << "input: \"" << c.in << '"';
  }
  EXPECT_EQ(trim(nullptr), nullptr);
}

// --- GetToken --------------------------------------------------------------------------------

TEST_F(StringsTest, GetToken_fields_of_a_separated_list) {
  struct Case {
    const char* source;
    int n;
    int sep;
    int result;
    const char* field;
  } cases[] = {
      {"a,b,,d", 0, ',', 1, "a"},
      {"a,b,,d", 1, ',', 1, "b"},
      {"a,b,,d", 2, ',', 0, ""},
      {"a,b,,d", 3, ',', 1, "d"},
      {"a,b,,d", 4, ',', 0, ""},
      {"a,b,", 2, ',', 0, ""},
      {"a,b,", 1, ',', 1, "b"},
      {"first;second", -3, ';', 1, "first"},
      {"", 0, ',', 0, ""},
      {"", 2, ',', 0, ""},
      {",lead", 0, ',', 0, ""},
      {",lead", 1, ',', 1, "lead"},
      {" a , b ", 1, ',', 1, " b "},      // fields keep their spaces
      {"x|y", 1, 0x7C | 0x1200, 1, "y"},  // only the low byte of the separator counts
      {"p\xE9q", 1, 0xE9, 1, "q"},        // separators above 127
      {"whole", 0, 0, 1, "whole"},        // no character equals a zero separator
      {"whole", 1, 0, 0, ""},
  };
  for (const Case& c : cases) {
    char dest[32];
    std::memset(dest, 'X', sizeof dest);
    EXPECT_EQ(GetToken(c.source, dest, c.n, c.sep), c.result) << c.source << " #" << c.n;
    EXPECT_STREQ(dest, c.field) << c.source << " #" << c.n;
  }
}

// --- wildcard comparisons --------------------------------------------------------------------

int Reference(const std::string& p, const std::string& t, bool fold) {
  return hvtest::ReferenceWildCompare((const unsigned char*)p.c_str(), (const unsigned char*)t.c_str(), fold);
}

TEST_F(StringsTest, wildcard_described_cases) {
  struct Case {
    const char* pattern;
    const char* text;
    int exact;
    int folded;
  } cases[] = {
      {"*", "", 0, 0},
      {"*", "anything at all", 0, 0},
      {"**", "", 0, 0},
      {"", "", 0, 0},
      {"a*c", "abc", 0, 0},
      {"a*c", "ac", 0, 0},
      {"a*c", "abxc", 0, 0},
      {"a*c", "abd", 1, 1},  // last try: "c" against the end of the text
      {"a?c", "abc", 0, 0},
      {"a?c", "ac", 1, 1},  // `?` meets the character c: it is still a `?`
      {"ab?", "ab", 1, 1},  // `?` at the end of the text counts as greater
      {"abc", "abd", -1, -1},
      {"abd", "abc", 1, 1},
      {"ab", "abc", -1, -1},
      {"abc", "ab", 1, 1},
      {"", "a", -1, -1},
      {"a", "", 1, 1},
      {"HELLO*", "hello world", -1, 0},
      {"hello*", "HELLO WORLD", 1, 0},
      {"*a*b*", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", 1, 1},
      {"*\x80", "xyz", -1, -1},  // the character after the stars is below zero
      {"x*\x80", "xyz", -1, -1},
      {"\x80", "a", -1, -1},  // codes above 127 order below the others
      {"a", "\xFF", 1, 1},
      {"\xC4*", "\xE4", -1, -1},  // no folding above 127
      {"*?", "", 1, 1},
      {"?*", "", 1, 1},
      {"Z*", "z", -1, 0},
      {"[a]", "a", -1, -1},  // brackets are ordinary characters
  };
  for (const Case& c : cases) {
    EXPECT_EQ(strcmpwild(c.pattern, c.text), c.exact) << c.pattern << " / " << c.text;
    EXPECT_EQ(strcmpiwild(c.pattern, c.text), c.folded) << c.pattern << " / " << c.text;
    // The table itself must agree with the definition.
    EXPECT_EQ(Reference(c.pattern, c.text, false), c.exact) << c.pattern << " / " << c.text;
    EXPECT_EQ(Reference(c.pattern, c.text, true), c.folded) << c.pattern << " / " << c.text;
  }
}

// Many small patterns and texts over an alphabet that makes stars, question marks, case and
// the sign of codes above 127 all matter; the results must be those of the definition.
TEST_F(StringsTest, wildcard_equals_recursive_definition_on_generated_inputs) {
  const char patternChars[] = {'a', 'b', 'A', 'B', '*', '*', '?', '\x80', '\xFF', '0'};
  const char textChars[] = {'a', 'b', 'A', 'B', '*', '?', '\x80', '\xFF', '0'};
  std::mt19937 rng(20261222);
  int mismatches = 0;
  int matches = 0;
  for (int i = 0; i < 300000 && mismatches < 10; i++) {
    std::string p, t;
    int plen = (int)(rng() % 9), tlen = (int)(rng() % 11);
    for (int k = 0; k < plen; k++)
      p += patternChars[rng() % sizeof patternChars];
    for (int k = 0; k < tlen; k++)
      t += textChars[rng() % sizeof textChars];
    // Half of the texts are made from the pattern so that matches are common too.
    if (rng() % 2) {
      t.clear();
      for (char c : p) {
        if (c == '*')
          for (int k = (int)(rng() % 3); k > 0; k--)
            t += textChars[rng() % sizeof textChars];
        else if (c == '?')
          t += textChars[rng() % sizeof textChars];
        else
          t += (rng() % 4 == 0 && c >= 'A' && c <= 'Z') ? (char)(c + 32) : c;
      }
      if (rng() % 4 == 0 && !t.empty())
        t[rng() % t.size()] = textChars[rng() % sizeof textChars];
    }
    for (bool fold : {false, true}) {
      int expected = Reference(p, t, fold);
      int actual = fold ? strcmpiwild(p.c_str(), t.c_str()) : strcmpwild(p.c_str(), t.c_str());
      matches += expected == 0;
      if (actual != expected) {
        mismatches++;
        ADD_FAILURE() << (fold ? "strcmpiwild" : "strcmpwild") << "(\"" << p << "\", \"" << t
                      << "\") = " << actual << ", defined as " << expected;
      }
    }
  }
  // The generator must exercise both outcomes, or the comparison above proves little.
  EXPECT_GT(matches, 100000);
}

// Inputs on which the recursive definition needs a stack level per star or time exponential in
// the stars; the results follow from the definition all the same.
TEST_F(StringsTest, wildcard_pathological_patterns) {
  std::string as(10000, 'a');
  EXPECT_EQ(strcmpwild("*a*a*a*a*a*a*a*a*b", as.c_str()), 1);
  EXPECT_EQ(strcmpiwild("*A*A*A*A*A*A*A*A*B", as.c_str()), 1);
  // The sign comes from the character after the first run of stars, not from the last one.
  EXPECT_EQ(strcmpwild("*a*a*a*a*a*a*a*a*\x90", as.c_str()), 1);
  EXPECT_EQ(strcmpwild("*\x90*a*a*a*a*a*a*a*a", as.c_str()), -1);
  EXPECT_EQ(strcmpwild("*a*a*a*a*a*a*a*a*a", as.c_str()), 0);

  std::string groups;
  for (int i = 0; i < 100000; i++)
    groups += "*a";
  std::string text(100000, 'a');
  EXPECT_EQ(strcmpwild(groups.c_str(), text.c_str()), 0);
  EXPECT_EQ(strcmpwild(groups.c_str(), text.c_str() + 1), 1);
  EXPECT_EQ(strcmpwild((groups + "b").c_str(), text.c_str()), 1);
  text[50000] = 'b';
  EXPECT_EQ(strcmpiwild(groups.c_str(), text.c_str()), 1);

  std::string stars(100000, '*');
  EXPECT_EQ(strcmpwild(stars.c_str(), ""), 0);
  EXPECT_EQ(strcmpwild((stars + "?").c_str(), ""), 1);
}

}  // namespace
