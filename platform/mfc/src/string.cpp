/*
 * Implements searching, cutting, case, trimming and formatting for a wide string held in a
 * std::wstring. Positions outside the text are clamped or answered with -1 instead of throwing.
 * The changing methods work in place, while Left, Right and Mid return new strings.
 */
#include <mfc/string.h>

#include <crt/stdio.h>
#include <win32/text.h>

#include <algorithm>
#include <cwctype>

int CString::CompareNoCase(LPCWSTR other) const
{
    // CompareStringW returns 1, 2 or 3, so taking off CSTR_EQUAL (2) gives -1, 0 or 1. Null
    // compares as an empty string.
    const int result = CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, text_.c_str(), -1, other ? other : L"", -1);
    return result - CSTR_EQUAL;
}

int CString::Find(wchar_t ch, int start) const
{
    if (start < 0 || start > GetLength())
        return -1;
    const size_t found = text_.find(ch, static_cast<size_t>(start));
    return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

int CString::Find(LPCWSTR sub, int start) const
{
    // A start equal to the length is allowed; there only an empty sub is found.
    if (!sub || start < 0 || start > GetLength())
        return -1;
    const size_t found = text_.find(sub, static_cast<size_t>(start));
    return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

int CString::ReverseFind(wchar_t ch) const
{
    const size_t found = text_.rfind(ch);
    return found == std::wstring::npos ? -1 : static_cast<int>(found);
}

CString CString::Left(int count) const
{
    return CString(text_.substr(0, static_cast<size_t>(std::clamp(count, 0, GetLength()))));
}

CString CString::Right(int count) const
{
    const int n = std::clamp(count, 0, GetLength());
    return CString(text_.substr(static_cast<size_t>(GetLength() - n)));
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    first = std::clamp(first, 0, GetLength());
    // Limited to what is left after first: Mid(3, 10) on "abcde" takes 2 characters, "de".
    count = std::clamp(count, 0, GetLength() - first);
    return CString(text_.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString& CString::MakeUpper()
{
    for (wchar_t& c : text_)
        c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    return *this;
}

CString& CString::MakeLower()
{
    for (wchar_t& c : text_)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return *this;
}

CString& CString::Trim()
{
    const auto blank = [](wchar_t c) { return std::iswspace(static_cast<wint_t>(c)) != 0; };
    text_.erase(text_.begin(), std::find_if_not(text_.begin(), text_.end(), blank));
    // base() of the reverse iterator points just past the last character that is not blank, so the
    // erase removes only the tail.
    text_.erase(std::find_if_not(text_.rbegin(), text_.rend(), blank).base(), text_.end());
    return *this;
}

int CString::Replace(LPCWSTR old, LPCWSTR replacement)
{
    // An empty search text would match at every position, so it is refused.
    if (!old || !*old)
        return 0;
    const std::wstring from(old), to(replacement ? replacement : L"");
    int count = 0;
    // The search goes on behind the inserted text, so replacing "a" with "aa" comes to an end.
    for (size_t at = text_.find(from); at != std::wstring::npos; at = text_.find(from, at + to.size())) {
        text_.replace(at, from.size(), to);
        ++count;
    }
    return count;
}

void CString::Format(LPCWSTR format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    FormatV(format, arguments);
    va_end(arguments);
}

void CString::FormatV(LPCWSTR format, va_list arguments)
{
    // Grows the buffer until the text fits: the formatter reports only failure.
    for (size_t size = 256; size <= (1u << 24); size *= 4) {
        std::wstring buffer(size, L'\0');
        va_list copy;
        // Each try uses up its argument list, so it works on a copy and the next size starts
        // afresh.
        va_copy(copy, arguments);
        const int written = crt::vswprintf_s(buffer.data(), size, format, copy);
        va_end(copy);
        if (written >= 0) {
            buffer.resize(static_cast<size_t>(written));
            // The text is replaced only after formatting, so arguments may point into this
            // string's own buffer.
            text_ = std::move(buffer);
            return;
        }
        if (!format)
            break;
    }
    // When no size up to 16777216 fits, or the format is null, the string ends up empty.
    text_.clear();
}

LPWSTR CString::GetBuffer(int minLength)
{
    // This also lengthens the string itself, so GetLength is right again only after ReleaseBuffer.
    if (minLength > GetLength())
        text_.resize(static_cast<size_t>(minLength));
    return text_.data();
}

void CString::ReleaseBuffer(int length)
{
    // A negative length means the text ends at the first null character the caller wrote.
    if (length < 0)
        text_.resize(std::wcslen(text_.c_str()));
    else
        text_.resize(static_cast<size_t>(length));
}
