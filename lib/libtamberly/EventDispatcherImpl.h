#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace libtamberly {

/// The registry part of interface I (an IEventDispatcher<E> with operations of
/// its own). Dispatch calls the callbacks in cookie order over a snapshot of the
/// cookies and skips those removed meanwhile, so a callback may remove itself or
/// others, or destroy their owners; callbacks added during a dispatch are first
/// called by the next one. An exception from a callback ends the dispatch and
/// reaches its caller. Application thread only.
template <class I, class E>
class CEventDispatcherImpl : public I {
public:
    using Callback = typename I::Callback;

    std::uint32_t AddListener(const Callback& callback) override
    {
        listeners_[++counter_] = callback;
        return counter_;
    }

    void RemoveListener(std::uint32_t cookie) override { listeners_.erase(cookie); }

    virtual void Dispatch(const E& event)
    {
        std::vector<std::uint32_t> cookies;
        cookies.reserve(listeners_.size());
        for (const auto& listener : listeners_)
            cookies.push_back(listener.first);
        for (std::uint32_t cookie : cookies) {
            auto found = listeners_.find(cookie);
            if (found == listeners_.end())
                continue;
            // A copy: the callback may remove itself, which destroys the stored one.
            const Callback callback = found->second;
            callback(event);
        }
    }

protected:
    /// For registries that hold a value (`current`, a reference to the owner's
    /// own field, already changed). A change made by a listener while the value
    /// is being dispatched is not dispatched inside the running round: the round
    /// goes on handing the later listeners the value as it is now, so none of
    /// them receives an older one, and once it ends a new round tells everybody
    /// the latest value.
    void DispatchValue(const E& current)
    {
        if (dispatchingValue_) {
            valueChangedMeanwhile_ = true;
            return;
        }
        struct SGuard {
            bool& flag;
            ~SGuard() { flag = false; }
        } guard{dispatchingValue_};
        dispatchingValue_ = true;
        do {
            valueChangedMeanwhile_ = false;
            Dispatch(current);
        } while (valueChangedMeanwhile_);
    }

private:
    std::map<std::uint32_t, Callback> listeners_;
    std::uint32_t counter_ = 0;
    bool dispatchingValue_ = false;
    bool valueChangedMeanwhile_ = false;
};

} // namespace libtamberly
