/*
 * Formats wide text by rewriting a Microsoft format string and passing it to the C library's
 * vswprintf. The rewriting changes only the format, so the arguments must keep the order and types
 * the caller gave.
 */
#include <crt/stdio.h>

#include <cstdarg>
#include <cwchar>
#include <string>

namespace crt {
namespace {

// Rewrites a Microsoft wide format into the C library's: there `%s` is narrow
// and `%ls` wide, here `%s` is wide and `%S` narrow.
std::wstring TranslateFormat(const wchar_t* format)
{
    // For example, "%5s %I64d %S" becomes "%5ls %lld %s".
    std::wstring out;
    for (const wchar_t* p = format; *p; ++p) {
        out += *p;
        if (*p != L'%')
            continue;
        ++p;
        if (*p == L'%') {
            out += *p;
            continue;
        }
        // Flags, width and precision pass unchanged.
        while (*p && std::wcschr(L"-+ #0123456789.*", *p))
            out += *p++;
        // Remembers a size prefix already copied, so that "%ls" does not gain a second "l" and
        // "%hs" stays narrow.
        bool sized = false;
        if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4') {
            out += L"ll";
            p += 3;
            sized = true;
        } else {
            while (*p && std::wcschr(L"hlLjzt", *p)) {
                out += *p++;
                sized = true;
            }
        }
        // The format ended inside a specification. Leaving here keeps the loop's own step from
        // moving past the NUL.
        if (!*p)
            break;
        switch (*p) {
        case L's':
        case L'c':
            if (!sized)
                out += L'l';
            out += *p;
            break;
        // The prefix, if there was one, is already in the output, so "%lS" becomes "%ls" and stays
        // wide.
        case L'S':
            out += L's';
            break;
        case L'C':
            out += L'c';
            break;
        default:
            out += *p;
        }
    }
    return out;
}

} // namespace

int swprintf_s(wchar_t* buffer, std::size_t size, const wchar_t* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int written = vswprintf_s(buffer, size, format, arguments);
    va_end(arguments);
    return written;
}

int vswprintf_s(wchar_t* buffer, std::size_t size, const wchar_t* format, va_list arguments)
{
    // Without room for even a NUL there is nothing to empty, so this case comes before the others.
    if (!buffer || size == 0)
        return -1;
    if (!format) {
        buffer[0] = L'\0';
        return -1;
    }
    const std::wstring translated = TranslateFormat(format);
    const int written = std::vswprintf(buffer, size, translated.c_str(), arguments);
    // Unlike snprintf, vswprintf gives a negative result for text that does not fit, not the
    // length needed. Whatever it wrote by then is dropped.
    if (written < 0 || static_cast<std::size_t>(written) >= size) {
        buffer[0] = L'\0';
        return -1;
    }
    return written;
}

} // namespace crt
