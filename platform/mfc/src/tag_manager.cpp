#include <mfc/tag_manager.h>

#include <cwchar>
#include <string>

BOOL CTagManager::ExtractTag(LPCWSTR tag, CString& value) const
{
    const std::wstring& text = m_strBuffer.str();
    const std::wstring open = L"<" + std::wstring(tag) + L">", close = L"</" + std::wstring(tag) + L">";
    const size_t start = text.find(open);
    if (start == std::wstring::npos)
        return FALSE;
    const size_t end = text.find(close, start + open.size());
    if (end == std::wstring::npos)
        return FALSE;
    value = CString(text.substr(start + open.size(), end - start - open.size()));
    return TRUE;
}

BOOL CTagManager::ReadColor(LPCWSTR tag, COLORREF& color) const
{
    CString value;
    return ExtractTag(tag, value) && ParseColor(value, color);
}

BOOL CTagManager::ParseColor(const CString& text, COLORREF& color)
{
    int parts[3];
    const wchar_t* at = text.GetString();
    for (int i = 0; i < 3; ++i) {
        wchar_t* end = nullptr;
        const long part = std::wcstol(at, &end, 10);
        if (end == at || part < 0 || part > 255)
            return FALSE;
        parts[i] = static_cast<int>(part);
        at = end;
        while (*at == L' ' || *at == L'\t')
            ++at;
        if (i < 2) {
            if (*at != L',')
                return FALSE;
            ++at;
        }
    }
    while (*at == L' ' || *at == L'\t' || *at == L'\r' || *at == L'\n')
        ++at;
    if (*at)
        return FALSE;
    color = RGB(parts[0], parts[1], parts[2]);
    return TRUE;
}
