/*
 * Turns a path on drive Z: into its UTF-8 Linux path, so Z:\a\b.xml becomes /a/b.xml; other paths
 * return false and leave the output untouched.
 */
#include <msxml/linux_path.h>

#include <win32/text.h>

namespace msxml {

bool ToLinuxPath(const std::wstring& path, std::string& linuxPath)
{
    if (path.size() < 3 || (path[0] != L'Z' && path[0] != L'z') || path[1] != L':' ||
        (path[2] != L'\\' && path[2] != L'/'))
        return false;
    // Dropping only the drive keeps the separator after the colon, which becomes the leading
    // slash.
    std::wstring rest = path.substr(2);
    for (wchar_t& c : rest)
        if (c == L'\\')
            c = L'/';
    const int size = WideCharToMultiByte(CP_UTF8, 0, rest.data(), static_cast<int>(rest.size()), nullptr, 0,
                                         nullptr, nullptr);
    // The first call measured the length without a terminator, so this size is exact.
    linuxPath.assign(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, rest.data(), static_cast<int>(rest.size()), linuxPath.data(), size, nullptr,
                        nullptr);
    return true;
}

} // namespace msxml
