#include <dvkutils/reg_key.h>

#include <dvkutils/string_utils.h>

#include <win32/error.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace dvkutils {
namespace {

constexpr std::size_t kBufferCharacters = 65536;

struct query_result {
    bool ok = false;
    DWORD type = REG_NONE;
    std::vector<wchar_t> buffer;
    DWORD bytes = 0;

    // The text of the bytes the query returned, up to the first NUL: a value that
    // fills the buffer without a terminator must not be read past its end.
    std::wstring text() const
    {
        const std::size_t count = std::min<std::size_t>(bytes / sizeof(wchar_t), buffer.size());
        const auto end = std::find(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(count), L'\0');
        return std::wstring(buffer.begin(), end);
    }

    std::uint32_t dword() const
    {
        std::uint32_t value = 0;
        std::memcpy(&value, buffer.data(), sizeof value);
        return value;
    }
};

query_result query(HKEY key, const wchar_t* name, std::size_t characters)
{
    query_result result;
    result.buffer.assign(characters, L'\0');
    result.bytes = static_cast<DWORD>(characters * sizeof(wchar_t));
    result.ok = RegQueryValueExW(key, name, nullptr, &result.type, reinterpret_cast<BYTE*>(result.buffer.data()),
                                 &result.bytes) == ERROR_SUCCESS;
    return result;
}

bool is_string_type(DWORD type)
{
    return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ;
}

} // namespace

reg_key::~reg_key()
{
    close();
}

LONG reg_key::create(HKEY parent, const wchar_t* path)
{
    HKEY created = nullptr;
    const LONG status = RegCreateKeyExW(parent, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                                        nullptr, &created, nullptr);
    if (status != ERROR_SUCCESS)
        return status;
    const LONG closed = key_ ? RegCloseKey(key_) : static_cast<LONG>(ERROR_SUCCESS);
    key_ = created;
    return closed;
}

LONG reg_key::open(HKEY parent, const wchar_t* path, REGSAM access)
{
    HKEY opened = nullptr;
    const LONG status = RegOpenKeyExW(parent, path, 0, access, &opened);
    if (status != ERROR_SUCCESS)
        return status;
    close();
    key_ = opened;
    return status;
}

bool reg_key::close()
{
    if (!key_)
        return true;
    const LONG status = RegCloseKey(key_);
    key_ = nullptr;
    return status == ERROR_SUCCESS;
}

bool reg_key::set_dword_value(std::uint32_t value, const wchar_t* name)
{
    return RegSetValueExW(key_, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value) ==
           ERROR_SUCCESS;
}

bool reg_key::set_string_value(const wchar_t* value, const wchar_t* name)
{
    const auto bytes = static_cast<DWORD>((std::wcslen(value) + 1) * sizeof(wchar_t));
    return RegSetValueExW(key_, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value), bytes) == ERROR_SUCCESS;
}

std::wstring reg_key::query_string_value(const wchar_t* name, const std::wstring& default_value) const
{
    const query_result result = query(key_, name, std::max(default_value.size() + 1, kBufferCharacters));
    if (!result.ok)
        return default_value;
    if (is_string_type(result.type))
        return result.text();
    if (result.type == REG_DWORD)
        return uint_to_hex_string(result.dword());
    return default_value;
}

std::uint32_t reg_key::query_dword_value(const wchar_t* name, std::uint32_t default_value) const
{
    const query_result result = query(key_, name, kBufferCharacters);
    if (!result.ok)
        return default_value;
    if (result.type == REG_DWORD)
        return result.dword();
    if (is_string_type(result.type))
        return static_cast<std::uint32_t>(string_to_int(result.text()));
    return default_value;
}

} // namespace dvkutils
