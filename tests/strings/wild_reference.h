// The wildcard comparison exactly as it is defined, for checking the library's version: a
// recursion with one level per run of stars that tries every split of the text. Exponential in
// the stars and deep in the stack, so only for small inputs. Shared by the tests and the fuzzer.
#pragma once

namespace hvtest {

inline int ReferenceWildCompare(const unsigned char* p, const unsigned char* t, bool fold) {
  auto f = [fold](unsigned char c) -> signed char {
    if (fold && c >= 'A' && c <= 'Z')
      c = (unsigned char)(c + 32);
    return (signed char)c;
  };
  for (;;) {
    if (*p == 0 && *t == 0)
      return 0;
    if (*p == '*') {
      while (*p == '*')
        p++;
      if (*p == 0)
        return 0;
      int r = 0;
      for (const unsigned char* s = t;; s++) {
        r = ReferenceWildCompare(p, s, fold);
        if (r == 0 || *s == 0)
          return r;
      }
    }
    if (*p == '?') {
      if (*t == 0)
        return 1;
    } else {
      signed char a = f(*p), b = f(*t);
      if (a > b)
        return 1;
      if (a < b)
        return -1;
    }
    p++;
    t++;
  }
}

}  // namespace hvtest
