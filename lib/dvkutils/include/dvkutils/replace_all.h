#pragma once

#include <string>

/// Every occurrence of `pattern` in `source` replaced, left to right, without
/// searching the inserted text again. An empty pattern gives the source.
std::wstring ReplaceAll(const std::wstring& source, const std::wstring& pattern, const std::wstring& replacement);
