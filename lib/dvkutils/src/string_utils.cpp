#include <dvkutils/string_utils.h>

#include <crt/numbers.h>
#include <crt/stdio.h>
#include <win32/text.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>

namespace dvkutils {
namespace {

constexpr unsigned int kAnsiCodePage = 0;
constexpr unsigned int kUtf8CodePage = 65001;

void set_leftover(bool* leftover, const wchar_t* end)
{
    if (leftover)
        *leftover = end && *end != L'\0';
}

} // namespace

void multibyte_to_wide(const std::string& text, std::wstring& out, unsigned int code_page)
{
    // The terminating NUL is converted too, so that an empty text converts.
    std::wstring buffer(text.size() + 1, L'\0');
    const int converted = MultiByteToWideChar(code_page, 0, text.c_str(), static_cast<int>(text.size()) + 1,
                                              buffer.data(), static_cast<int>(buffer.size()));
    if (converted <= 0) {
        out.clear();
        return;
    }
    out.assign(buffer.data(), static_cast<std::size_t>(converted - 1));
}

void wide_to_multibyte(const std::wstring& text, std::string& out, unsigned int code_page)
{
    out.clear();
    if (text.empty())
        return;
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(code_page, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return;
    std::string buffer(static_cast<std::size_t>(size) + 1, '\0');
    if (WideCharToMultiByte(code_page, 0, text.data(), length, buffer.data(), size + 1, nullptr, nullptr) <= 0)
        return;
    out.assign(buffer.data(), static_cast<std::size_t>(size));
}

std::wstring ansi_to_wide(const std::string& text)
{
    std::wstring out;
    multibyte_to_wide(text, out, kAnsiCodePage);
    return out;
}

std::string wide_to_ansi(const std::wstring& text)
{
    std::string out;
    wide_to_multibyte(text, out, kAnsiCodePage);
    return out;
}

std::string wide_to_utf8(const std::wstring& text)
{
    std::string out;
    wide_to_multibyte(text, out, kUtf8CodePage);
    return out;
}

std::wstring utf8_to_wide(const std::string& text)
{
    std::wstring out;
    multibyte_to_wide(text, out, kUtf8CodePage);
    if (!out.empty() && out[0] == L'\uFEFF')
        out.erase(0, 1);
    return out;
}

std::wstring int_to_string(std::int32_t value)
{
    wchar_t buffer[50];
    return crt::_itow_s(value, buffer, 50, 10) == 0 ? std::wstring(buffer) : std::wstring();
}

std::wstring uint_to_string(std::uint32_t value)
{
    wchar_t buffer[50];
    return crt::_ultow_s(value, buffer, 50, 10) == 0 ? std::wstring(buffer) : std::wstring();
}

std::wstring ulong_to_string(std::uint32_t value)
{
    return uint_to_string(value);
}

std::wstring uint_to_hex_string(std::uint32_t value)
{
    wchar_t buffer[50];
    return crt::_ultow_s(value, buffer, 50, 16) == 0 ? std::wstring(buffer) : std::wstring();
}

std::wstring double_to_string(double value, int decimals, bool strip)
{
    const std::wstring format = L"%." + int_to_string(decimals) + L"f";
    // The buffer is sized from the text the value needs. Only the narrow
    // formatter can measure; the digits are the same in both.
    const int needed = std::snprintf(nullptr, 0, ("%." + std::to_string(decimals) + "f").c_str(), value);
    std::wstring text(static_cast<std::size_t>(std::max(needed, 0)) + 1, L'\0');
    const int written = crt::swprintf_s(text.data(), text.size(), format.c_str(), value);
    text.resize(written > 0 ? static_cast<std::size_t>(written) : 0);

    std::replace(text.begin(), text.end(), L',', L'.');
    if (!strip)
        return text;

    const std::size_t point = text.rfind(L'.');
    if (point == std::wstring::npos)
        return text;
    const std::size_t significant = text.find_last_not_of(L"0.");
    if (significant != std::wstring::npos && significant > point)
        text.erase(significant + 1);
    else
        text.erase(point);
    return text;
}

std::int32_t string_to_int(const std::wstring& text, bool* leftover)
{
    wchar_t* end = nullptr;
    std::int32_t value = 0;
    if (text.size() > 2 && text[0] == L'0' && (text[1] == L'x' || text[1] == L'X'))
        value = crt::wcstol(text.c_str() + 2, &end, 16);
    else if (text.size() > 1 && text[0] == L'#')
        value = crt::wcstol(text.c_str() + 1, &end, 16);
    else
        value = crt::wcstol(text.c_str(), &end, 10);
    set_leftover(leftover, end);
    return value;
}

float string_to_float(const std::wstring& text, bool* leftover)
{
    return static_cast<float>(string_to_double(text, leftover));
}

double string_to_double(const std::wstring& text, bool* leftover)
{
    wchar_t* end = nullptr;
    const double value = crt::wcstod(text.c_str(), &end);
    set_leftover(leftover, end);
    return value;
}

int compare_no_case(const std::wstring& a, const std::wstring& b)
{
    const int result = CompareStringW(LOCALE_SYSTEM_DEFAULT, NORM_IGNORECASE, a.data(), static_cast<int>(a.size()),
                                      b.data(), static_cast<int>(b.size()));
    if (result == CSTR_EQUAL)
        return 0;
    return result == CSTR_GREATER_THAN ? 1 : -1;
}

std::wstring bstr_to_string(BSTR text)
{
    return text ? std::wstring(text, SysStringLen(text)) : std::wstring();
}

std::size_t split(const std::wstring& text, const std::wstring& delimiters, std::vector<std::wstring>& parts)
{
    parts.clear();
    if (text.empty())
        return 0;
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t found = delimiters.empty() ? std::wstring::npos : text.find_first_of(delimiters, position);
        if (found == std::wstring::npos) {
            parts.push_back(text.substr(position));
            return parts.size();
        }
        parts.push_back(text.substr(position, found - position));
        position = found + 1;
    }
    // The text ended with a delimiter.
    parts.emplace_back();
    return parts.size();
}

std::wstring join(const std::vector<std::wstring>& parts, const std::wstring& separator)
{
    std::wstring out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += separator;
        out += parts[i];
    }
    return out;
}

void remove_empty_components(std::vector<std::wstring>& parts)
{
    parts.erase(std::remove_if(parts.begin(), parts.end(), [](const std::wstring& part) { return part.empty(); }),
                parts.end());
    parts.shrink_to_fit();
}

std::wstring remove_control_chars(const std::wstring& text)
{
    std::wstring out;
    out.reserve(text.size());
    for (wchar_t c : text)
        if (c >= 32 || c == L'\t' || c == L'\n' || c == L'\r')
            out += c;
    return out;
}

} // namespace dvkutils
