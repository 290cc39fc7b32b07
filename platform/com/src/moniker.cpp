/*
 * Implements an in-memory property bag, a mutex-guarded map from case-sensitive names to values,
 * and a helper that binds a moniker without a bind context. Write stores a copy and Read returns
 * one, so callers stay responsible for their own variants.
 */
#include <com/moniker.h>

#include <com/object.h>

#include <map>
#include <mutex>
#include <string>

namespace {

// Values are kept as variants the bag owns; reads hand out copies.
class CPropertyBag : public com::Object<IPropertyBag> {
public:
    ~CPropertyBag() override
    {
        for (auto& entry : values_)
            VariantClear(&entry.second);
    }

    HRESULT Read(LPCOLESTR name, VARIANT* value, IErrorLog*) override
    {
        if (!name || !value)
            return E_POINTER;
        std::lock_guard<std::mutex> lock(mutex_);
        const auto found = values_.find(name);
        if (found == values_.end())
            return E_INVALIDARG;
        // Taken before VariantCopy overwrites it, so the caller must set `vt` even to accept any
        // type (VT_EMPTY).
        const VARTYPE wanted = value->vt;
        const HRESULT hr = VariantCopy(value, &found->second);
        if (FAILED(hr))
            return hr;
        // A caller that names a type gets the value only in that type.
        if (wanted != VT_EMPTY && wanted != found->second.vt) {
            // The value was already copied out, so it is freed again; a VT_I4 entry asked for as
            // VT_BSTR ends here.
            VariantClear(value);
            return DISP_E_TYPEMISMATCH;
        }
        return S_OK;
    }

    HRESULT Write(LPCOLESTR name, VARIANT* value) override
    {
        if (!name || !value)
            return E_POINTER;
        VARIANT copy;
        VariantInit(&copy);
        // Copied before the map is touched, so a failed copy leaves the old value in place.
        const HRESULT hr = VariantCopy(&copy, value);
        if (FAILED(hr))
            return hr;
        std::lock_guard<std::mutex> lock(mutex_);
        // A new entry starts zeroed, which is VT_EMPTY, so clearing it is harmless.
        auto& slot = values_[name];
        VariantClear(&slot);
        slot = copy;
        return S_OK;
    }

private:
    std::mutex mutex_;
    std::map<std::wstring, VARIANT> values_;
};

} // namespace

HRESULT BindMoniker(IMoniker* moniker, DWORD, REFIID iid, LPVOID* object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (!moniker)
        return E_INVALIDARG;
    return moniker->BindToObject(nullptr, nullptr, iid, object);
}

namespace com {

CComPtr<IPropertyBag> MakePropertyBag()
{
    return CComPtr<IPropertyBag>(new CPropertyBag);
}

} // namespace com
