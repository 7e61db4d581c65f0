// libFuzzer target: the wildcard comparisons against their recursive definition. The input is
// a pattern, a zero byte and a text. Inputs small enough for the exponential definition are
// compared with it; all others are still run, for the sanitizers.
#include <hvctrl32.h>

#include "wild_reference.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  size_t zero = input.find('\0');
  std::string pattern = input.substr(0, zero);
  std::string text = zero == std::string::npos ? std::string() : input.substr(zero + 1);
  text = text.substr(0, text.find('\0'));

  int exact = strcmpwild(pattern.c_str(), text.c_str());
  int folded = strcmpiwild(pattern.c_str(), text.c_str());
  if (exact < -1 || exact > 1 || folded < -1 || folded > 1) std::abort();

  int starRuns = 0;
  for (size_t i = 0; i < pattern.size(); i++)
    starRuns += pattern[i] == '*' && (i == 0 || pattern[i - 1] != '*');
  if (starRuns > 4 || text.size() > 48) return 0;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(pattern.c_str());
  const unsigned char* t = reinterpret_cast<const unsigned char*>(text.c_str());
  if (exact != hvtest::ReferenceWildCompare(p, t, false) ||
      folded != hvtest::ReferenceWildCompare(p, t, true)) {
    std::fprintf(stderr, "pattern \"%s\" text \"%s\": %d/%d, defined %d/%d\n", pattern.c_str(),
                 text.c_str(), exact, folded, hvtest::ReferenceWildCompare(p, t, false),
                 hvtest::ReferenceWildCompare(p, t, true));
    std::abort();
  }
  return 0;
}
