#include "enumerators.h"
#include "graph_objects.h"

#include <com/combase.h>
#include <com/object.h>
#include <dshow/media_type.h>
#include <dshow/sync.h>
#include <dshow/unknown.h>
#include <win32/clock.h>
#include <win32/event.h>
#include <win32/handle.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace dshow {

REFERENCE_TIME ClockTime()
{
    return static_cast<REFERENCE_TIME>(win32::CurrentClock().MonotonicTime());
}

CComPtr<IBaseFilter> PinFilter(IPin* pin)
{
    PIN_INFO info{};
    if (!pin || FAILED(pin->QueryPinInfo(&info)))
        return nullptr;
    CComPtr<IBaseFilter> filter;
    filter.Attach(info.pFilter);
    return filter;
}

namespace {

template <class F>
void ForEachPin(IBaseFilter* filter, F each)
{
    CComPtr<IEnumPins> pins;
    if (FAILED(filter->EnumPins(&pins)))
        return;
    for (;;) {
        CComPtr<IPin> pin;
        if (pins->Next(1, &pin, nullptr) != S_OK)
            return;
        PIN_DIRECTION direction;
        pin->QueryDirection(&direction);
        if (!each(pin.p, direction))
            return;
    }
}

} // namespace

CComPtr<IPin> FirstPin(IBaseFilter* filter, PIN_DIRECTION direction, bool unconnected)
{
    CComPtr<IPin> found;
    ForEachPin(filter, [&](IPin* pin, PIN_DIRECTION pinDirection) {
        if (pinDirection != direction)
            return true;
        if (unconnected) {
            CComPtr<IPin> peer;
            if (SUCCEEDED(pin->ConnectedTo(&peer)))
                return true;
        }
        found = pin;
        return false;
    });
    return found;
}

bool IsRenderer(IBaseFilter* filter)
{
    CComPtr<IAMFilterMiscFlags> flags;
    if (SUCCEEDED(filter->QueryInterface(&flags)) && (flags->GetMiscFlags() & AM_FILTER_MISC_FLAGS_IS_RENDERER))
        return true;
    bool inputs = false, outputs = false;
    ForEachPin(filter, [&](IPin*, PIN_DIRECTION direction) {
        (direction == PINDIR_INPUT ? inputs : outputs) = true;
        return true;
    });
    return inputs && !outputs;
}

GUID PreferredMajorType(IPin* pin)
{
    CComPtr<IEnumMediaTypes> types;
    if (FAILED(pin->EnumMediaTypes(&types)) || !types)
        return GUID_NULL;
    AM_MEDIA_TYPE* type = nullptr;
    if (types->Next(1, &type, nullptr) != S_OK || !type)
        return GUID_NULL;
    const GUID major = type->majortype;
    DeleteMediaType(type);
    return major;
}

namespace {

constexpr HRESULT VFW_S_DUPLICATE_NAME = 0x0004022D;

// The graph's own clock when no filter offers one.
class CSystemClock : public com::Object<IReferenceClock> {
public:
    HRESULT GetTime(REFERENCE_TIME* time) override
    {
        if (!time)
            return E_POINTER;
        *time = ClockTime();
        return S_OK;
    }
    HRESULT AdviseTime(REFERENCE_TIME, REFERENCE_TIME, HANDLE, DWORD_PTR*) override { return E_NOTIMPL; }
    HRESULT AdvisePeriodic(REFERENCE_TIME, REFERENCE_TIME, HSEMAPHORE, DWORD_PTR*) override { return E_NOTIMPL; }
    HRESULT Unadvise(DWORD_PTR) override { return E_NOTIMPL; }
};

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
    CFilterGraph() : eventHandle_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~CFilterGraph() override
    {
        Stop();
        for (auto& entry : filters_)
            Detach(entry.filter);
        filters_.clear();
        CloseHandle(eventHandle_);
    }

    DECLARE_NO_DISPATCH

    // The bases of the listed interfaces are answered too.
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (object && IsEqualGUID(iid, IID_IFilterGraph)) {
            *object = static_cast<IFilterGraph*>(static_cast<IGraphBuilder*>(this));
            AddRef();
            return S_OK;
        }
        if (object && IsEqualGUID(iid, IID_IMediaEvent)) {
            *object = static_cast<IMediaEvent*>(static_cast<IMediaEventEx*>(this));
            AddRef();
            return S_OK;
        }
        return Object::QueryInterface(iid, object);
    }

    // IFilterGraph and IGraphBuilder.

    HRESULT AddFilter(IBaseFilter* filter, LPCWSTR name) override
    {
        if (!filter)
            return E_POINTER;
        CAutoLock lock(&lock_);
        for (const auto& entry : filters_) {
            if (entry.filter == filter)
                return VFW_E_DUPLICATE_NAME;
        }
        std::wstring unique = name ? name : L"filter";
        HRESULT result = S_OK;
        for (int number = 1; Find(unique); ++number) {
            wchar_t suffix[8];
            swprintf(suffix, 8, L" %04d", number);
            unique = (name ? name : L"filter") + std::wstring(suffix);
            result = VFW_S_DUPLICATE_NAME;
        }
        const HRESULT hr = filter->JoinFilterGraph(this, unique.c_str());
        if (FAILED(hr))
            return hr;
        filters_.push_back({CComPtr<IBaseFilter>(filter), unique});
        if (clock_)
            filter->SetSyncSource(clock_);
        return result;
    }

    HRESULT RemoveFilter(IBaseFilter* filter) override
    {
        CAutoLock lock(&lock_);
        const auto found =
            std::find_if(filters_.begin(), filters_.end(), [&](const SEntry& e) { return e.filter == filter; });
        if (found == filters_.end())
            return VFW_E_NOT_FOUND;
        CComPtr<IBaseFilter> keep = found->filter;
        filters_.erase(found);
        keep->Stop();
        Detach(keep);
        if (clockFilter_ == keep) {
            clockFilter_ = nullptr;
            clock_ = nullptr;
            clockChosen_ = false;
        }
        return S_OK;
    }

    HRESULT EnumFilters(IEnumFilters** filters) override
    {
        if (!filters)
            return E_POINTER;
        CAutoLock lock(&lock_);
        std::vector<CComPtr<IBaseFilter>> list;
        for (const auto& entry : filters_)
            list.push_back(entry.filter);
        *filters = MakeFilterEnumerator(std::move(list)).Detach();
        return S_OK;
    }

    HRESULT FindFilterByName(LPCWSTR name, IBaseFilter** filter) override
    {
        if (!name || !filter)
            return E_POINTER;
        CAutoLock lock(&lock_);
        *filter = nullptr;
        IBaseFilter* found = Find(name);
        if (!found)
            return VFW_E_NOT_FOUND;
        *filter = found;
        found->AddRef();
        return S_OK;
    }

    HRESULT ConnectDirect(IPin* output, IPin* input, const AM_MEDIA_TYPE* type) override
    {
        if (!output || !input)
            return E_POINTER;
        CAutoLock lock(&lock_);
        if (state_ != State_Stopped)
            return VFW_E_NOT_STOPPED;
        return output->Connect(input, type);
    }

    HRESULT Reconnect(IPin*) override { return E_NOTIMPL; }

    HRESULT Disconnect(IPin* pin) override
    {
        if (!pin)
            return E_POINTER;
        CAutoLock lock(&lock_);
        return pin->Disconnect();
    }

    HRESULT SetDefaultSyncSource() override
    {
        CAutoLock lock(&lock_);
        ChooseClock();
        return S_OK;
    }

    HRESULT Connect(IPin* output, IPin* input) override
    {
        if (!output || !input)
            return E_POINTER;
        CAutoLock lock(&lock_);
        if (state_ != State_Stopped)
            return VFW_E_NOT_STOPPED;
        HRESULT hr = output->Connect(input, nullptr);
        if (SUCCEEDED(hr))
            return hr;
        // Through one filter already in the graph: its free input takes the
        // output, and its free output connects on.
        const CComPtr<IBaseFilter> from = PinFilter(output), to = PinFilter(input);
        for (const auto& entry : std::vector<SEntry>(filters_)) {
            if (entry.filter == from || entry.filter == to)
                continue;
            CComPtr<IPin> middleIn = FirstPin(entry.filter, PINDIR_INPUT, true);
            CComPtr<IPin> middleOut = FirstPin(entry.filter, PINDIR_OUTPUT, true);
            if (!middleIn || !middleOut)
                continue;
            if (FAILED(output->Connect(middleIn, nullptr)))
                continue;
            if (SUCCEEDED(middleOut->Connect(input, nullptr)))
                return S_OK;
            output->Disconnect();
            middleIn->Disconnect();
        }
        return hr;
    }

    HRESULT Render(IPin* output) override
    {
        if (!output)
            return E_POINTER;
        CComPtr<IPin> peer;
        if (SUCCEEDED(output->ConnectedTo(&peer)))
            return VFW_E_ALREADY_CONNECTED;
        const GUID major = PreferredMajorType(output);
        std::vector<CLSID> candidates;
        if (IsEqualGUID(major, MEDIATYPE_Audio))
            candidates = {CLSID_DSoundRender};
        else if (IsEqualGUID(major, MEDIATYPE_Video))
            candidates = {CLSID_VideoMixingRenderer9, CLSID_VideoMixingRenderer, CLSID_VideoRenderer};
        for (const CLSID& clsid : candidates) {
            CComPtr<IBaseFilter> renderer;
            if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter,
                                        reinterpret_cast<void**>(&renderer))))
                continue;
            const wchar_t* name = IsEqualGUID(major, MEDIATYPE_Audio) ? L"Audio Renderer" : L"Video Renderer";
            if (FAILED(AddFilter(renderer, name)))
                continue;
            CComPtr<IPin> input = FirstPin(renderer, PINDIR_INPUT, true);
            if (input && SUCCEEDED(Connect(output, input)))
                return S_OK;
            RemoveFilter(renderer);
        }
        return VFW_E_CANNOT_RENDER;
    }

    HRESULT RenderFile(LPCWSTR, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT AddSourceFilter(LPCWSTR, LPCWSTR, IBaseFilter**) override { return E_NOTIMPL; }
    HRESULT SetLogFile(DWORD_PTR) override { return S_OK; }
    HRESULT Abort() override { return S_OK; }
    HRESULT ShouldOperationContinue() override { return S_OK; }

    // IMediaControl.

    HRESULT Run() override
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

    HRESULT Pause() override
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

    HRESULT Stop() override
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

    HRESULT GetState(LONG, OAFilterState* state) override
    {
        if (!state)
            return E_POINTER;
        *state = state_;
        return S_OK;
    }

    HRESULT RenderFile(BSTR) override { return E_NOTIMPL; }
    HRESULT AddSourceFilter(BSTR, IDispatch**) override { return E_NOTIMPL; }
    HRESULT get_FilterCollection(IDispatch**) override { return E_NOTIMPL; }
    HRESULT get_RegFilterCollection(IDispatch**) override { return E_NOTIMPL; }
    HRESULT StopWhenReady() override { return Stop(); }

    // IMediaSeeking, passed to the seekable pins upstream of the renderers.

    HRESULT GetCapabilities(DWORD* capabilities) override
    {
        if (!capabilities)
            return E_POINTER;
        const auto seekers = Seekers();
        if (seekers.empty())
            return E_NOTIMPL;
        DWORD all = ~0u;
        for (const auto& seeker : seekers) {
            DWORD one = 0;
            seeker->GetCapabilities(&one);
            all &= one;
        }
        *capabilities = all | AM_SEEKING_CanGetCurrentPos;
        return S_OK;
    }
    HRESULT CheckCapabilities(DWORD* capabilities) override
    {
        if (!capabilities)
            return E_POINTER;
        DWORD mine = 0;
        const HRESULT hr = GetCapabilities(&mine);
        if (FAILED(hr))
            return hr;
        const DWORD asked = *capabilities;
        *capabilities &= mine;
        return *capabilities == asked ? S_OK : (*capabilities ? S_FALSE : E_FAIL);
    }
    HRESULT IsFormatSupported(const GUID* format) override
    {
        if (!format)
            return E_POINTER;
        return IsEqualGUID(*format, TIME_FORMAT_MEDIA_TIME) ? S_OK : S_FALSE;
    }
    HRESULT QueryPreferredFormat(GUID* format) override
    {
        if (!format)
            return E_POINTER;
        *format = TIME_FORMAT_MEDIA_TIME;
        return S_OK;
    }
    HRESULT GetTimeFormat(GUID* format) override { return QueryPreferredFormat(format); }
    HRESULT IsUsingTimeFormat(const GUID* format) override { return IsFormatSupported(format); }
    HRESULT SetTimeFormat(const GUID* format) override
    {
        if (!format)
            return E_POINTER;
        return IsEqualGUID(*format, TIME_FORMAT_MEDIA_TIME) ? S_OK : E_INVALIDARG;
    }
    HRESULT GetDuration(LONGLONG* duration) override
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
    HRESULT GetStopPosition(LONGLONG* stop) override
    {
        const auto seekers = Seekers();
        if (seekers.empty())
            return E_NOTIMPL;
        return seekers.front()->GetStopPosition(stop);
    }
    HRESULT GetCurrentPosition(LONGLONG* current) override
    {
        if (!current)
            return E_POINTER;
        CAutoLock lock(&lock_);
        const auto seekers = Seekers();
        if (seekers.empty())
            return E_NOTIMPL;
        LONGLONG start = 0, stop = 0;
        double rate = 1.0;
        seekers.front()->GetPositions(&start, &stop);
        seekers.front()->GetRate(&rate);
        REFERENCE_TIME elapsed = 0;
        if (state_ != State_Stopped && baseValid_)
            elapsed = (state_ == State_Running ? Now() : pausedAt_) - start_;
        LONGLONG position = start + static_cast<LONGLONG>(static_cast<double>(elapsed) * rate);
        LONGLONG duration = 0;
        GetDuration(&duration);
        position = std::min(position, std::min(stop, duration));
        *current = std::max<LONGLONG>(position, 0);
        return S_OK;
    }
    HRESULT ConvertTimeFormat(LONGLONG* target, const GUID* targetFormat, LONGLONG source,
                              const GUID* sourceFormat) override
    {
        if (!target)
            return E_POINTER;
        if ((targetFormat && !IsEqualGUID(*targetFormat, TIME_FORMAT_MEDIA_TIME)) ||
            (sourceFormat && !IsEqualGUID(*sourceFormat, TIME_FORMAT_MEDIA_TIME)))
            return E_INVALIDARG;
        *target = source;
        return S_OK;
    }
    HRESULT SetPositions(LONGLONG* current, DWORD currentFlags, LONGLONG* stop, DWORD stopFlags) override
    {
        CAutoLock lock(&lock_);
        const auto seekers = Seekers();
        if (seekers.empty())
            return E_NOTIMPL;
        const bool moves = (currentFlags & AM_SEEKING_PositioningBitsMask) != AM_SEEKING_NoPositioning;
        const FILTER_STATE was = state_;
        // A running graph pauses while the streams move, then runs on with
        // stream time starting again at the new position.
        if (moves && was == State_Running)
            Pause();
        HRESULT result = S_OK;
        for (const auto& seeker : seekers) {
            LONGLONG from = current ? *current : 0, to = stop ? *stop : 0;
            const HRESULT hr =
                seeker->SetPositions(current ? &from : nullptr, currentFlags, stop ? &to : nullptr, stopFlags);
            if (FAILED(hr))
                result = hr;
        }
        if (moves) {
            baseValid_ = false;
            ResetCompletion();
            if (was == State_Running)
                Run();
        }
        return result;
    }
    HRESULT GetPositions(LONGLONG* current, LONGLONG* stop) override
    {
        if (current) {
            const HRESULT hr = GetCurrentPosition(current);
            if (FAILED(hr))
                return hr;
        }
        return stop ? GetStopPosition(stop) : S_OK;
    }
    HRESULT GetAvailable(LONGLONG* earliest, LONGLONG* latest) override
    {
        if (earliest)
            *earliest = 0;
        return latest ? GetDuration(latest) : S_OK;
    }
    HRESULT SetRate(double rate) override
    {
        CAutoLock lock(&lock_);
        const auto seekers = Seekers();
        if (seekers.empty())
            return E_NOTIMPL;
        for (const auto& seeker : seekers) {
            const HRESULT hr = seeker->SetRate(rate);
            if (FAILED(hr))
                return hr;
        }
        return S_OK;
    }
    HRESULT GetRate(double* rate) override
    {
        const auto seekers = Seekers();
        if (seekers.empty())
            return E_NOTIMPL;
        return seekers.front()->GetRate(rate);
    }
    HRESULT GetPreroll(LONGLONG* preroll) override
    {
        if (!preroll)
            return E_POINTER;
        *preroll = 0;
        return S_OK;
    }

    // IMediaEvent and the sink the filters report to.

    HRESULT Notify(LONG code, LONG_PTR param1, LONG_PTR param2) override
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
        SetEvent(eventHandle_);
        eventAdded_.notify_all();
        return S_OK;
    }

    HRESULT GetEventHandle(OAEVENT* event) override
    {
        if (!event)
            return E_POINTER;
        *event = reinterpret_cast<OAEVENT>(eventHandle_);
        return S_OK;
    }
    HRESULT GetEvent(LONG* code, LONG_PTR* param1, LONG_PTR* param2, LONG timeout) override
    {
        if (!code || !param1 || !param2)
            return E_POINTER;
        std::unique_lock<std::mutex> lock(eventMutex_);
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
    HRESULT WaitForCompletion(LONG timeout, LONG* code) override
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
        const auto found = ending();
        *code = found->code;
        events_.erase(found);
        if (events_.empty())
            ResetEvent(eventHandle_);
        return S_OK;
    }
    HRESULT CancelDefaultHandling(LONG) override { return S_OK; }
    HRESULT RestoreDefaultHandling(LONG) override { return S_OK; }
    HRESULT FreeEventParams(LONG, LONG_PTR, LONG_PTR) override { return S_OK; }
    HRESULT SetNotifyWindow(OAHWND, LONG, LONG_PTR) override { return E_NOTIMPL; }
    HRESULT SetNotifyFlags(LONG) override { return S_OK; }
    HRESULT GetNotifyFlags(LONG* flags) override
    {
        if (!flags)
            return E_POINTER;
        *flags = 0;
        return S_OK;
    }

    // The renderers' window, picture and sound, through the first filter that has them.

    HRESULT put_Caption(BSTR caption) override
    {
        return Through<IVideoWindow>([&](IVideoWindow* w) { return w->put_Caption(caption); });
    }
    HRESULT get_Caption(BSTR* caption) override
    {
        return Through<IVideoWindow>([&](IVideoWindow* w) { return w->get_Caption(caption); });
    }
    HRESULT put_WindowStyle(LONG style) override
    {
        return Through<IVideoWindow>([&](IVideoWindow* w) { return w->put_WindowStyle(style); });
    }
    HRESULT get_WindowStyle(LONG* style) override
    {
        return Through<IVideoWindow>([&](IVideoWindow* w) { return w->get_WindowStyle(style); });
    }
    HRESULT put_Visible(LONG visible) override
    {
        return Through<IVideoWindow>([&](IVideoWindow* w) { return w->put_Visible(visible); });
    }
    HRESULT get_Visible(LONG* visible) override
    {
        return Through<IVideoWindow>([&](IVideoWindow* w) { return w->get_Visible(visible); });
    }
    HRESULT put_Owner(OAHWND owner) override
    {
        return Through<IVideoWindow>([&](IVideoWindow* w) { return w->put_Owner(owner); });
    }
    HRESULT get_Owner(OAHWND* owner) override
    {
        return Through<IVideoWindow>([&](IVideoWindow* w) { return w->get_Owner(owner); });
    }
    HRESULT SetWindowPosition(LONG left, LONG top, LONG width, LONG height) override
    {
        return Through<IVideoWindow>([&](IVideoWindow* w) { return w->SetWindowPosition(left, top, width, height); });
    }
    HRESULT GetWindowPosition(LONG* left, LONG* top, LONG* width, LONG* height) override
    {
        return Through<IVideoWindow>([&](IVideoWindow* w) { return w->GetWindowPosition(left, top, width, height); });
    }
    HRESULT get_AvgTimePerFrame(REFERENCE_TIME* time) override
    {
        return Through<IBasicVideo>([&](IBasicVideo* v) { return v->get_AvgTimePerFrame(time); });
    }
    HRESULT get_SourceWidth(LONG* width) override
    {
        return Through<IBasicVideo>([&](IBasicVideo* v) { return v->get_SourceWidth(width); });
    }
    HRESULT get_SourceHeight(LONG* height) override
    {
        return Through<IBasicVideo>([&](IBasicVideo* v) { return v->get_SourceHeight(height); });
    }
    HRESULT GetVideoSize(LONG* width, LONG* height) override
    {
        return Through<IBasicVideo>([&](IBasicVideo* v) { return v->GetVideoSize(width, height); });
    }
    HRESULT put_Volume(LONG volume) override
    {
        return Through<IBasicAudio>([&](IBasicAudio* a) { return a->put_Volume(volume); });
    }
    HRESULT get_Volume(LONG* volume) override
    {
        return Through<IBasicAudio>([&](IBasicAudio* a) { return a->get_Volume(volume); });
    }
    HRESULT put_Balance(LONG balance) override
    {
        return Through<IBasicAudio>([&](IBasicAudio* a) { return a->put_Balance(balance); });
    }
    HRESULT get_Balance(LONG* balance) override
    {
        return Through<IBasicAudio>([&](IBasicAudio* a) { return a->get_Balance(balance); });
    }

private:
    struct SEntry {
        CComPtr<IBaseFilter> filter;
        std::wstring name;
    };

    template <class Predicate>
    bool WaitFor(std::unique_lock<std::mutex>& lock, LONG timeout, Predicate ready)
    {
        if (timeout < 0) {
            eventAdded_.wait(lock, ready);
            return true;
        }
        return eventAdded_.wait_for(lock, std::chrono::milliseconds(timeout), ready);
    }

    REFERENCE_TIME Now()
    {
        REFERENCE_TIME now = 0;
        if (clock_)
            clock_->GetTime(&now);
        else
            now = ClockTime();
        return now;
    }

    IBaseFilter* Find(const std::wstring& name)
    {
        for (const auto& entry : filters_) {
            if (entry.name == name)
                return entry.filter;
        }
        return nullptr;
    }

    void Detach(IBaseFilter* filter)
    {
        ForEachPin(filter, [](IPin* pin, PIN_DIRECTION) {
            CComPtr<IPin> peer;
            if (SUCCEEDED(pin->ConnectedTo(&peer))) {
                peer->Disconnect();
                pin->Disconnect();
            }
            return true;
        });
        filter->SetSyncSource(nullptr);
        filter->JoinFilterGraph(nullptr, nullptr);
    }

    void ChooseClock()
    {
        clockChosen_ = true;
        clockFilter_ = nullptr;
        clock_ = nullptr;
        // A renderer's clock first: it is the one that plays the sound.
        for (const auto& entry : filters_) {
            CComPtr<IReferenceClock> clock;
            if (SUCCEEDED(entry.filter->QueryInterface(&clock))) {
                clock_ = clock;
                clockFilter_ = entry.filter;
                break;
            }
        }
        if (!clock_)
            clock_ = CComPtr<IReferenceClock>(new CSystemClock);
        for (const auto& entry : filters_)
            entry.filter->SetSyncSource(clock_);
    }

    void ResetCompletion()
    {
        int renderers = 0;
        for (const auto& entry : filters_) {
            if (IsRenderer(entry.filter) && FirstPin(entry.filter, PINDIR_INPUT, false))
                ++renderers;
        }
        std::lock_guard<std::mutex> lock(eventMutex_);
        renderers_ = renderers;
        completed_.clear();
        completeSent_ = false;
    }

    // Filters ordered so that each comes before every filter upstream of it.
    std::vector<IBaseFilter*> DownstreamFirst()
    {
        std::map<IBaseFilter*, int> depth;
        std::function<int(IBaseFilter*, int)> measure = [&](IBaseFilter* filter, int guard) -> int {
            const auto known = depth.find(filter);
            if (known != depth.end())
                return known->second;
            int deepest = 0;
            if (guard < 64) {
                ForEachPin(filter, [&](IPin* pin, PIN_DIRECTION direction) {
                    CComPtr<IPin> peer;
                    if (direction == PINDIR_OUTPUT && SUCCEEDED(pin->ConnectedTo(&peer))) {
                        CComPtr<IBaseFilter> next = PinFilter(peer);
                        if (next)
                            deepest = std::max(deepest, measure(next, guard + 1) + 1);
                    }
                    return true;
                });
            }
            depth[filter] = deepest;
            return deepest;
        };
        std::vector<IBaseFilter*> order;
        for (const auto& entry : filters_) {
            measure(entry.filter, 0);
            order.push_back(entry.filter);
        }
        std::stable_sort(order.begin(), order.end(),
                         [&](IBaseFilter* a, IBaseFilter* b) { return depth[a] < depth[b]; });
        return order;
    }

    std::vector<CComPtr<IMediaSeeking>> Seekers()
    {
        CAutoLock lock(&lock_);
        std::vector<CComPtr<IMediaSeeking>> seekers;
        std::set<IUnknown*> seen;
        std::function<void(IPin*, int)> upstream = [&](IPin* input, int guard) {
            CComPtr<IPin> output;
            if (guard > 64 || FAILED(input->ConnectedTo(&output)))
                return;
            CComPtr<IMediaSeeking> seeking;
            if (SUCCEEDED(output->QueryInterface(&seeking))) {
                CComPtr<IUnknown> identity;
                seeking->QueryInterface(&identity);
                if (seen.insert(identity.p).second)
                    seekers.push_back(seeking);
                return;
            }
            CComPtr<IBaseFilter> filter = PinFilter(output);
            if (!filter)
                return;
            ForEachPin(filter, [&](IPin* pin, PIN_DIRECTION direction) {
                if (direction == PINDIR_INPUT)
                    upstream(pin, guard + 1);
                return true;
            });
        };
        for (const auto& entry : filters_) {
            if (!IsRenderer(entry.filter))
                continue;
            ForEachPin(entry.filter, [&](IPin* pin, PIN_DIRECTION direction) {
                if (direction == PINDIR_INPUT)
                    upstream(pin, 0);
                return true;
            });
        }
        return seekers;
    }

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

    CCritSec lock_;
    std::vector<SEntry> filters_;
    FILTER_STATE state_ = State_Stopped;
    CComPtr<IReferenceClock> clock_;
    IBaseFilter* clockFilter_ = nullptr;
    bool clockChosen_ = false;
    REFERENCE_TIME start_ = 0;
    REFERENCE_TIME pausedAt_ = 0;
    bool baseValid_ = false;

    std::mutex eventMutex_;
    std::condition_variable eventAdded_;
    std::deque<SEvent> events_;
    HANDLE eventHandle_;
    int renderers_ = 0;
    std::set<LONG_PTR> completed_;
    bool completeSent_ = false;
};

} // namespace

CComPtr<IUnknown> MakeFilterGraph()
{
    return CComPtr<IUnknown>(static_cast<IGraphBuilder*>(new CFilterGraph));
}

} // namespace dshow
