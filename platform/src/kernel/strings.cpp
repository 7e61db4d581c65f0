// The lstr* string calls and MulDiv. The lstr* calls accept null pointers the way Windows does:
// a length of 0, a copy that fails with NULL, a null string ordered before any other.
#include <windows.h>

#include <cstdint>
#include <cstring>

namespace {

// The weights of the default word sort, simplified: symbols before digits before letters,
// letters alphabetically whatever their case; case is a lesser difference (lower case first),
// and hyphen and apostrophe only break ties between strings otherwise equal.
struct SortWeight {
  int primary;
  int caseWeight;
};

bool IsTieBreaker(unsigned char c) { return c == '-' || c == '\''; }

// Lower case in the ANSI code page (1252): ASCII, the accented capitals, and the four capitals
// of the 0x80 row.
unsigned char LowerAnsi(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
    return static_cast<unsigned char>(c + 32);
  if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<unsigned char>(c + 16);
  if (c == 0x9F) return 0xFF;
  return c;
}

SortWeight Weigh(unsigned char c) {
  unsigned char lower = LowerAnsi(c);
  int caseWeight = lower != c;
  if (lower >= 'a' && lower <= 'z') return {0x300 + (lower - 'a'), caseWeight};
  if (c >= '0' && c <= '9') return {0x200 + (c - '0'), 0};
  if (c >= 0x80) return {0x400 + lower, caseWeight};
  return {0x100 + c, 0};
}

int Sign(int v) { return (v > 0) - (v < 0); }

int CompareWords(const char* a, const char* b, bool ignoreCase) {
  // First level: the primary weights, hyphen and apostrophe skipped.
  const unsigned char* p = reinterpret_cast<const unsigned char*>(a);
  const unsigned char* q = reinterpret_cast<const unsigned char*>(b);
  int caseDifference = 0;
  for (;;) {
    while (*p && IsTieBreaker(*p)) ++p;
    while (*q && IsTieBreaker(*q)) ++q;
    if (!*p || !*q) break;
    SortWeight wp = Weigh(*p), wq = Weigh(*q);
    if (wp.primary != wq.primary) return Sign(wp.primary - wq.primary);
    if (!caseDifference) caseDifference = wp.caseWeight - wq.caseWeight;
    ++p;
    ++q;
  }
  if (*p || *q) return *p ? 1 : -1;
  if (!ignoreCase && caseDifference) return Sign(caseDifference);
  // Last level: what is left are hyphens and apostrophes, so that "co-op" and "coop" differ.
  auto fold = [ignoreCase](unsigned char c) { return ignoreCase ? LowerAnsi(c) : c; };
  p = reinterpret_cast<const unsigned char*>(a);
  q = reinterpret_cast<const unsigned char*>(b);
  while (*p && fold(*p) == fold(*q)) ++p, ++q;
  // The string with the extra mark where the other goes on sorts after it.
  if (IsTieBreaker(*p) != IsTieBreaker(*q)) return IsTieBreaker(*p) ? 1 : -1;
  return Sign(fold(*p) - fold(*q));
}

int CompareWithNulls(LPCSTR a, LPCSTR b, bool ignoreCase) {
  if (!a || !b) return a ? 1 : b ? -1 : 0;
  return CompareWords(a, b, ignoreCase);
}

}  // namespace

extern "C" {

int WINAPI lstrlenA(LPCSTR lpString) {
  return lpString ? static_cast<int>(std::strlen(lpString)) : 0;
}

LPSTR WINAPI lstrcpyA(LPSTR lpString1, LPCSTR lpString2) {
  if (!lpString1 || !lpString2) return nullptr;
  return std::strcpy(lpString1, lpString2);
}

LPSTR WINAPI lstrcpynA(LPSTR lpString1, LPCSTR lpString2, int iMaxLength) {
  if (!lpString1 || !lpString2) return nullptr;
  // The count includes the terminating zero, which is always written when there is room.
  if (iMaxLength <= 0) return lpString1;
  int i = 0;
  for (; i < iMaxLength - 1 && lpString2[i]; ++i) lpString1[i] = lpString2[i];
  lpString1[i] = '\0';
  return lpString1;
}

LPSTR WINAPI lstrcatA(LPSTR lpString1, LPCSTR lpString2) {
  if (!lpString1 || !lpString2) return nullptr;
  return std::strcat(lpString1, lpString2);
}

int WINAPI lstrcmpA(LPCSTR lpString1, LPCSTR lpString2) {
  return CompareWithNulls(lpString1, lpString2, false);
}

int WINAPI lstrcmpiA(LPCSTR lpString1, LPCSTR lpString2) {
  return CompareWithNulls(lpString1, lpString2, true);
}

int WINAPI MulDiv(int nNumber, int nNumerator, int nDenominator) {
  if (nDenominator == 0) return -1;
  std::int64_t product = static_cast<std::int64_t>(nNumber) * nNumerator;
  bool negative = (product < 0) != (nDenominator < 0);
  std::uint64_t magnitude =
      product < 0 ? 0 - static_cast<std::uint64_t>(product) : static_cast<std::uint64_t>(product);
  std::uint64_t divisor =
      nDenominator < 0 ? 0 - static_cast<std::uint64_t>(static_cast<std::int64_t>(nDenominator))
                       : static_cast<std::uint64_t>(nDenominator);
  // Rounded to the nearest integer, halves away from zero.
  std::uint64_t quotient = (magnitude + divisor / 2) / divisor;
  if (negative) {
    if (quotient > std::uint64_t{1} << 31) return -1;
    return static_cast<int>(-static_cast<std::int64_t>(quotient));
  }
  if (quotient > 0x7FFFFFFFu) return -1;
  return static_cast<int>(quotient);
}

}  // extern "C"
