#pragma once

// What the stand-in's members share: handing out results as COM does.

#include <powerpoint/standin.h>

#include <string>

// Counts the call under the name of the member it stands in (the function's
// own name, so that no name is typed by hand) and returns from the member when
// it is refused or made to fail.
#define PPT_ENTER() PPT_ENTER_AS(__func__)
// The same for a member that exists from major version `since` on.
#define PPT_ENTER_SINCE(since) PPT_ENTER_AS(__func__, since)
// The same for a member counted under another name than its function's.
#define PPT_ENTER_AS(...)                                                                                              \
    do {                                                                                                               \
        const HRESULT entered = Enter(__VA_ARGS__);                                                                    \
        if (FAILED(entered))                                                                                           \
            return entered;                                                                                            \
    } while (false)

// A property read: enters the member, then hands out `value` through `out` (an
// object as a new reference, a text as a new BSTR, anything else as a copy).
#define PPT_GET(value, out)                                                                                            \
    do {                                                                                                               \
        PPT_ENTER();                                                                                                   \
        return GiveProperty(value, out);                                                                               \
    } while (false)
#define PPT_GET_SINCE(value, out, since)                                                                               \
    do {                                                                                                               \
        PPT_ENTER_SINCE(since);                                                                                        \
        return GiveProperty(value, out);                                                                               \
    } while (false)

namespace ppt {

/// Gives the caller a new reference to `object` (null allowed) as interface I.
template <class I, class T>
HRESULT Give(T* object, I** out)
{
    if (!out)
        return E_POINTER;
    *out = object;
    if (object)
        object->AddRef();
    return S_OK;
}

template <class T>
HRESULT GiveValue(T value, T* out)
{
    if (!out)
        return E_POINTER;
    *out = value;
    return S_OK;
}

/// A new BSTR of the whole text, NULs included.
HRESULT GiveText(const std::wstring& text, BSTR* out);

/// What PPT_GET hands out, by the kind of value.
template <class I, class T>
HRESULT GiveProperty(const CComPtr<T>& object, I** out)
{
    return Give(object.p, out);
}
template <class I, class T>
HRESULT GiveProperty(T* object, I** out)
{
    return Give(object, out);
}
template <class T>
HRESULT GiveProperty(T value, T* out)
{
    return GiveValue(value, out);
}
inline HRESULT GiveProperty(const std::wstring& text, BSTR* out)
{
    return GiveText(text, out);
}

/// The text of a BSTR argument; a null BSTR is the empty text.
std::wstring TextOf(BSTR text);

/// The number in an index VARIANT (VT_I2, VT_I4, VT_INT and their unsigned forms).
bool IndexOf(const VARIANT& index, LONG& value);

} // namespace ppt
