#pragma once

#include <boost/shared_ptr.hpp>

namespace libtamberly {

class IControlStateListener;

/// A registry of control-state listeners, kept in registration order.
class IControlsStateDispatcher {
public:
    virtual ~IControlsStateDispatcher() = default;
    /// The registry shares ownership of the listener until it is removed.
    virtual void AddListener(boost::shared_ptr<IControlStateListener> listener) = 0;
    /// Every registration of that listener goes; an unknown one changes nothing.
    /// A listener's owner calls it before it goes.
    virtual void RemoveListener(const IControlStateListener* listener) = 0;
};

} // namespace libtamberly
