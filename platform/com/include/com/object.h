#pragma once

// The reference counting and QueryInterface that every COM object of the layer
// shares. A class lists the interfaces it answers for:
//
//     class CThing : public com::Object<IThing, IOther> { ... };
//
// QueryInterface answers IUnknown, every listed interface by its id, and
// IDispatch when a listed interface derives from it. Objects are made with
// com::Make, which hands out the first reference. The count is atomic, so an
// object may be released on any thread; anything else is the object's own care.

#include <com/com_ptr.h>
#include <win32/error.h>

#include <atomic>
#include <type_traits>

namespace com {

template <class First, class... Rest>
class Object : public First, public Rest... {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = Find(iid);
        if (!*object)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    template <class Q>
    HRESULT QueryInterface(Q** object)
    {
        return QueryInterface(__uuidof(Q), reinterpret_cast<void**>(object));
    }
    ULONG AddRef() override { return ++references_; }
    ULONG Release() override
    {
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    virtual ~Object() = default;

private:
    template <class I>
    bool Answers(REFIID iid, void*& found)
    {
        if (found || !IsEqualGUID(iid, __uuidof(I)))
            return false;
        found = static_cast<I*>(this);
        return true;
    }
    template <class I>
    void FindDispatch(void*& found)
    {
        if constexpr (std::is_base_of_v<IDispatch, I>) {
            if (!found)
                found = static_cast<IDispatch*>(static_cast<I*>(this));
        }
    }
    void* Find(REFIID iid)
    {
        void* found = nullptr;
        if (IsEqualGUID(iid, IID_IUnknown))
            return static_cast<IUnknown*>(static_cast<First*>(this));
        Answers<First>(iid, found);
        (Answers<Rest>(iid, found), ...);
        if (!found && IsEqualGUID(iid, IID_IDispatch)) {
            FindDispatch<First>(found);
            (FindDispatch<Rest>(found), ...);
        }
        return found;
    }

    std::atomic<ULONG> references_{0};
};

/// A new object of class T with the first reference held by the result.
template <class T, class... Args>
CComPtr<T> Make(Args&&... args)
{
    return CComPtr<T>(new T(std::forward<Args>(args)...));
}

} // namespace com
