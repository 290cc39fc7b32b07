#pragma once

#include "Forward.h"

#include <cassert>

namespace genswf {

/// The base of the wrappers that hold just one counted reference to a T.
template <class T>
class CPpt {
public:
    /// Takes a reference of its own; `object` must not be null.
    explicit CPpt(T* object) : object_(object) { assert(object && "a wrapper is made only from an interface"); }
    virtual ~CPpt() = default;
    CPpt(const CPpt&) = delete;
    CPpt& operator=(const CPpt&) = delete;

    /// A counted copy of the wrapped interface.
    CComPtr<T> GetInterface() const { return object_; }

protected:
    T* Get() const { return object_.p; }

private:
    CComPtr<T> object_;
};

} // namespace genswf
