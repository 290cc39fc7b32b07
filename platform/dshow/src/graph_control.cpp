// The filter graph manager: running, pausing and stopping the graph.

#include "filter_graph.h"

namespace dshow {

HRESULT CFilterGraph::Run()
{
    CAutoLock lock(&lock_);
    if (state_ == State_Running)
        return S_OK;
    if (state_ == State_Stopped) {
        const HRESULT hr = Pause();
        if (FAILED(hr))
            return hr;
    }
    // Stream time counts only running time: a pause moves the start on.
    const REFERENCE_TIME now = Now();
    if (!baseValid_) {
        start_ = now;
        baseValid_ = true;
    } else {
        start_ += now - pausedAt_;
    }
    for (IBaseFilter* filter : DownstreamFirst()) {
        const HRESULT hr = filter->Run(start_);
        if (FAILED(hr)) {
            Stop();
            return hr;
        }
    }
    state_ = State_Running;
    return S_OK;
}

HRESULT CFilterGraph::Pause()
{
    CAutoLock lock(&lock_);
    if (state_ == State_Paused)
        return S_OK;
    if (state_ == State_Stopped) {
        if (!clockChosen_)
            ChooseClock();
        for (const auto& entry : filters_)
            entry.filter->SetSyncSource(clock_);
        ResetCompletion();
        baseValid_ = false;
    } else {
        pausedAt_ = Now();
    }
    for (IBaseFilter* filter : DownstreamFirst()) {
        const HRESULT hr = filter->Pause();
        if (FAILED(hr)) {
            Stop();
            return hr;
        }
    }
    state_ = State_Paused;
    return S_OK;
}

HRESULT CFilterGraph::Stop()
{
    CAutoLock lock(&lock_);
    HRESULT result = S_OK;
    // Renderers first: they stop waiting and refuse samples, so each
    // source thread comes out of its delivery and can be ended.
    for (IBaseFilter* filter : DownstreamFirst()) {
        const HRESULT hr = filter->Stop();
        if (FAILED(hr) && SUCCEEDED(result))
            result = hr;
    }
    state_ = State_Stopped;
    baseValid_ = false;
    return result;
}

HRESULT CFilterGraph::GetState(LONG, OAFilterState* state)
{
    if (!state)
        return E_POINTER;
    *state = state_;
    return S_OK;
}

} // namespace dshow
