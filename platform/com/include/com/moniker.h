#pragma once

// Monikers and property bags, as far as device enumeration uses them: a
// moniker names an object that it binds to on request, and its storage is a
// property bag of named values.

#include <com/com_ptr.h>
#include <com/unknown.h>
#include <com/variant.h>

struct IBindCtx;
struct IErrorLog;

struct IPropertyBag : IUnknown {
    /// Copies the named value into `value` (VT_EMPTY on entry takes the stored
    /// type); E_INVALIDARG for a name the bag does not hold.
    virtual HRESULT Read(LPCOLESTR name, VARIANT* value, IErrorLog* log) = 0;
    virtual HRESULT Write(LPCOLESTR name, VARIANT* value) = 0;

protected:
    ~IPropertyBag() = default;
};
COM_DECLARE_UUID(IPropertyBag, "55272A00-42CB-11CE-8135-00AA004BB851")
inline constexpr IID IID_IPropertyBag = __uuidof(IPropertyBag);

struct IMoniker : IUnknown {
    /// Makes (or finds) the named object and gives its interface `iid`.
    virtual HRESULT BindToObject(IBindCtx* context, IMoniker* left, REFIID iid, void** object) = 0;
    /// Gives the object's storage; the device monikers answer IPropertyBag.
    virtual HRESULT BindToStorage(IBindCtx* context, IMoniker* left, REFIID iid, void** object) = 0;
    /// The display name in memory from CoTaskMemAlloc, which the caller frees.
    virtual HRESULT GetDisplayName(IBindCtx* context, IMoniker* left, LPOLESTR* name) = 0;

protected:
    ~IMoniker() = default;
};
COM_DECLARE_UUID(IMoniker, "0000000F-0000-0000-C000-000000000046")
inline constexpr IID IID_IMoniker = __uuidof(IMoniker);

struct IEnumMoniker : IUnknown {
    virtual HRESULT Next(ULONG count, IMoniker** monikers, ULONG* fetched) = 0;
    virtual HRESULT Skip(ULONG count) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IEnumMoniker** copy) = 0;

protected:
    ~IEnumMoniker() = default;
};
COM_DECLARE_UUID(IEnumMoniker, "00000102-0000-0000-C000-000000000046")
inline constexpr IID IID_IEnumMoniker = __uuidof(IEnumMoniker);

/// The moniker's BindToObject without a bind context; `options` is unused.
HRESULT BindMoniker(IMoniker* moniker, DWORD options, REFIID iid, LPVOID* object);

namespace com {

/// A property bag over a fixed set of values, copied in; writes replace or add.
/// Safe between threads.
CComPtr<IPropertyBag> MakePropertyBag();

} // namespace com
