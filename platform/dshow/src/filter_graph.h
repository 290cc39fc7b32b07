/*
 * Holds the state of the filter graph and the helpers its methods share. The filter list, run
 * state and clock fields belong to lock_, the event queue and completion fields to eventMutex_.
 * Pause, called directly or through Run, chooses a clock if none has been chosen and resets the
 * completion count before the filters start. Notify then fills the queue, and GetEvent or
 * WaitForCompletion takes events out. Through and ForEachPin carry calls from the graph to a
 * filter's interface or pins.
 */
#pragma once

// The filter graph manager, its members by area in graph_*.cpp.

#include "graph_objects.h"

#include <com/object.h>
#include <dshow/sync.h>
#include <dshow/unknown.h>
#include <win32/event.h>
#include <win32/handle.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace dshow {

/// Calls `each(pin, direction)` for the filter's pins until it returns false.
template <class F>
void ForEachPin(IBaseFilter* filter, F each)
{
    CComPtr<IEnumPins> pins;
    if (FAILED(filter->EnumPins(&pins)))
        return;
    for (;;) {
        // Made anew each round: the pin is released after the call, so the callback needs its own
        // reference to keep it.
        CComPtr<IPin> pin;
        if (pins->Next(1, &pin, nullptr) != S_OK)
            return;
        PIN_DIRECTION direction;
        pin->QueryDirection(&direction);
        if (!each(pin.p, direction))
            return;
    }
}

struct SEvent {
    LONG code;
    LONG_PTR param1;
    LONG_PTR param2;
};

// The filter graph manager. Calls come from the application's threads (state
// changes, building, seeking) and from streaming threads (events). The graph
// lock serialises the former; the event queue has a lock of its own, so a
// streaming thread that reports never waits for a state change.
class CFilterGraph : public com::Object<IGraphBuilder, IMediaControl, IMediaSeeking, IMediaEventEx, IMediaEventSink,
                                        IVideoWindow, IBasicVideo, IBasicAudio> {
public:
    // Manual reset and unset at first: the event stays signalled while the queue holds something,
    // until GetEvent or WaitForCompletion takes the last entry.
    CFilterGraph() : eventHandle_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~CFilterGraph() override;

    DECLARE_NO_DISPATCH

    // The bases of the listed interfaces are answered too.
    HRESULT QueryInterface(REFIID iid, void** object) override;

    // IFilterGraph and IGraphBuilder.

    HRESULT AddFilter(IBaseFilter* filter, LPCWSTR name) override;
    HRESULT RemoveFilter(IBaseFilter* filter) override;
    HRESULT EnumFilters(IEnumFilters** filters) override;
    HRESULT FindFilterByName(LPCWSTR name, IBaseFilter** filter) override;
    HRESULT ConnectDirect(IPin* output, IPin* input, const AM_MEDIA_TYPE* type) override;
    HRESULT Reconnect(IPin*) override { return E_NOTIMPL; }

    HRESULT Disconnect(IPin* pin) override;
    HRESULT SetDefaultSyncSource() override;
    HRESULT Connect(IPin* output, IPin* input) override;
    HRESULT Render(IPin* output) override;
    HRESULT RenderFile(LPCWSTR, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT AddSourceFilter(LPCWSTR, LPCWSTR, IBaseFilter**) override { return E_NOTIMPL; }
    HRESULT SetLogFile(DWORD_PTR) override { return S_OK; }
    HRESULT Abort() override { return S_OK; }
    HRESULT ShouldOperationContinue() override { return S_OK; }

    // IMediaControl.

    HRESULT Run() override;
    HRESULT Pause() override;
    HRESULT Stop() override;
    HRESULT GetState(LONG, OAFilterState* state) override;
    HRESULT RenderFile(BSTR) override { return E_NOTIMPL; }
    HRESULT AddSourceFilter(BSTR, IDispatch**) override { return E_NOTIMPL; }
    HRESULT get_FilterCollection(IDispatch**) override { return E_NOTIMPL; }
    HRESULT get_RegFilterCollection(IDispatch**) override { return E_NOTIMPL; }
    HRESULT StopWhenReady() override { return Stop(); }

    // IMediaSeeking, passed to the seekable pins upstream of the renderers.

    HRESULT GetCapabilities(DWORD* capabilities) override;
    HRESULT CheckCapabilities(DWORD* capabilities) override;
    HRESULT IsFormatSupported(const GUID* format) override;
    HRESULT QueryPreferredFormat(GUID* format) override;
    HRESULT GetTimeFormat(GUID* format) override { return QueryPreferredFormat(format); }
    HRESULT IsUsingTimeFormat(const GUID* format) override { return IsFormatSupported(format); }
    HRESULT SetTimeFormat(const GUID* format) override;
    HRESULT GetDuration(LONGLONG* duration) override;
    HRESULT GetStopPosition(LONGLONG* stop) override;
    HRESULT GetCurrentPosition(LONGLONG* current) override;
    HRESULT ConvertTimeFormat(LONGLONG* target, const GUID* targetFormat, LONGLONG source,
                              const GUID* sourceFormat) override;
    HRESULT SetPositions(LONGLONG* current, DWORD currentFlags, LONGLONG* stop, DWORD stopFlags) override;
    HRESULT GetPositions(LONGLONG* current, LONGLONG* stop) override;
    HRESULT GetAvailable(LONGLONG* earliest, LONGLONG* latest) override;
    HRESULT SetRate(double rate) override;
    HRESULT GetRate(double* rate) override;
    HRESULT GetPreroll(LONGLONG* preroll) override;

    // IMediaEvent and the sink the filters report to.

    HRESULT Notify(LONG code, LONG_PTR param1, LONG_PTR param2) override;
    HRESULT GetEventHandle(OAEVENT* event) override;
    HRESULT GetEvent(LONG* code, LONG_PTR* param1, LONG_PTR* param2, LONG timeout) override;
    HRESULT WaitForCompletion(LONG timeout, LONG* code) override;
    HRESULT CancelDefaultHandling(LONG) override { return S_OK; }
    HRESULT RestoreDefaultHandling(LONG) override { return S_OK; }
    HRESULT FreeEventParams(LONG, LONG_PTR, LONG_PTR) override { return S_OK; }
    HRESULT SetNotifyWindow(OAHWND, LONG, LONG_PTR) override { return E_NOTIMPL; }
    // Accepted but not kept; GetNotifyFlags goes on answering 0.
    HRESULT SetNotifyFlags(LONG) override { return S_OK; }
    HRESULT GetNotifyFlags(LONG* flags) override;

    // The renderers' window, picture and sound, through the first filter that has them.

    HRESULT put_Caption(BSTR caption) override;
    HRESULT get_Caption(BSTR* caption) override;
    HRESULT put_WindowStyle(LONG style) override;
    HRESULT get_WindowStyle(LONG* style) override;
    HRESULT put_Visible(LONG visible) override;
    HRESULT get_Visible(LONG* visible) override;
    HRESULT put_Owner(OAHWND owner) override;
    HRESULT get_Owner(OAHWND* owner) override;
    HRESULT SetWindowPosition(LONG left, LONG top, LONG width, LONG height) override;
    HRESULT GetWindowPosition(LONG* left, LONG* top, LONG* width, LONG* height) override;
    HRESULT get_AvgTimePerFrame(REFERENCE_TIME* time) override;
    HRESULT get_SourceWidth(LONG* width) override;
    HRESULT get_SourceHeight(LONG* height) override;
    HRESULT GetVideoSize(LONG* width, LONG* height) override;
    HRESULT put_Volume(LONG volume) override;
    HRESULT get_Volume(LONG* volume) override;
    HRESULT put_Balance(LONG balance) override;
    HRESULT get_Balance(LONG* balance) override;

private:
    struct SEntry {
        CComPtr<IBaseFilter> filter;
        std::wstring name;
    };

    // The lock on eventMutex_ must be held; waiting releases it, so Notify can add an event, and
    // takes it back before ready is tested. A negative timeout, such as INFINITE cast to LONG,
    // waits without end, 0 tests without waiting, and 500 gives up after half a second with the
    // last result of ready.
    template <class Predicate>
    bool WaitFor(std::unique_lock<std::mutex>& lock, LONG timeout, Predicate ready)
    {
        if (timeout < 0) {
            eventAdded_.wait(lock, ready);
            return true;
        }
        return eventAdded_.wait_for(lock, std::chrono::milliseconds(timeout), ready);
    }

    // These helpers leave lock_ to their caller, since they work on the filter list or the clock;
    // Seekers takes it itself.
    REFERENCE_TIME Now();
    IBaseFilter* Find(const std::wstring& name);
    void Detach(IBaseFilter* filter);
    void ChooseClock();
    void ResetCompletion();

    // Filters ordered so that each comes before every filter upstream of it.
    std::vector<IBaseFilter*> DownstreamFirst();
    std::vector<CComPtr<IMediaSeeking>> Seekers();

    // Calls the first filter, in order of adding, that offers I, and returns its result even if it
    // is a failure; later filters are not tried. The pointer is good only during the call.
    template <class I, class F>
    HRESULT Through(F call)
    {
        CAutoLock lock(&lock_);
        for (const auto& entry : filters_) {
            CComPtr<I> found;
            if (SUCCEEDED(entry.filter->QueryInterface(&found)))
                return call(found.p);
        }
        return E_NOINTERFACE;
    }

    // Has to be re-enterable: Run calls Pause and Stop, which lock it again. Where both are needed
    // it comes before eventMutex_, as in Pause through ResetCompletion; the reverse order could
    // deadlock.
    CCritSec lock_;
    std::vector<SEntry> filters_;
    FILTER_STATE state_ = State_Stopped;
    CComPtr<IReferenceClock> clock_;
    // Not counted, so RemoveFilter clears it when that filter leaves. Null when the graph uses its
    // own clock.
    IBaseFilter* clockFilter_ = nullptr;
    // Stays set across stops, so Pause doesn't choose again until the clock's filter is removed.
    bool clockChosen_ = false;
    // The start passed to the filters, moved on by the length of each pause: Run at 100, Pause at
    // 150 and Run at 180 give 100 + 30 = 130, so at 180 the stream time is 50, where it paused.
    REFERENCE_TIME start_ = 0;
    REFERENCE_TIME pausedAt_ = 0;
    // False after a stop, which makes the next Run take the current time as start_ instead of
    // adding a pause to an old one.
    bool baseValid_ = false;

    std::mutex eventMutex_;
    std::condition_variable eventAdded_;
    std::deque<SEvent> events_;
    HANDLE eventHandle_;
    int renderers_ = 0;
    // Holds the filters' pointers as plain numbers. Being a set, it counts a renderer that reports
    // twice only once.
    std::set<LONG_PTR> completed_;
    bool completeSent_ = false;
};

} // namespace dshow
