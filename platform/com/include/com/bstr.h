#pragma once

// BSTR: a counted wide string whose length sits just before its first character.

#include <win32/types.h>

using OLECHAR = WCHAR;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;
using BSTR = OLECHAR*;

/// A copy of a NUL-terminated text, up to its first NUL; null for a null text.
BSTR SysAllocString(const OLECHAR* text);
/// A string of `length` characters copied from `text` (NULs included), or left
/// zeroed when `text` is null. Always NUL-terminated after the counted characters.
BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
/// The counted characters; 0 for a null BSTR.
UINT SysStringLen(BSTR text);
UINT SysStringByteLen(BSTR text);
void SysFreeString(BSTR text);
