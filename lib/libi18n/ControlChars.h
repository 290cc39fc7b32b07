#pragma once

#include <string>

namespace libi18n {

/// Line feed, carriage return and tab written as backslash-n, -r and -t, the form
/// in which the language file writes them in ids and texts.
std::wstring EscapeControlChars(const std::wstring& text);
/// The reverse: every backslash followed by n, r or t becomes the control
/// character. The backslash itself has no escape, so "C:\new" loses its "\n".
std::wstring UnescapeControlChars(const std::wstring& text);

} // namespace libi18n
