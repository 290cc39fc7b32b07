#pragma once

// The UTF-8 codec behind the code-page functions.

#include <cstddef>
#include <string>

namespace win32::utf8 {

constexpr char32_t kReplacement = 0xFFFD;

/// Decodes one character starting at `text[0]`, never reading past `end`.
/// Sets `length` to the bytes consumed (at least 1) and `valid` to false for an
/// ill-formed sequence, which then covers its maximal valid prefix.
char32_t Decode(const unsigned char* text, const unsigned char* end, std::size_t& length, bool& valid);

/// Appends the UTF-8 form of a Unicode scalar value.
void Encode(char32_t codePoint, std::string& out);

/// Whole texts, for file names and stored files: invalid bytes and characters
/// become U+FFFD.
std::wstring ToWide(const std::string& text);
std::string FromWide(const std::wstring& text);

inline bool IsScalarValue(char32_t value)
{
    return value < 0xD800 || (value > 0xDFFF && value <= 0x10FFFF);
}

} // namespace win32::utf8
