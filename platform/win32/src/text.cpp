/*
 * Converts between UTF-8 and wide strings, compares wide strings and changes their case. The
 * conversions check their arguments, build the whole result in a local string, and only then
 * report its size or copy it out, so a failed call leaves the output buffer untouched. Failures go
 * through Fail, which sets the last error and returns 0. WideToUtf8 and Utf8ToWide wrap the
 * conversions for std::string, calling each twice: once for the size, once for the data.
 */
#include <win32/text.h>

#include <win32/error.h>

#include "case_fold.h"
#include "utf8.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <locale.h>
#include <string>

namespace {

// Both pages take the same path below, so CP_ACP text is treated as UTF-8 too.
bool IsKnownCodePage(UINT codePage)
{
    return codePage == CP_ACP || codePage == CP_UTF8;
}

// Zero is free to mean failure: a successful conversion of non-empty input or a comparison returns
// a positive number.
int Fail(DWORD error)
{
    SetLastError(error);
    return 0;
}

bool IsHighSurrogate(wchar_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(wchar_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

bool IsKnownLocale(LCID locale)
{
    return locale == LOCALE_SYSTEM_DEFAULT || locale == LOCALE_USER_DEFAULT || locale == LOCALE_INVARIANT;
}

} // namespace

namespace win32 {

namespace {

// The character classes of Unicode without the process's locale; null when
// the C library has none, and then only ASCII letters change.
locale_t UnicodeLocale()
{
    // Made once on first use and kept for the life of the process.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return unicode;
}

} // namespace

wint_t FoldCase(wchar_t c)
{
    if (const locale_t unicode = UnicodeLocale())
        return towlower_l(static_cast<wint_t>(c), unicode);
    return (c >= L'A' && c <= L'Z') ? static_cast<wint_t>(c - L'A' + L'a') : static_cast<wint_t>(c);
}

// Works element by element, so the result has the same length as the input.
std::wstring FoldCase(const std::wstring& text)
{
    std::wstring folded(text);
    for (wchar_t& c : folded)
        c = static_cast<wchar_t>(FoldCase(c));
    return folded;
}

std::wstring UpperCase(const std::wstring& text)
{
    const locale_t unicode = UnicodeLocale();
    std::wstring upper(text);
    for (wchar_t& c : upper) {
        if (unicode)
            c = static_cast<wchar_t>(towupper_l(static_cast<wint_t>(c), unicode));
        else if (c >= L'a' && c <= L'z')
            c = static_cast<wchar_t>(c - L'a' + L'A');
    }
    return upper;
}

} // namespace win32

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCCH multiByte, int multiByteLength, LPWSTR wide, int wideLength)
{
    if (!IsKnownCodePage(codePage))
        return Fail(ERROR_INVALID_PARAMETER);
    if ((flags & ~MB_ERR_INVALID_CHARS) != 0)
        return Fail(ERROR_INVALID_FLAGS);
    // A length of -1 means text that ends in a zero; an explicit 0 is an error, as is a null
    // output with a non-zero size.
    if (!multiByte || multiByteLength == 0 || multiByteLength < -1 || wideLength < 0 || (!wide && wideLength != 0))
        return Fail(ERROR_INVALID_PARAMETER);

    // With -1 the terminator is converted and counted: "AB" gives 3, while an explicit length of 2
    // gives 2 and no terminator in the output.
    const std::size_t length =
        multiByteLength == -1 ? std::strlen(multiByte) + 1 : static_cast<std::size_t>(multiByteLength);
    const auto* text = reinterpret_cast<const unsigned char*>(multiByte);
    const unsigned char* end = text + length;

    std::wstring converted;
    converted.reserve(length);
    while (text < end) {
        std::size_t consumed = 0;
        bool valid = true;
        // Decode reports how many bytes it used, and the loop relies on that being above zero to
        // move on. Without MB_ERR_INVALID_CHARS, the value it returns for a bad sequence is kept
        // as the character.
        const char32_t value = win32::utf8::Decode(text, end, consumed, valid);
        if (!valid && (flags & MB_ERR_INVALID_CHARS))
            return Fail(ERROR_NO_UNICODE_TRANSLATION);
        converted += static_cast<wchar_t>(value);
        text += consumed;
    }

    const int needed = static_cast<int>(converted.size());
    // A size of 0 asks only for the length needed.
    if (wideLength == 0)
        return needed;
    if (needed > wideLength)
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    std::copy(converted.begin(), converted.end(), wide);
    return needed;
}

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWCH wide, int wideLength, LPSTR multiByte, int multiByteLength,
                        LPCCH defaultChar, LPBOOL usedDefaultChar)
{
    if (!IsKnownCodePage(codePage))
        return Fail(ERROR_INVALID_PARAMETER);
    if ((flags & ~WC_ERR_INVALID_CHARS) != 0 || ((flags & WC_ERR_INVALID_CHARS) && codePage != CP_UTF8))
        return Fail(ERROR_INVALID_FLAGS);
    // The default character and its flag are accepted for CP_ACP only.
    if (codePage == CP_UTF8 && (defaultChar || usedDefaultChar))
        return Fail(ERROR_INVALID_PARAMETER);
    if (!wide || wideLength == 0 || wideLength < -1 || multiByteLength < 0 || (!multiByte && multiByteLength != 0))
        return Fail(ERROR_INVALID_PARAMETER);

    const std::size_t length = wideLength == -1 ? std::wcslen(wide) + 1 : static_cast<std::size_t>(wideLength);
    // Used for values that cannot be encoded; it may be longer than one byte, as the whole string
    // is appended.
    const std::string replacement = defaultChar ? std::string(defaultChar) : std::string("?");
    if (usedDefaultChar)
        *usedDefaultChar = FALSE;

    std::string converted;
    converted.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        char32_t value = static_cast<char32_t>(wide[i]);
        // A UTF-16 pair stored in two elements is read as the one character it encodes.
        if (IsHighSurrogate(wide[i]) && i + 1 < length && IsLowSurrogate(wide[i + 1])) {
            // Each half carries ten bits. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600. The extra ++i skips the second half, which would otherwise be read again as
            // a lone surrogate.
            value = 0x10000 + ((value - 0xD800) << 10) + (static_cast<char32_t>(wide[i + 1]) - 0xDC00);
            ++i;
        }
        // Catches a surrogate left without its partner.
        if (!win32::utf8::IsScalarValue(value)) {
            if (flags & WC_ERR_INVALID_CHARS)
                return Fail(ERROR_NO_UNICODE_TRANSLATION);
            converted += replacement;
            if (usedDefaultChar)
                *usedDefaultChar = TRUE;
            continue;
        }
        win32::utf8::Encode(value, converted);
    }

    const int needed = static_cast<int>(converted.size());
    if (multiByteLength == 0)
        return needed;
    if (needed > multiByteLength)
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    std::memcpy(multiByte, converted.data(), converted.size());
    return needed;
}

// Compares element values and not dictionary order: "a" sorts after "B" (97 against 66), but
// before it with NORM_IGNORECASE, where both are folded to lower case first.
int CompareStringW(LCID locale, DWORD flags, PCNZWCH string1, int length1, PCNZWCH string2, int length2)
{
    if (!IsKnownLocale(locale) || !string1 || !string2 || length1 < -1 || length2 < -1)
        return Fail(ERROR_INVALID_PARAMETER);
    if ((flags & ~NORM_IGNORECASE) != 0)
        return Fail(ERROR_INVALID_FLAGS);

    // Here -1 leaves the terminator out, unlike in the conversions.
    const std::size_t size1 = length1 == -1 ? std::wcslen(string1) : static_cast<std::size_t>(length1);
    const std::size_t size2 = length2 == -1 ? std::wcslen(string2) : static_cast<std::size_t>(length2);
    const bool ignoreCase = (flags & NORM_IGNORECASE) != 0;
    for (std::size_t i = 0; i < size1 && i < size2; ++i) {
        const wint_t a = ignoreCase ? win32::FoldCase(string1[i]) : static_cast<wint_t>(string1[i]);
        const wint_t b = ignoreCase ? win32::FoldCase(string2[i]) : static_cast<wint_t>(string2[i]);
        if (a != b)
            return a < b ? CSTR_LESS_THAN : CSTR_GREATER_THAN;
    }
    // One string is a prefix of the other, so the shorter sorts first: "ab" before "abc".
    if (size1 == size2)
        return CSTR_EQUAL;
    return size1 < size2 ? CSTR_LESS_THAN : CSTR_GREATER_THAN;
}

namespace win32 {

std::string WideToUtf8(const std::wstring& text)
{
    // The conversion rejects a length of 0, so empty text is answered here. The same holds for
    // Utf8ToWide.
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    // A failed size query yields an empty string.
    std::string out(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.data(), length, out.data(), size, nullptr, nullptr);
    return out;
}

std::wstring Utf8ToWide(const std::string& text)
{
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
    if (size > 0)
        MultiByteToWideChar(CP_UTF8, 0, text.data(), length, out.data(), size);
    return out;
}

} // namespace win32
