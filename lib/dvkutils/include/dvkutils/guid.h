#pragma once

#include <string>

namespace dvkutils {

/// Stores a new GUID as 38 characters, braced upper-case hexadecimal groups
/// 8-4-4-4-12, and returns true; returns false and leaves `text` as it was when
/// no GUID can be made.
bool create_guid_string(std::wstring& text);

} // namespace dvkutils
