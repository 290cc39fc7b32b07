#pragma once

#include <win32/registry.h>

#include <cstdint>
#include <string>

namespace dvkutils {

/// An open registry key with typed reads and writes. Reads never fail loudly:
/// a missing value, a failed read or a value of another type gives the default.
/// The object owns its key: opening or creating another closes it first.
class reg_key {
public:
    reg_key() = default;
    virtual ~reg_key();
    reg_key(const reg_key&) = delete;
    reg_key& operator=(const reg_key&) = delete;

    /// Opens the key for reading and writing, creating it when missing. Returns
    /// the error of the creation, or else that of closing the previous key. A
    /// failure keeps the previous key open.
    LONG create(HKEY parent, const wchar_t* path);
    /// Returns the error of the opening; a failure keeps the previous key open.
    LONG open(HKEY parent, const wchar_t* path, REGSAM access);
    /// True when closing worked or no key was open.
    bool close();

    bool set_dword_value(std::uint32_t value, const wchar_t* name);
    /// Stored as REG_SZ with its terminating NUL.
    bool set_string_value(const wchar_t* value, const wchar_t* name);

    /// The text of a string value up to its first NUL (of a multi-string the
    /// first string), or a DWORD in lower-case hexadecimal (26 reads "1a"). A
    /// null name reads the key's default value.
    std::wstring query_string_value(const wchar_t* name, const std::wstring& default_value) const;
    /// A DWORD, or the number in a string value (decimal, or hexadecimal after
    /// "0x" or "#"; text without a number gives 0).
    std::uint32_t query_dword_value(const wchar_t* name, std::uint32_t default_value) const;

private:
    HKEY key_ = nullptr;
};

} // namespace dvkutils
