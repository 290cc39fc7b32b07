#pragma once

#include <libtamberly/IControlStateListener.h>

#include <algorithm>
#include <deque>

namespace libtamberly {

/// The control-state registry over listener pointers L (shared pointers to
/// IControlStateListener) implementing interface I. Notifications walk a copy
/// of the listeners and skip those removed meanwhile. Application thread only.
template <class L, class I>
class CControlsStateDispatcherImpl : public I {
public:
    void AddListener(L listener) override { listeners_.push_back(std::move(listener)); }

    void RemoveListener(const IControlStateListener* listener) override
    {
        listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                        [&](const L& registered) { return registered.get() == listener; }),
                         listeners_.end());
    }

    /// Calls SetChecked on every listener of `controlId`, in registration order.
    void NotifyChecked(unsigned int controlId, const bool& checked)
    {
        Notify(controlId, &IControlStateListener::SetChecked, checked);
    }

    /// Calls Enable on every listener of `controlId`, in registration order.
    void NotifyEnable(unsigned int controlId, const bool& enable)
    {
        Notify(controlId, &IControlStateListener::Enable, enable);
    }

private:
    void Notify(unsigned int controlId, void (IControlStateListener::*operation)(bool), bool value)
    {
        const std::deque<L> snapshot = listeners_;
        for (const L& listener : snapshot) {
            if (listener->GetControlId() != controlId || !IsRegistered(listener))
                continue;
            ((*listener).*operation)(value);
        }
    }

    bool IsRegistered(const L& listener) const
    {
        return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
    }

    std::deque<L> listeners_;
};

} // namespace libtamberly
