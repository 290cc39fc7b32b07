/*
 * Converts numbers to and from wide text with 32-bit limits and Microsoft's error results. Both
 * integer writers go through one unsigned formatter. The parsers rely on the C library and then
 * correct its range or its locale.
 */
#include <crt/numbers.h>

#include <cerrno>
#include <climits>
#include <cwchar>
#include <locale.h>
#include <string>

namespace crt {
namespace {

// Writes the digits of a magnitude, with the sign passed separately. The buffer is emptied before
// the radix is checked, so every later failure leaves an empty text.
errno_t FormatUnsigned(ULONG value, bool negative, wchar_t* buffer, std::size_t size, int radix)
{
    if (!buffer || size == 0)
        return EINVAL;
    buffer[0] = L'\0';
    if (radix < 2 || radix > 36)
        return EINVAL;

    std::wstring digits;
    // The body runs at least once, so 0 becomes "0". Digits arrive lowest first and are put in
    // front: 255 in radix 16 gives "f", then "ff".
    do {
        const int digit = static_cast<int>(value % static_cast<ULONG>(radix));
        digits.insert(digits.begin(), static_cast<wchar_t>(digit < 10 ? L'0' + digit : L'a' + digit - 10));
        value /= static_cast<ULONG>(radix);
    } while (value != 0);
    if (negative)
        digits.insert(digits.begin(), L'-');

    if (digits.size() + 1 > size)
        return ERANGE;
    digits.copy(buffer, digits.size());
    buffer[digits.size()] = L'\0';
    return 0;
}

} // namespace

errno_t _itow_s(INT value, wchar_t* buffer, std::size_t size, int radix)
{
    const bool negative = radix == 10 && value < 0;
    // Subtracting in unsigned arithmetic avoids overflow for the smallest value: -2147483648
    // becomes 2147483648.
    const ULONG magnitude = negative ? 0u - static_cast<ULONG>(value) : static_cast<ULONG>(value);
    return FormatUnsigned(magnitude, negative, buffer, size, radix);
}

errno_t _ultow_s(ULONG value, wchar_t* buffer, std::size_t size, int radix)
{
    return FormatUnsigned(value, false, buffer, size, radix);
}

LONG wcstol(const wchar_t* text, wchar_t** end, int base)
{
    errno = 0;
    // Parsing in 64 bits makes values just past the 32-bit limits visible: "2147483648" arrives
    // whole and is then cut to 2147483647 with ERANGE.
    const long long value = std::wcstoll(text, end, base);
    if (value > INT32_MAX) {
        errno = ERANGE;
        return INT32_MAX;
    }
    if (value < INT32_MIN) {
        errno = ERANGE;
        return INT32_MIN;
    }
    return static_cast<LONG>(value);
}

double wcstod(const wchar_t* text, wchar_t** end)
{
    // Never freed: parsing may happen while static objects are destroyed.
    static locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return wcstod_l(text, end, c);
}

} // namespace crt
