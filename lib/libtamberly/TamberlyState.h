#pragma once

#include <libtamberly/EventDispatcherImpl.h>
#include <libtamberly/IEventDispatcher.h>

#include <cstdint>

namespace libtamberly {

/// The editor state, one value from 0 to 13 (0 idle, 2 playing, 3 playback
/// paused, 4 to 7 recording audio or video and their paused states, 1 and 8 to
/// 13 the states of a synchronised run). Listeners are told only of changes;
/// a change made by a listener is told after the running round (see
/// CEventDispatcherImpl::DispatchValue). Application thread only.
class CTamberlyState : public CEventDispatcherImpl<IEventDispatcher<unsigned int>, unsigned int> {
public:
    explicit CTamberlyState(unsigned int state = 0) : state_(state) {}
    CTamberlyState(const CTamberlyState&) = delete;
    CTamberlyState& operator=(const CTamberlyState&) = delete;

    /// Stores and dispatches a different value; an equal one dispatches nothing.
    CTamberlyState& Set(const unsigned int& state);
    bool Is(const unsigned int& state) const { return state_ == state; }
    unsigned int Get() const { return state_; }

    class CListenerHelper;

private:
    unsigned int state_;
};

/// A base that subscribes its owner to the editor's state for the owner's
/// lifetime (or until it calls StopStateListening); the owner overrides
/// OnStateChanged. Made while the editor exists.
class CTamberlyState::CListenerHelper {
public:
    CListenerHelper();
    virtual ~CListenerHelper();
    CListenerHelper(const CListenerHelper&) = delete;
    CListenerHelper& operator=(const CListenerHelper&) = delete;

    virtual void OnStateChanged(unsigned int /*state*/) {}

protected:
    /// Ends the subscription before the owner goes, on the application thread:
    /// an owner destroyed on another thread must not touch the state there.
    void StopStateListening();

private:
    void OnStateEvent(unsigned int state) { OnStateChanged(state); }

    std::uint32_t cookie_ = 0;
    CTamberlyState* state_;
};

} // namespace libtamberly
