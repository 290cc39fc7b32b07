#pragma once

// Number conversions with the Microsoft C run time's behaviour. They live in the
// namespace crt so that the C library's own functions stay untouched.

#include <win32/types.h>

#include <cstddef>

namespace crt {

using errno_t = int;

/// Writes `value` in `radix` (2 to 36) into `buffer`. Returns 0, EINVAL for a
/// null buffer, an empty one or a bad radix, ERANGE when the text and its NUL do
/// not fit (the buffer then holds an empty text). Negative values get a '-' only
/// in radix 10; in other radixes they are written as their unsigned 32-bit value.
errno_t _itow_s(INT value, wchar_t* buffer, std::size_t size, int radix);
errno_t _ultow_s(ULONG value, wchar_t* buffer, std::size_t size, int radix);

/// Parses a 32-bit integer as Microsoft's wcstol does: leading white space, an
/// optional sign, and for base 16 an optional "0x". Out-of-range values saturate
/// at the 32-bit limits. `end` receives the first character not parsed.
LONG wcstol(const wchar_t* text, wchar_t** end, int base);

/// Parses a double in the "C" locale whatever the process locale is.
double wcstod(const wchar_t* text, wchar_t** end);

} // namespace crt
