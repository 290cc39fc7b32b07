#pragma once

// What every wrapper's source shares: the place of a throw, the failure
// message, and reading a property or a child object once.

#include "Cached.h"
#include "PPTException.h"

#include <com/com_ptr.h>
#include <com/variant.h>

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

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

/// The per-index caches of a collection: its count, read once, and for each
/// index the item's interface and its wrapper. An index outside the count
/// gives an empty result without asking PowerPoint.
template <class I, class W>
class CItemCache {
public:
    /// `readCount(LONG*)` asks PowerPoint for the count, the first time only.
    template <class ReadCount>
    int Count(ReadCount readCount, SThrowSite site)
    {
        if (!filled_) {
            LONG count = 0;
            Check(readCount(&count), site);
            const std::size_t size = count > 0 ? static_cast<std::size_t>(count) : 0;
            interfaces_.resize(size);
            wrappers_.resize(size);
            filled_ = true;
        }
        return static_cast<int>(interfaces_.size());
    }

    /// `readItem(oneBasedIndex, I**)` asks PowerPoint for an item not read yet.
    template <class ReadCount, class ReadItem>
    CComPtr<I> Interface(int index, ReadCount readCount, ReadItem readItem, SThrowSite site)
    {
        if (index < 0 || index >= Count(readCount, site))
            return nullptr;
        CComPtr<I>& entry = interfaces_[static_cast<std::size_t>(index)];
        if (!entry) {
            CComPtr<I> item;
            Check(readItem(index + 1, &item), site);
            if (!item)
                ThrowPPT(site);
            entry = item;
        }
        return entry;
    }

    template <class ReadCount, class ReadItem>
    boost::shared_ptr<W> Wrapper(int index, ReadCount readCount, ReadItem readItem, SThrowSite site)
    {
        if (index < 0 || index >= Count(readCount, site))
            return nullptr;
        boost::shared_ptr<W>& entry = wrappers_[static_cast<std::size_t>(index)];
        if (!entry)
            entry = W::Create(Interface(index, readCount, readItem, site));
        return entry;
    }

private:
    bool filled_ = false;
    std::vector<CComPtr<I>> interfaces_;
    std::vector<boost::shared_ptr<W>> wrappers_;
};

/// Item of a collection that takes its index as a VARIANT of type VT_I4.
template <class O, class I>
HRESULT ItemByVariant(O* collection, int oneBased, I** item)
{
    VARIANT index = IndexVariant(oneBased);
    const HRESULT hr = collection->Item(index, item);
    VariantClear(&index);
    return hr;
}

} // namespace genswf
