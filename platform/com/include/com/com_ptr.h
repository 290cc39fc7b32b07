#pragma once

// A smart interface pointer: holds one counted reference and releases it.

#include <com/unknown.h>

#include <cassert>
#include <cstddef>
#include <utility>

template <class T>
class CComPtr {
public:
    CComPtr() = default;
    CComPtr(std::nullptr_t) {}
    /// Takes a reference of its own to `pointer`.
    CComPtr(T* pointer) : p(pointer)
    {
        if (p)
            p->AddRef();
    }
    CComPtr(const CComPtr& other) : CComPtr(other.p) {}
    CComPtr(CComPtr&& other) noexcept : p(other.p) { other.p = nullptr; }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    CComPtr(const CComPtr<U>& other) : CComPtr(static_cast<T*>(other.p))
    {
    }
    ~CComPtr() { Release(); }

    CComPtr& operator=(const CComPtr& other)
    {
        CComPtr copy(other);
        Swap(copy);
        return *this;
    }
    CComPtr& operator=(CComPtr&& other) noexcept
    {
        CComPtr moved(std::move(other));
        Swap(moved);
        return *this;
    }
    CComPtr& operator=(T* pointer)
    {
        CComPtr copy(pointer);
        Swap(copy);
        return *this;
    }
    CComPtr& operator=(std::nullptr_t)
    {
        Release();
        return *this;
    }

    operator T*() const { return p; }
    T* operator->() const
    {
        assert(p && "calling through an empty interface pointer");
        return p;
    }
    T& operator*() const { return *p; }
    /// The address to receive a new reference into; the pointer must be empty.
    T** operator&()
    {
        assert(!p && "receiving into a pointer that still holds a reference");
        return &p;
    }
    bool operator!() const { return p == nullptr; }

    void Release()
    {
        T* old = p;
        p = nullptr;
        if (old)
            old->Release();
    }
    /// Takes over a reference the caller owns, without adding one.
    void Attach(T* pointer)
    {
        Release();
        p = pointer;
    }
    /// Hands the reference to the caller, who then owns it.
    T* Detach()
    {
        T* old = p;
        p = nullptr;
        return old;
    }
    /// Gives the caller a new reference; E_POINTER for a null out-pointer.
    HRESULT CopyTo(T** out) const
    {
        if (!out)
            return E_POINTER;
        *out = p;
        if (p)
            p->AddRef();
        return S_OK;
    }
    template <class Q>
    HRESULT QueryInterface(Q** out) const
    {
        assert(p && "querying an empty interface pointer");
        return p->QueryInterface(__uuidof(Q), reinterpret_cast<void**>(out));
    }
    void Swap(CComPtr& other) noexcept { std::swap(p, other.p); }

    T* p = nullptr;
};
