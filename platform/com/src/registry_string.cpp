/*
 * Reads one registry string through a fixed buffer and closes the key whether or not the value
 * could be read.
 */
#include "registry_string.h"

#include <win32/error.h>

namespace com::detail {

std::wstring ReadRegistryString(HKEY root, const std::wstring& path, const wchar_t* name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return {};
    wchar_t text[1024] = {};
    // Holding back one zeroed character keeps the text terminated even if the stored value is not.
    DWORD size = sizeof text - sizeof(wchar_t);
    DWORD type = 0;
    const bool read =
        RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text), &size) == ERROR_SUCCESS &&
        type == REG_SZ;
    RegCloseKey(key);
    return read ? std::wstring(text) : std::wstring();
}

} // namespace com::detail
