#pragma once

// Code-page conversion and locale comparison. The ANSI code page (CP_ACP) is
// UTF-8 here, as on a Windows system set to the UTF-8 locale.

#include <win32/types.h>

#include <string>

constexpr UINT CP_ACP = 0;
constexpr UINT CP_UTF8 = 65001;

constexpr DWORD MB_ERR_INVALID_CHARS = 0x00000008;
constexpr DWORD WC_ERR_INVALID_CHARS = 0x00000080;

constexpr LCID LOCALE_USER_DEFAULT = 0x0400;
constexpr LCID LOCALE_SYSTEM_DEFAULT = 0x0800;
constexpr LCID LOCALE_INVARIANT = 0x007F;

constexpr DWORD NORM_IGNORECASE = 0x00000001;

constexpr int CSTR_LESS_THAN = 1;
constexpr int CSTR_EQUAL = 2;
constexpr int CSTR_GREATER_THAN = 3;

/// Narrow text in `codePage` (CP_ACP or CP_UTF8) to wide text. A length of -1
/// converts up to and including the terminating NUL. With an output size of 0
/// the call returns the size needed. Returns 0 and sets the last error on failure:
/// an unknown code page or bad flags, a buffer too small, or, with
/// MB_ERR_INVALID_CHARS, invalid input (otherwise invalid bytes become U+FFFD).
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCCH multiByte, int multiByteLength, LPWSTR wide, int wideLength);

/// Wide text to narrow text in `codePage`. Characters the code page cannot hold
/// (lone surrogates, values beyond U+10FFFF) become '?'. For CP_UTF8 the default
/// character arguments must be null, as on Windows.
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWCH wide, int wideLength, LPSTR multiByte, int multiByteLength,
                        LPCCH defaultChar, LPBOOL usedDefaultChar);

/// Compares two texts (length -1 for NUL-terminated) by code point, after case
/// folding with NORM_IGNORECASE. Returns a CSTR_ value, or 0 on failure.
int CompareStringW(LCID locale, DWORD flags, PCNZWCH string1, int length1, PCNZWCH string2, int length2);

namespace win32 {

/// Whole texts through CP_UTF8 with the conversions' own rules (invalid bytes
/// become U+FFFD, characters UTF-8 cannot hold become '?').
std::string WideToUtf8(const std::wstring& text);
std::wstring Utf8ToWide(const std::string& text);

/// The text folded for comparisons without regard to case (names of keys,
/// classes, resources, ProgIDs, tags): every letter with a lower-case form, not
/// only ASCII, whatever the process's locale, which stays "C".
std::wstring FoldCase(const std::wstring& text);
/// The text in upper case, by the same rules.
std::wstring UpperCase(const std::wstring& text);

} // namespace win32
