#include <dvkutils/replace_all.h>

std::wstring ReplaceAll(const std::wstring& source, const std::wstring& pattern, const std::wstring& replacement)
{
    if (pattern.empty())
        return source;
    std::wstring result;
    result.reserve(source.size());
    std::size_t position = 0;
    while (position < source.size()) {
        const std::size_t found = source.find(pattern, position);
        if (found == std::wstring::npos) {
            result.append(source, position, std::wstring::npos);
            break;
        }
        result.append(source, position, found - position);
        result += replacement;
        position = found + pattern.size();
    }
    return result;
}
