/*
 * Converts line feeds, carriage returns and tabs to and from their backslash forms, with one
 * ReplaceAll pass for each character.
 */
#include <libi18n/ControlChars.h>

#include <dvkutils/replace_all.h>

namespace libi18n {

std::wstring EscapeControlChars(const std::wstring& text)
{
    std::wstring result = ReplaceAll(text, L"\n", L"\\n");
    result = ReplaceAll(result, L"\r", L"\\r");
    return ReplaceAll(result, L"\t", L"\\t");
}

std::wstring UnescapeControlChars(const std::wstring& text)
{
    // No pass produces a backslash, so none creates a match for the next.
    std::wstring result = ReplaceAll(text, L"\\n", L"\n");
    result = ReplaceAll(result, L"\\r", L"\r");
    return ReplaceAll(result, L"\\t", L"\t");
}

} // namespace libi18n
