#include "utf8.h"

namespace win32::utf8 {

char32_t Decode(const unsigned char* text, const unsigned char* end, std::size_t& length, bool& valid)
{
    const unsigned char lead = text[0];
    length = 1;
    valid = true;
    if (lead < 0x80)
        return lead;

    std::size_t needed = 0;
    char32_t value = 0;
    unsigned char lowest = 0x80, highest = 0xBF; // the range allowed for the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        needed = 1;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        needed = 2;
        value = lead & 0x0F;
        if (lead == 0xE0)
            lowest = 0xA0; // overlong forms
        if (lead == 0xED)
            highest = 0x9F; // encoded surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        needed = 3;
        value = lead & 0x07;
        if (lead == 0xF0)
            lowest = 0x90;
        if (lead == 0xF4)
            highest = 0x8F; // beyond U+10FFFF
    } else {
        valid = false;
        return kReplacement;
    }

    for (std::size_t i = 1; i <= needed; ++i) {
        if (text + i >= end) {
            valid = false;
            return kReplacement;
        }
        const unsigned char next = text[i];
        const unsigned char low = i == 1 ? lowest : 0x80;
        const unsigned char high = i == 1 ? highest : 0xBF;
        if (next < low || next > high) {
            valid = false;
            return kReplacement;
        }
        value = (value << 6) | (next & 0x3F);
        length = i + 1;
    }
    return value;
}

void Encode(char32_t codePoint, std::string& out)
{
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::wstring ToWide(const std::string& text)
{
    std::wstring out;
    const auto* at = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = at + text.size();
    while (at < end) {
        std::size_t length = 0;
        bool valid = true;
        out.push_back(static_cast<wchar_t>(Decode(at, end, length, valid)));
        at += length;
    }
    return out;
}

std::string FromWide(const std::wstring& text)
{
    std::string out;
    for (const wchar_t c : text) {
        const auto value = static_cast<char32_t>(c);
        Encode(IsScalarValue(value) ? value : kReplacement, out);
    }
    return out;
}

} // namespace win32::utf8
