#pragma once

#include <cstdarg>
#include <cstddef>

namespace crt {

/// Formats as Microsoft's swprintf_s: in the format `%s` and `%c` take wide
/// arguments and `%S` and `%C` narrow ones, and `%I64` sizes a 64-bit integer.
/// Returns the characters written (without the NUL), or -1 with an empty buffer
/// when the text does not fit or the arguments are invalid.
int swprintf_s(wchar_t* buffer, std::size_t size, const wchar_t* format, ...);
int vswprintf_s(wchar_t* buffer, std::size_t size, const wchar_t* format, va_list arguments);

} // namespace crt
