#pragma once

// GUIDs, interface and class ids, and the `__uuidof` lookup of the id that an
// interface or class is declared with.

#include <win32/types.h>

struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};
using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;
using LPGUID = GUID*;
using LPCLSID = CLSID*;

constexpr bool IsEqualGUID(REFGUID a, REFGUID b)
{
    for (int i = 0; i < 8; ++i) {
        if (a.Data4[i] != b.Data4[i])
            return false;
    }
    return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3;
}
constexpr bool IsEqualIID(REFIID a, REFIID b)
{
    return IsEqualGUID(a, b);
}
constexpr bool IsEqualCLSID(REFCLSID a, REFCLSID b)
{
    return IsEqualGUID(a, b);
}
constexpr bool operator==(REFGUID a, REFGUID b)
{
    return IsEqualGUID(a, b);
}
constexpr bool operator!=(REFGUID a, REFGUID b)
{
    return !IsEqualGUID(a, b);
}

inline constexpr GUID GUID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};

namespace com {

namespace detail {
constexpr unsigned HexDigit(char c)
{
    return c >= '0' && c <= '9'   ? unsigned(c - '0')
           : c >= 'a' && c <= 'f' ? unsigned(c - 'a' + 10)
           : c >= 'A' && c <= 'F' ? unsigned(c - 'A' + 10)
                                  : throw "not a hexadecimal digit";
}
constexpr unsigned long long Hex(const char* text, int digits)
{
    unsigned long long value = 0;
    for (int i = 0; i < digits; ++i)
        value = value * 16 + HexDigit(text[i]);
    return value;
}
} // namespace detail

/// A GUID from its registry text without braces, "00000000-0000-0000-C000-000000000046";
/// meant for constant ids (a malformed text does not compile in a constant).
constexpr GUID MakeGuid(const char* text)
{
    GUID guid{};
    guid.Data1 = static_cast<DWORD>(detail::Hex(text, 8));
    guid.Data2 = static_cast<WORD>(detail::Hex(text + 9, 4));
    guid.Data3 = static_cast<WORD>(detail::Hex(text + 14, 4));
    guid.Data4[0] = static_cast<BYTE>(detail::Hex(text + 19, 2));
    guid.Data4[1] = static_cast<BYTE>(detail::Hex(text + 21, 2));
    for (int i = 0; i < 6; ++i)
        guid.Data4[2 + i] = static_cast<BYTE>(detail::Hex(text + 24 + 2 * i, 2));
    return guid;
}

/// The id that a type is declared with; specialised by COM_DECLARE_UUID.
template <class T>
struct Uuid;

} // namespace com

/// Gives `type` the id `text`. Use at global scope, with a qualified type name.
#define COM_DECLARE_UUID(type, text)                                                                                   \
    namespace com {                                                                                                    \
    template <>                                                                                                        \
    struct Uuid<type> {                                                                                                \
        static constexpr GUID value = MakeGuid(text);                                                                  \
    };                                                                                                                 \
    }

/// The id of an interface or class type, as the callers spell it.
#define __uuidof(type) (::com::Uuid<type>::value)
