#pragma once

// The base of the layer's DirectShow objects: a reference count of its own
// that an outer object may take over (aggregation). The class answers
// NonDelegatingQueryInterface; its public IUnknown (DECLARE_IUNKNOWN) forwards
// to the owner: the outer object when there is one, else itself.

#include <com/unknown.h>

#include <atomic>

using LPCTSTR = const wchar_t*;

struct INonDelegatingUnknown {
    virtual HRESULT NonDelegatingQueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG NonDelegatingAddRef() = 0;
    virtual ULONG NonDelegatingRelease() = 0;

protected:
    ~INonDelegatingUnknown() = default;
};

class CUnknown : public INonDelegatingUnknown {
public:
    /// `name` is for debugging only; `outer` is the aggregating object or null.
    CUnknown(LPCTSTR name, LPUNKNOWN outer);
    CUnknown(LPCTSTR name, LPUNKNOWN outer, HRESULT* result) : CUnknown(name, outer) { (void)result; }
    virtual ~CUnknown() = default;
    CUnknown(const CUnknown&) = delete;
    CUnknown& operator=(const CUnknown&) = delete;

    /// Answers IUnknown with the non-delegating identity.
    HRESULT NonDelegatingQueryInterface(REFIID iid, void** object) override;
    ULONG NonDelegatingAddRef() override;
    /// Deletes the object when the count reaches 0.
    ULONG NonDelegatingRelease() override;

    /// The IUnknown that counts references for this object.
    LPUNKNOWN GetOwner() const { return owner_; }

protected:
    std::atomic<LONG> m_cRef{0};

private:
    // The non-delegating identity as a real IUnknown, so that no cast between
    // unrelated interface layouts is needed.
    class CInner : public IUnknown {
    public:
        explicit CInner(CUnknown* self) : self_(self) {}
        HRESULT QueryInterface(REFIID iid, void** object) override
        {
            return self_->NonDelegatingQueryInterface(iid, object);
        }
        ULONG AddRef() override { return self_->NonDelegatingAddRef(); }
        ULONG Release() override { return self_->NonDelegatingRelease(); }

    private:
        CUnknown* self_;
    };

    CInner inner_;
    LPUNKNOWN owner_;

    friend class CInner;

public:
    /// The non-delegating identity, which an aggregating object holds.
    LPUNKNOWN NonDelegatingUnknown() { return &inner_; }
};

/// Hands out `unknown` (an interface of the object) with a reference added.
HRESULT GetInterface(LPUNKNOWN unknown, void** object);

/// The IUnknown members of a class derived from CUnknown, forwarding to its owner.
#define DECLARE_IUNKNOWN                                                                                               \
    HRESULT QueryInterface(REFIID riid, void** ppv) override                                                           \
    {                                                                                                                  \
        return GetOwner()->QueryInterface(riid, ppv);                                                                  \
    }                                                                                                                  \
    ULONG AddRef() override                                                                                            \
    {                                                                                                                  \
        return GetOwner()->AddRef();                                                                                   \
    }                                                                                                                  \
    ULONG Release() override                                                                                           \
    {                                                                                                                  \
        return GetOwner()->Release();                                                                                  \
    }

/// The IDispatch members of an interface the layer answers only by vtable.
#define DECLARE_NO_DISPATCH                                                                                            \
    HRESULT GetTypeInfoCount(UINT* count) override                                                                     \
    {                                                                                                                  \
        if (count)                                                                                                     \
            *count = 0;                                                                                                \
        return S_OK;                                                                                                   \
    }                                                                                                                  \
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override                                                              \
    {                                                                                                                  \
        return E_NOTIMPL;                                                                                              \
    }                                                                                                                  \
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override                                             \
    {                                                                                                                  \
        return E_NOTIMPL;                                                                                              \
    }                                                                                                                  \
    HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override                      \
    {                                                                                                                  \
        return E_NOTIMPL;                                                                                              \
    }
