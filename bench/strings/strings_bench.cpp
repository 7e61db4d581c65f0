// The wildcard comparisons next to the C library's fnmatch on the same inputs: ordinary file
// and setting names, and the patterns that make a backtracking matcher slow (many stars, a
// long segment after a star, a hundred thousand star groups). Both must agree on match or no
// match for every case, or the comparison means nothing; the case is then marked as an error.
// fnmatch runs without escapes, as these comparisons have none; patterns avoid `[`, which
// it treats as a set.
#include <hvctrl32.h>

#include <benchmark/benchmark.h>
#include <fnmatch.h>

#include <string>
#include <vector>

namespace {

struct WildCase {
  std::string name;
  std::string pattern;
  std::string text;
  bool ignoreCase;
};

std::string Repeat(const std::string& piece, int times) {
  std::string s;
  s.reserve(piece.size() * times);
  for (int i = 0; i < times; i++) s += piece;
  return s;
}

std::vector<WildCase> Cases() {
  std::string as(10000, 'a');
  std::string groups = Repeat("*a", 100000);
  std::string longText(100000, 'a');
  std::string brokenText = longText;
  brokenText[50000] = 'b';
  return {
      {"ordinary/extension_match", "*.txt", "quarterly report.txt", false},
      {"ordinary/extension_miss", "*.txt", "quarterly report.doc", false},
      {"ordinary/literal_match", "Software\\Example\\Settings", "Software\\Example\\Settings",
       false},
      {"ordinary/question_marks", "report_2026_??.csv", "report_2026_12.csv", false},
      {"ordinary/two_stars", "a?c*def*", "abcxxxxxxxdefyyyyyyy", false},
      {"ordinary/prefix_miss", "config*", "settings.ini", false},
      {"ordinary/ignore_case", "HELLO*", "hello world", true},
      {"ordinary/ignore_case_miss", "*WORLD?", "hello world", true},
      {"pathological/eight_stars_no_b", "*a*a*a*a*a*a*a*a*b", as, false},
      {"pathological/eight_stars_no_b_icase", "*A*A*A*A*A*A*A*A*B", as, true},
      {"pathological/long_segment", "*" + std::string(24, 'a') + "b", as, false},
      {"pathological/long_inner_segment", "*" + std::string(24, 'a') + "b*", as, false},
      {"pathological/star_groups_match", groups, longText, false},
      {"pathological/star_groups_miss", groups, brokenText, false},
      {"pathological/question_stars", Repeat("*?", 50) + "b", as, false},
  };
}

void BenchWild(benchmark::State& state, const WildCase& c) {
  const char* p = c.pattern.c_str();
  const char* t = c.text.c_str();
  int expected = fnmatch(p, t, FNM_NOESCAPE | (c.ignoreCase ? FNM_CASEFOLD : 0)) == 0;
  int actual = (c.ignoreCase ? strcmpiwild(p, t) : strcmpwild(p, t)) == 0;
  if (actual != expected) {
    state.SkipWithError("strcmpwild and fnmatch disagree on this input");
    return;
  }
  for (auto _ : state) {
    int r = c.ignoreCase ? strcmpiwild(p, t) : strcmpwild(p, t);
    benchmark::DoNotOptimize(r);
  }
  state.SetLabel(actual ? "match" : "no match");
}

void BenchFnmatch(benchmark::State& state, const WildCase& c) {
  const char* p = c.pattern.c_str();
  const char* t = c.text.c_str();
  const int flags = FNM_NOESCAPE | (c.ignoreCase ? FNM_CASEFOLD : 0);
  for (auto _ : state) {
    int r = fnmatch(p, t, flags);
    benchmark::DoNotOptimize(r);
  }
}

const int registered = [] {
  static const std::vector<WildCase> cases = Cases();
  for (const WildCase& c : cases) {
    benchmark::RegisterBenchmark(("wild/" + c.name).c_str(), BenchWild, c);
    benchmark::RegisterBenchmark(("fnmatch/" + c.name).c_str(), BenchFnmatch, c);
  }
  return 0;
}();

}  // namespace
