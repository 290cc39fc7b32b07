#pragma once

// What the stand-in's members share: handing out results as COM does.

#include <powerpoint/standin.h>

#include <string>

// Counts the call and returns from the member when it is refused or made to fail.
#define PPT_ENTER(...)                                                                                                 \
    do {                                                                                                               \
        const HRESULT entered = Enter(__VA_ARGS__);                                                                    \
        if (FAILED(entered))                                                                                           \
            return entered;                                                                                            \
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

/// The text of a BSTR argument; a null BSTR is the empty text.
std::wstring TextOf(BSTR text);

/// The number in an index VARIANT (VT_I2, VT_I4, VT_INT and their unsigned forms).
bool IndexOf(const VARIANT& index, LONG& value);

/// The text folded for comparisons without regard to case.
std::wstring Fold(const std::wstring& text);
std::wstring Upper(const std::wstring& text);

} // namespace ppt
