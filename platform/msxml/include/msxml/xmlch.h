#pragma once

// Text conversions between the system's wide strings (UTF-32) and Xerces' XMLCh
// (UTF-16). Lone surrogates pass through unchanged both ways, so an
// ill-formed text stays ill-formed and the parser, not the conversion, rejects it.

#include <xercesc/util/XercesDefs.hpp>

#include <string>

namespace msxml {

using XmlString = std::basic_string<XMLCh>;

XmlString ToXml(const wchar_t* text, std::size_t length);
inline XmlString ToXml(const std::wstring& text)
{
    return ToXml(text.data(), text.size());
}
/// Empty for a null text.
std::wstring FromXml(const XMLCh* text);
std::wstring FromXml(const XMLCh* text, std::size_t length);
/// Whether FromXml(xml) == text, without making the wide string; a null text is empty.
bool SameText(const XMLCh* xml, const wchar_t* text);

} // namespace msxml
