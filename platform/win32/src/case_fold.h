#pragma once

#include <cwchar>

namespace win32 {

/// Case folding independent of the process's locale, which stays "C".
wint_t FoldCase(wchar_t c);

} // namespace win32
