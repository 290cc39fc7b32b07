// The filter graph manager: the event queue the filters report to.

#include "filter_graph.h"

#include <algorithm>

namespace dshow {

// With two renderers, the first EC_COMPLETE leaves completed_ with one entry and is swallowed; the
// second reaches renderers_ and is queued with param2 cleared. completeSent_ drops later ones
// until ResetCompletion. Other codes go straight to the queue.
HRESULT CFilterGraph::Notify(LONG code, LONG_PTR param1, LONG_PTR param2)
{
    std::lock_guard<std::mutex> lock(eventMutex_);
    if (code == EC_COMPLETE) {
        // One completion for the graph, once every renderer has finished.
        completed_.insert(param2);
        if (static_cast<int>(completed_.size()) < renderers_ || completeSent_)
            return S_OK;
        completeSent_ = true;
        param2 = 0;
    }
    events_.push_back({code, param1, param2});
    // Set and reset under eventMutex_, so the handle's state follows whether events_ has entries.
    SetEvent(eventHandle_);
    eventAdded_.notify_all();
    return S_OK;
}

HRESULT CFilterGraph::GetEventHandle(OAEVENT* event)
{
    if (!event)
        return E_POINTER;
    *event = reinterpret_cast<OAEVENT>(eventHandle_);
    return S_OK;
}

HRESULT CFilterGraph::GetEvent(LONG* code, LONG_PTR* param1, LONG_PTR* param2, LONG timeout)
{
    if (!code || !param1 || !param2)
        return E_POINTER;
    std::unique_lock<std::mutex> lock(eventMutex_);
    // On a timeout the three outputs stay untouched.
    if (!WaitFor(lock, timeout, [this] { return !events_.empty(); }))
        return E_ABORT;
    const SEvent event = events_.front();
    events_.pop_front();
    if (events_.empty())
        ResetEvent(eventHandle_);
    *code = event.code;
    *param1 = event.param1;
    *param2 = event.param2;
    return S_OK;
}

// Takes only the event that ends playback out of the queue and leaves those before it for
// GetEvent.
HRESULT CFilterGraph::WaitForCompletion(LONG timeout, LONG* code)
{
    if (!code)
        return E_POINTER;
    std::unique_lock<std::mutex> lock(eventMutex_);
    auto ending = [this] {
        return std::find_if(events_.begin(), events_.end(), [](const SEvent& e) {
            return e.code == EC_COMPLETE || e.code == EC_ERRORABORT || e.code == EC_USERABORT;
        });
    };
    if (!WaitFor(lock, timeout, [&] { return ending() != events_.end(); })) {
        *code = 0;
        return E_ABORT;
    }
    // The lock has been held since the wait succeeded, so the event is still there and found can't
    // be the end.
    const auto found = ending();
    *code = found->code;
    events_.erase(found);
    if (events_.empty())
        ResetEvent(eventHandle_);
    return S_OK;
}

HRESULT CFilterGraph::GetNotifyFlags(LONG* flags)
{
    if (!flags)
        return E_POINTER;
    *flags = 0;
    return S_OK;
}

} // namespace dshow
