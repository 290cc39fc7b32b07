/*
 * Converts between the 16-bit UTF-16 units of Xerces and wide strings that hold one code point per
 * character. Both directions pass a lone surrogate through unchanged, leaving it to the parser to
 * judge.
 */
#include <msxml/xmlch.h>

#include <xercesc/util/XMLString.hpp>

#include <cstdint>

namespace msxml {

XmlString ToXml(const wchar_t* text, std::size_t length)
{
    XmlString result;
    result.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        auto c = static_cast<std::uint32_t>(text[i]);
        // Values beyond Unicode have no UTF-16 form and become the replacement character.
        if (c > 0x10FFFF)
            c = 0xFFFD;
        if (c < 0x10000) {
            result.push_back(static_cast<XMLCh>(c));
            continue;
        }
        // U+10348 leaves 0x348 here: the high bits give 0xD800 and the low ten bits 0xDC00 + 0x348
        // = 0xDF48.
        c -= 0x10000;
        result.push_back(static_cast<XMLCh>(0xD800 + (c >> 10)));
        result.push_back(static_cast<XMLCh>(0xDC00 + (c & 0x3FF)));
    }
    return result;
}

std::wstring FromXml(const XMLCh* text, std::size_t length)
{
    std::wstring result;
    result.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        std::uint32_t c = text[i];
        // The length test comes first, so a high surrogate at the very end is kept as it is
        // without reading past the text.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        result.push_back(static_cast<wchar_t>(c));
    }
    return result;
}

// Compares without building a string in the usual case. A null xml counts as empty.
bool SameText(const XMLCh* xml, const wchar_t* text)
{
    static const XMLCh empty[] = {0};
    if (!xml)
        xml = empty;
    for (; *xml && *text; ++xml, ++text) {
        // Surrogates and characters beyond them take the long way.
        if (*xml >= 0xD800 && *xml < 0xE000)
            return FromXml(xml) == text;
        if (static_cast<std::uint32_t>(*xml) != static_cast<std::uint32_t>(*text))
            return false;
    }
    // Both must end together, or a prefix would pass as equal.
    return *xml == 0 && *text == 0;
}

std::wstring FromXml(const XMLCh* text)
{
    return text ? FromXml(text, xercesc::XMLString::stringLen(text)) : std::wstring();
}

} // namespace msxml
