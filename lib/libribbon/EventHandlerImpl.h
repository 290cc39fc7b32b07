#pragma once

#include <libribbon/IRibbonControl.h>

#include <map>
#include <utility>
#include <vector>

namespace libribbon {

/// The subscription store every control wrapper embeds. I is the kind's full
/// interface (a control and an event dispatcher at once).
template <class I>
class CEventHandlerImpl : public I {
public:
    unsigned Subscribe(const RibbonControlHandler& handler, unsigned filter) override
    {
        const unsigned cookie = ++lastCookie_;
        subscriptions_[cookie] = Subscription{handler, filter};
        return cookie;
    }

    void Unsubscribe(unsigned cookie) override { subscriptions_.erase(cookie); }

    /// Walks a copy of the subscriptions, so that a handler may subscribe or
    /// unsubscribe while it runs; a handler's exception ends the walk.
    void Fire(RibbonControlEvent event) override
    {
        std::vector<Subscription> snapshot;
        snapshot.reserve(subscriptions_.size());
        for (const auto& entry : subscriptions_)
            snapshot.push_back(entry.second);
        for (const Subscription& subscription : snapshot) {
            if (subscription.filter == RibbonControlEventAll || subscription.filter == event)
                subscription.handler(static_cast<IRibbonControl&>(*this), event);
        }
    }

private:
    struct Subscription {
        RibbonControlHandler handler;
        unsigned filter = 0;
    };

    std::map<unsigned, Subscription> subscriptions_;
    unsigned lastCookie_ = 0;
};

} // namespace libribbon
