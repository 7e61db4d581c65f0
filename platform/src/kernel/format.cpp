// wsprintfA and wvsprintfA: the platform's own small formatter. It knows %c %s %d %i %u %x %X
// (with the l and w size prefixes, and h for narrow characters and strings; wide ones through
// C and S), %p, the flags - # 0, a width and a precision, and no floating point. The buffer
// is at most 1024 bytes: the output stops after 1023 characters, and the terminating zero
// follows them.
#include <windows.h>

#include <cstdarg>
#include <cstdint>

namespace {

constexpr int kMaxOutput = 1023;

class Output {
 public:
  explicit Output(char* buffer) : buffer_(buffer) {}
  void Put(char c) {
    if (length_ < kMaxOutput) buffer_[length_++] = c;
  }
  void Repeat(char c, int count) {
    for (int i = 0; i < count; ++i) Put(c);
  }
  bool Full() const { return length_ >= kMaxOutput; }
  int Finish() {
    buffer_[length_] = '\0';
    return length_;
  }

 private:
  char* buffer_;
  int length_ = 0;
};

struct Conversion {
  bool left = false;
  bool alternate = false;
  bool zero = false;
  int width = 0;
  int precision = -1;  // -1: none given
  enum { Default, Short, Long } size = Default;
  bool Given() const { return left || alternate || zero || width > 0 || precision >= 0; }
};

// A wide character as the ANSI code page shows it: Latin-1 maps to itself, the rest is '?'.
char Narrow(unsigned int wc) { return wc < 0x100 ? static_cast<char>(wc) : '?'; }

// Pads `body` (with `prefix` in front of any zero padding) to the field width. With '-' the
// padding goes to the right, with '0' it is zeros, on either side.
void EmitField(Output& out, const Conversion& conversion, const char* prefix, int prefixLength,
               const char* body, int bodyLength) {
  int padding = conversion.width - prefixLength - bodyLength;
  char pad = conversion.zero ? '0' : ' ';
  if (!conversion.left && !conversion.zero) out.Repeat(' ', padding);
  for (int i = 0; i < prefixLength; ++i) out.Put(prefix[i]);
  if (!conversion.left && conversion.zero) out.Repeat('0', padding);
  for (int i = 0; i < bodyLength; ++i) out.Put(body[i]);
  if (conversion.left) out.Repeat(pad, padding);
}

void EmitNumber(Output& out, const Conversion& conversion, std::uint32_t magnitude, bool negative,
                unsigned base, bool upper) {
  char digits[40];
  int length = 0;
  const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  do {
    digits[length++] = set[magnitude % base];
    magnitude /= base;
  } while (magnitude);
  // A precision of 0, or none, still shows one digit.
  int precision = conversion.precision <= 0   ? 1
                  : conversion.precision > 32 ? 32
                                              : conversion.precision;
  while (length < precision) digits[length++] = '0';
  char body[40];
  for (int i = 0; i < length; ++i) body[i] = digits[length - 1 - i];
  char prefix[2];
  int prefixLength = 0;
  if (negative) prefix[prefixLength++] = '-';
  if (conversion.alternate && base == 16) {
    prefix[prefixLength++] = '0';
    prefix[prefixLength++] = upper ? 'X' : 'x';
  }
  EmitField(out, conversion, prefix, prefixLength, body, length);
}

void EmitString(Output& out, const Conversion& conversion, const char* narrow, const WCHAR* wide) {
  static const char kNull[] = "(null)";
  if (!narrow && !wide) narrow = kNull;
  int length = 0;
  int limit = conversion.precision >= 0 ? conversion.precision : 0x7FFFFFFF;
  if (narrow)
    while (length < limit && narrow[length]) ++length;
  else
    while (length < limit && wide[length]) ++length;
  int padding = conversion.width - length;
  char pad = conversion.zero ? '0' : ' ';
  if (!conversion.left) out.Repeat(pad, padding);
  for (int i = 0; i < length && !out.Full(); ++i) out.Put(narrow ? narrow[i] : Narrow(wide[i]));
  if (conversion.left) out.Repeat(pad, padding);
}

// The flags, width, precision and size prefix after a '%'; `f` is left on the conversion's
// letter.
Conversion ParseConversion(const char*& f) {
  Conversion conversion;
  for (;; ++f) {
    if (*f == '-')
      conversion.left = true;
    else if (*f == '#')
      conversion.alternate = true;
    else if (*f == '0')
      conversion.zero = true;
    else
      break;
  }
  while (*f >= '0' && *f <= '9')
    conversion.width =
        conversion.width < 10000 ? conversion.width * 10 + (*f++ - '0') : conversion.width;
  if (*f == '.') {
    conversion.precision = 0;
    ++f;
    while (*f >= '0' && *f <= '9')
      conversion.precision = conversion.precision < 10000 ? conversion.precision * 10 + (*f++ - '0')
                                                          : conversion.precision;
  }
  if (*f == 'h') {
    conversion.size = Conversion::Short;
    ++f;
  } else if (*f == 'l' || *f == 'w') {
    conversion.size = Conversion::Long;
    ++f;
  } else if (*f == 'I' && (f[1] == 'x' || f[1] == 'X')) {
    ++f;  // pointer-sized hexadecimal: 32 bits here
  }
  return conversion;
}

// Lower case is narrow and upper case wide in this ANSI formatter; h and l force one or the
// other.
bool IsWide(const Conversion& conversion, char letter) {
  return conversion.size == Conversion::Long ||
         ((letter == 'C' || letter == 'S') && conversion.size != Conversion::Short);
}

void EmitCharacter(Output& out, const Conversion& conversion, char letter, va_list* args) {
  unsigned int value = static_cast<unsigned int>(va_arg(*args, int));
  char c = IsWide(conversion, letter) ? Narrow(value & 0xFFFF) : static_cast<char>(value);
  if (c) EmitField(out, conversion, nullptr, 0, &c, 1);  // a zero character adds nothing
}

void EmitText(Output& out, const Conversion& conversion, char letter, va_list* args) {
  if (IsWide(conversion, letter)) {
    const WCHAR* text = va_arg(*args, const WCHAR*);
    EmitString(out, conversion, text ? nullptr : "(null)", text);
  } else {
    EmitString(out, conversion, va_arg(*args, const char*), nullptr);
  }
}

// h has a meaning only for characters and strings: a number is shown whole.
void EmitSigned(Output& out, const Conversion& conversion, va_list* args) {
  int value = va_arg(*args, int);
  std::uint32_t magnitude =
      value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  EmitNumber(out, conversion, magnitude, value < 0, 10, false);
}

void EmitPointer(Output& out, Conversion conversion, va_list* args) {
  if (conversion.precision < 8) conversion.precision = 8;
  EmitNumber(out, conversion,
             static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(va_arg(*args, void*))),
             false, 16, true);
}

// A character with no meaning as a conversion is copied as it stands ("%%" gives "%"). After
// flags or a width it ends an empty field instead: a right-aligned one is the width in spaces,
// zeros never, and a '%' that ends one is not copied.
void EmitUnknown(Output& out, const Conversion& conversion, char letter) {
  if (conversion.Given() && !conversion.left) out.Repeat(' ', conversion.width);
  if (letter != '%' || !conversion.Given()) out.Put(letter);
}

void EmitConversion(Output& out, const Conversion& conversion, char letter, va_list* args) {
  switch (letter) {
    case 'c':
    case 'C': EmitCharacter(out, conversion, letter, args); break;
    case 's':
    case 'S': EmitText(out, conversion, letter, args); break;
    case 'd':
    case 'i': EmitSigned(out, conversion, args); break;
    case 'u': EmitNumber(out, conversion, va_arg(*args, unsigned int), false, 10, false); break;
    case 'x':
    case 'X':
      EmitNumber(out, conversion, va_arg(*args, unsigned int), false, 16, letter == 'X');
      break;
    case 'p': EmitPointer(out, conversion, args); break;
    default: EmitUnknown(out, conversion, letter); break;
  }
}

}  // namespace

extern "C" {

int WINAPI wvsprintfA(LPSTR lpOut, LPCSTR lpFmt, va_list arglist) {
  if (!lpOut) return 0;
  Output out(lpOut);
  if (!lpFmt) return out.Finish();
  va_list args;
  va_copy(args, arglist);
  for (const char* f = lpFmt; *f && !out.Full(); ++f) {
    if (*f != '%') {
      out.Put(*f);
      continue;
    }
    ++f;
    const Conversion conversion = ParseConversion(f);
    // A lone '%' at the end: nothing to show, stop at the terminator.
    if (!*f) break;
    EmitConversion(out, conversion, *f, &args);
  }
  va_end(args);
  return out.Finish();
}

int WINAPIV wsprintfA(LPSTR lpOut, LPCSTR lpFmt, ...) {
  va_list args;
  va_start(args, lpFmt);
  int length = wvsprintfA(lpOut, lpFmt, args);
  va_end(args);
  return length;
}

}  // extern "C"
