#pragma once

// Text routines of the utility library. None throws: a failed conversion gives
// empty output.

#include <com/bstr.h>

#include <cstdint>
#include <string>
#include <vector>

namespace dvkutils {

/// Narrow text in a Windows code page (0 is ANSI, 65001 UTF-8) to wide text;
/// `out` is cleared when the conversion fails.
void multibyte_to_wide(const std::string& text, std::wstring& out, unsigned int code_page);
void wide_to_multibyte(const std::wstring& text, std::string& out, unsigned int code_page);

std::wstring ansi_to_wide(const std::string& text);
std::string wide_to_ansi(const std::wstring& text);
std::string wide_to_utf8(const std::wstring& text);
/// Drops a leading byte-order mark.
std::wstring utf8_to_wide(const std::string& text);
inline std::string to_utf8(const std::wstring& text)
{
    return wide_to_utf8(text);
}
inline std::wstring from_utf8(const std::string& text)
{
    return utf8_to_wide(text);
}

std::wstring int_to_string(std::int32_t value);
std::wstring uint_to_string(std::uint32_t value);
std::wstring ulong_to_string(std::uint32_t value);
/// Lower-case digits, no prefix, no leading zeros: 255 gives "ff".
std::wstring uint_to_hex_string(std::uint32_t value);
/// Fixed-point text with `decimals` digits and always a '.' separator; with
/// `strip`, trailing zeros go and so does a '.' left without digits after it.
std::wstring double_to_string(double value, int decimals, bool strip);

/// "0x1A" and "#1A" are hexadecimal, everything else decimal. `leftover`, when
/// given, tells whether characters were left after the number.
std::int32_t string_to_int(const std::wstring& text, bool* leftover = nullptr);
float string_to_float(const std::wstring& text, bool* leftover = nullptr);
double string_to_double(const std::wstring& text, bool* leftover = nullptr);

/// 0 when equal ignoring case, 1 when `a` sorts after `b`, -1 when before or
/// when the comparison fails.
int compare_no_case(const std::wstring& a, const std::wstring& b);

/// The counted characters of a BSTR, NULs included; empty for a null BSTR.
std::wstring bstr_to_string(BSTR text);

/// Splits at every one of the `delimiters` characters; a delimiter at the end
/// gives a last empty part. Returns the number of parts.
std::size_t split(const std::wstring& text, const std::wstring& delimiters, std::vector<std::wstring>& parts);
std::wstring join(const std::vector<std::wstring>& parts, const std::wstring& separator);
void remove_empty_components(std::vector<std::wstring>& parts);

/// Drops characters below 32 other than TAB, LF and CR.
std::wstring remove_control_chars(const std::wstring& text);

} // namespace dvkutils
