#pragma once

#include <cstdint>
#include <functional>

namespace libtamberly {

/// The listener side of a registry of callbacks over event type E. Cookies
/// start at 1, grow by one and are never reused.
template <class E>
class IEventDispatcher {
public:
    using Callback = std::function<void(const E&)>;

    virtual ~IEventDispatcher() = default;
    /// Returns the cookie that removes the callback again.
    virtual std::uint32_t AddListener(const Callback& callback) = 0;
    /// A cookie that is not registered (any more) changes nothing.
    virtual void RemoveListener(std::uint32_t cookie) = 0;
};

} // namespace libtamberly
