#pragma once

// What every wrapper's source shares: the place of a throw, the failure
// message, and reading a property or a child object once.

#include "Cached.h"
#include "PPTException.h"

#include <com/com_ptr.h>
#include <com/variant.h>

#include <boost/shared_ptr.hpp>

#include <string>

namespace genswf {

/// Where a failure is reported: the wrapper's source file and line.
struct SThrowSite {
    const char* file;
    int line;
};
#define GENSWF_SITE (::genswf::SThrowSite{__FILE_NAME__, __LINE__})

/// " in file " with the file, " at line " with the line.
std::wstring SiteText(SThrowSite site);
/// Throws CPPTException "PPT Exception in file ... at line ...".
[[noreturn]] void ThrowPPT(SThrowSite site);

inline void Check(HRESULT hr, SThrowSite site)
{
    if (FAILED(hr))
        ThrowPPT(site);
}

/// Reads a property once: the first call asks PowerPoint and keeps the value,
/// a failed read throws and keeps nothing.
template <class T, class O, class J, class R>
T ReadOnce(SCached<T>& cache, O* object, HRESULT (J::*member)(R*), SThrowSite site)
{
    if (!cache.filled) {
        R raw{};
        Check((object->*member)(&raw), site);
        cache.value = static_cast<T>(raw);
        cache.filled = true;
    }
    return cache.value;
}

template <class O, class J>
std::wstring ReadOnce(SCached<std::wstring>& cache, O* object, HRESULT (J::*member)(BSTR*), SThrowSite site)
{
    if (!cache.filled) {
        BSTR raw = nullptr;
        Check((object->*member)(&raw), site);
        cache.value = BstrToWString(raw);
        SysFreeString(raw);
        cache.filled = true;
    }
    return cache.value;
}

/// A sentinel read: the flag is set before the call, so a failure keeps `fallback`.
template <class T, class O, class J, class R>
T ReadOnceOr(SCached<T>& cache, O* object, HRESULT (J::*member)(R*), T fallback)
{
    if (!cache.filled) {
        cache.filled = true;
        R raw{};
        cache.value = SUCCEEDED((object->*member)(&raw)) ? static_cast<T>(raw) : fallback;
    }
    return cache.value;
}

/// Reads an interface-valued property once and wraps it once; every later
/// call gives the same wrapper. A failed read, or no object, throws.
template <class W, class I, class O, class J>
boost::shared_ptr<W> ChildOnce(CComPtr<I>& cachedInterface, boost::shared_ptr<W>& cachedWrapper, O* object,
                               HRESULT (J::*member)(I**), SThrowSite site)
{
    if (!cachedWrapper) {
        if (!cachedInterface) {
            CComPtr<I> read;
            Check((object->*member)(&read), site);
            if (!read)
                ThrowPPT(site);
            cachedInterface = read;
        }
        cachedWrapper = W::Create(cachedInterface);
    }
    return cachedWrapper;
}

/// A VT_I4 index VARIANT for a collection's Item.
VARIANT IndexVariant(int oneBased);

} // namespace genswf
