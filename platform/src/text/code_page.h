// The code pages behind 8-bit text: a font's character set decides which Unicode character
// each byte of a string stands for.
#pragma once

#include <windows.h>

#include <cstdint>

namespace standin::text {

// The Unicode character that `byte` stands for in the code page of `charset`: Windows-1252
// for ANSI_CHARSET (and every charset without a table here), code page 437 for OEM_CHARSET,
// the private-use symbol range for SYMBOL_CHARSET.
std::uint32_t CharToUnicode(BYTE charset, unsigned char byte);

}  // namespace standin::text
