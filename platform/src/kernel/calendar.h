// SYSTEMTIME and FILETIME against milliseconds since 1 January 1601, the platform's epoch.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

namespace standin::kernel {

// The moment a SYSTEMTIME names, or nothing when a field is out of range (wDayOfWeek is
// ignored, as the platform ignores it).
std::optional<std::int64_t> ToMilliseconds(const SYSTEMTIME& time);
// A SYSTEMTIME with every field set, the day of the week included; ms must not be negative.
SYSTEMTIME FromMilliseconds(std::int64_t ms);

constexpr std::int64_t kFileTimeUnitsPerMs = 10000;

}  // namespace standin::kernel
