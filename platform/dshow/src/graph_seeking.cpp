// The filter graph manager: seeking, passed to the seekable pins upstream of the renderers.

#include "filter_graph.h"

#include <algorithm>

namespace dshow {

// The graph can do what its seekers have in common. Reading the current position is added
// regardless of them, because GetCurrentPosition works it out here from stream time.
HRESULT CFilterGraph::GetCapabilities(DWORD* capabilities)
{
    if (!capabilities)
        return E_POINTER;
    const auto seekers = Seekers();
    if (seekers.empty())
        return E_NOTIMPL;
    // Starts with every bit set so that the AND leaves the common ones: seekers with 0x7 and 0x5
    // give 0x5.
    DWORD all = ~0u;
    for (const auto& seeker : seekers) {
        // Zero beforehand, so a seeker that fails without writing takes its bits away rather than
        // adding stray ones.
        DWORD one = 0;
        seeker->GetCapabilities(&one);
        all &= one;
    }
    *capabilities = all | AM_SEEKING_CanGetCurrentPos;
    return S_OK;
}

HRESULT CFilterGraph::CheckCapabilities(DWORD* capabilities)
{
    if (!capabilities)
        return E_POINTER;
    DWORD mine = 0;
    const HRESULT hr = GetCapabilities(&mine);
    if (FAILED(hr))
        return hr;
    // Kept because the next line overwrites the request. With 0x1 available, asking for 0x9 leaves
    // 0x1 and gives S_FALSE, asking for 0x8 leaves 0 and gives E_FAIL, and asking for 0 gives
    // S_OK.
    const DWORD asked = *capabilities;
    *capabilities &= mine;
    return *capabilities == asked ? S_OK : (*capabilities ? S_FALSE : E_FAIL);
}

HRESULT CFilterGraph::IsFormatSupported(const GUID* format)
{
    if (!format)
        return E_POINTER;
    // An unsupported format is a plain "no" here, S_FALSE, which SUCCEEDED still accepts;
    // SetTimeFormat turns the same case into an error.
    return IsEqualGUID(*format, TIME_FORMAT_MEDIA_TIME) ? S_OK : S_FALSE;
}

HRESULT CFilterGraph::QueryPreferredFormat(GUID* format)
{
    if (!format)
        return E_POINTER;
    *format = TIME_FORMAT_MEDIA_TIME;
    return S_OK;
}

HRESULT CFilterGraph::SetTimeFormat(const GUID* format)
{
    if (!format)
        return E_POINTER;
    return IsEqualGUID(*format, TIME_FORMAT_MEDIA_TIME) ? S_OK : E_INVALIDARG;
}

// The longest stream decides. Seekers that fail are passed over, so if none can tell, the result
// is 0 with S_OK.
HRESULT CFilterGraph::GetDuration(LONGLONG* duration)
{
    if (!duration)
        return E_POINTER;
    const auto seekers = Seekers();
    if (seekers.empty())
        return E_NOTIMPL;
    LONGLONG longest = 0;
    for (const auto& seeker : seekers) {
        LONGLONG one = 0;
        if (SUCCEEDED(seeker->GetDuration(&one)))
            longest = std::max(longest, one);
    }
    *duration = longest;
    return S_OK;
}

HRESULT CFilterGraph::GetStopPosition(LONGLONG* stop)
{
    const auto seekers = Seekers();
    if (seekers.empty())
        return E_NOTIMPL;
    // The first seeker speaks for the graph, since SetPositions hands the same stop to them all.
    return seekers.front()->GetStopPosition(stop);
}

HRESULT CFilterGraph::GetCurrentPosition(LONGLONG* current)
{
    if (!current)
        return E_POINTER;
    // Holds state_, baseValid_, pausedAt_ and start_ still, so that they belong to the same
    // moment.
    CAutoLock lock(&lock_);
    const auto seekers = Seekers();
    if (seekers.empty())
        return E_NOTIMPL;
    LONGLONG start = 0, stop = 0;
    double rate = 1.0;
    seekers.front()->GetPositions(&start, &stop);
    seekers.front()->GetRate(&rate);
    // Stays 0 while stopped or until a new base time is set, so a position just sought is reported
    // as it was set.
    REFERENCE_TIME elapsed = 0;
    if (state_ != State_Stopped && baseValid_)
        elapsed = (state_ == State_Running ? Now() : pausedAt_) - start_;
    // Stream time is scaled by the rate: a start of 50000000 (5 s), 20000000 elapsed (2 s) and
    // rate 1.5 give 80000000 (8 s).
    LONGLONG position = start + static_cast<LONGLONG>(static_cast<double>(elapsed) * rate);
    LONGLONG duration = 0;
    GetDuration(&duration);
    // The clock can run on past the end of the data, so the position is held to the nearer of stop
    // and duration; the next line keeps a negative elapsed time from showing.
    position = std::min(position, std::min(stop, duration));
    *current = std::max<LONGLONG>(position, 0);
    return S_OK;
}

HRESULT CFilterGraph::ConvertTimeFormat(LONGLONG* target, const GUID* targetFormat, LONGLONG source,
                                        const GUID* sourceFormat)
{
    if (!target)
        return E_POINTER;
    if ((targetFormat && !IsEqualGUID(*targetFormat, TIME_FORMAT_MEDIA_TIME)) ||
        (sourceFormat && !IsEqualGUID(*sourceFormat, TIME_FORMAT_MEDIA_TIME)))
        return E_INVALIDARG;
    *target = source;
    return S_OK;
}

HRESULT CFilterGraph::SetPositions(LONGLONG* current, DWORD currentFlags, LONGLONG* stop, DWORD stopFlags)
{
    CAutoLock lock(&lock_);
    const auto seekers = Seekers();
    if (seekers.empty())
        return E_NOTIMPL;
    // A call that changes just the stop position leaves the graph running and its time base
    // untouched.
    const bool moves = (currentFlags & AM_SEEKING_PositioningBitsMask) != AM_SEEKING_NoPositioning;
    const FILTER_STATE was = state_;
    // A running graph pauses while the streams move, then runs on with
    // stream time starting again at the new position.
    if (moves && was == State_Running)
        Pause();
    HRESULT result = S_OK;
    for (const auto& seeker : seekers) {
        // Fresh copies for each seeker, as SetPositions may write to its arguments and the next
        // seeker must get the caller's values.
        LONGLONG from = current ? *current : 0, to = stop ? *stop : 0;
        const HRESULT hr =
            seeker->SetPositions(current ? &from : nullptr, currentFlags, stop ? &to : nullptr, stopFlags);
        // The loop goes on after a failure so that the other streams still move; the last failure
        // is what the caller gets.
        if (FAILED(hr))
            result = hr;
    }
    if (moves) {
        // The old base belongs to the old position. It is dropped, and completion reset, before
        // Run, and this happens even if a seeker failed, so a graph that was running resumes.
        baseValid_ = false;
        ResetCompletion();
        if (was == State_Running)
            Run();
    }
    return result;
}

// Either pointer may be null to skip that value; with both null the result is S_OK, even without
// seekers.
HRESULT CFilterGraph::GetPositions(LONGLONG* current, LONGLONG* stop)
{
    if (current) {
        const HRESULT hr = GetCurrentPosition(current);
        if (FAILED(hr))
            return hr;
    }
    return stop ? GetStopPosition(stop) : S_OK;
}

HRESULT CFilterGraph::GetAvailable(LONGLONG* earliest, LONGLONG* latest)
{
    if (earliest)
        *earliest = 0;
    return latest ? GetDuration(latest) : S_OK;
}

HRESULT CFilterGraph::SetRate(double rate)
{
    CAutoLock lock(&lock_);
    const auto seekers = Seekers();
    if (seekers.empty())
        return E_NOTIMPL;
    for (const auto& seeker : seekers) {
        // Unlike in SetPositions, the first refusal ends the loop and is returned.
        const HRESULT hr = seeker->SetRate(rate);
        if (FAILED(hr))
            return hr;
    }
    return S_OK;
}

HRESULT CFilterGraph::GetRate(double* rate)
{
    const auto seekers = Seekers();
    if (seekers.empty())
        return E_NOTIMPL;
    return seekers.front()->GetRate(rate);
}

HRESULT CFilterGraph::GetPreroll(LONGLONG* preroll)
{
    if (!preroll)
        return E_POINTER;
    *preroll = 0;
    return S_OK;
}

} // namespace dshow
