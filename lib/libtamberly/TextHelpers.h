#pragma once

#include <cstddef>
#include <string>

class CFont;

/// Creates the font with that height, face and weight (not italic, underlined
/// or struck out, character set 0, default precision, quality and pitch); when
/// the face cannot be created, the same with "Tahoma". The font object takes
/// the handle. False when neither could be made.
bool CreateFontWithFallback(CFont& font, int height, const std::wstring& faceName, int weight);

/// The text itself when it has at most `maxChars` characters; otherwise empty
/// for 0, the first character for 1, and else the first maxChars - 1 characters
/// and U+2026 (horizontal ellipsis).
std::wstring TruncateWithEllipsis(const std::wstring& text, std::size_t maxChars);
