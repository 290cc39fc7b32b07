/*
 * Prepares serialised XML for reloading by splitting adjacent tags onto lines and by removing
 * surrogates that have no partner. The first job walks the string as alternating stretches of
 * markup and CDATA sections, and changes only the markup and the joins.
 */
#include "LineFeeds.h"

#include <dvkutils/replace_all.h>

namespace xmldoc {

namespace {

const std::wstring kCDataStart = L"<![CDATA[";
const std::wstring kCDataEnd = L"]]>";

// The pieces are cut at section borders, so a "><" that spans two of them is visible only here.
void AppendJoined(std::wstring& out, const std::wstring& part)
{
    if (!out.empty() && !part.empty() && out.back() == L'>' && part.front() == L'<')
        out += L'\n';
    out += part;
}

bool IsHigh(wchar_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLow(wchar_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

std::wstring AddLineFeedsBetweenTags(const std::wstring& xml)
{
    std::wstring out;
    out.reserve(xml.size() + xml.size() / 8);
    std::size_t at = 0;
    while (at < xml.size()) {
        std::size_t start = xml.find(kCDataStart, at);
        if (start == std::wstring::npos)
            start = xml.size();
        AppendJoined(out, ReplaceAll(xml.substr(at, start - at), L"><", L">\n<"));
        if (start == xml.size())
            break;
        // The search starts behind the opening mark. A section that is never closed runs to the
        // end of the string.
        std::size_t end = xml.find(kCDataEnd, start + kCDataStart.size());
        end = end == std::wstring::npos ? xml.size() : end + kCDataEnd.size();
        AppendJoined(out, xml.substr(start, end - start));
        at = end;
    }
    return out;
}

std::wstring DropUnpairedSurrogates(const std::wstring& text)
{
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (IsHigh(c)) {
            if (i + 1 < text.size() && IsLow(text[i + 1])) {
                out += c;
                // The extra increment consumes the low half, so the loop does not meet it again
                // and drop it as unpaired.
                out += text[++i];
            }
            continue;
        }
        if (!IsLow(c))
            out += c;
    }
    return out;
}

} // namespace xmldoc
