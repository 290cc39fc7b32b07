/*
 * Builds and takes apart a graph of DirectShow filters: it adds and names them, connects their
 * pins, picks the clock they share and works out the order for state changes. The free helpers and
 * the walks over connections reach pins through ForEachPin. AddFilter and RemoveFilter keep
 * filters_ and each filter's link to the graph in step, and Render uses both around Connect to try
 * out renderers. ChooseClock, ResetCompletion and DownstreamFirst prepare what the state changes
 * need, and Seekers finds the pins that can seek. lock_ guards the filter list, while the
 * completion fields have a mutex of their own.
 */
#include "filter_graph.h"

#include "enumerators.h"

#include <com/combase.h>
#include <dshow/media_type.h>
#include <win32/clock.h>

#include <algorithm>
#include <functional>
#include <map>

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
    // QueryPinInfo hands out the filter with a reference already added; Attach takes that one
    // over, where an assignment would add a second and leak the filter.
    filter.Attach(info.pFilter);
    return filter;
}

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
    // The GUID is copied out first, as DeleteMediaType frees the structure that holds it.
    const GUID major = type->majortype;
    DeleteMediaType(type);
    return major;
}

namespace {

// A success code: SUCCEEDED still holds, and the caller learns that the filter went in under a
// changed name.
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

} // namespace

CFilterGraph::~CFilterGraph()
{
    // Filters are stopped while still connected, then cut off from each other and from the graph.
    // The event handle closes last because a filter may call Notify until Detach has cleared its
    // sink.
    Stop();
    for (auto& entry : filters_)
        Detach(entry.filter);
    filters_.clear();
    CloseHandle(eventHandle_);
}

HRESULT CFilterGraph::QueryInterface(REFIID iid, void** object)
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

HRESULT CFilterGraph::AddFilter(IBaseFilter* filter, LPCWSTR name)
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
    // Each round starts from the plain name, so numbers don't pile up. If "Video Renderer" is
    // taken, the next try is "Video Renderer 0001", then "Video Renderer 0002", until Find returns
    // null. The buffer holds a space, up to six digits and the terminator.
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

HRESULT CFilterGraph::RemoveFilter(IBaseFilter* filter)
{
    CAutoLock lock(&lock_);
    const auto found =
        std::find_if(filters_.begin(), filters_.end(), [&](const SEntry& e) { return e.filter == filter; });
    if (found == filters_.end())
        return VFW_E_NOT_FOUND;
    // Erasing the entry drops the list's reference; this one keeps the filter alive through Stop
    // and Detach.
    CComPtr<IBaseFilter> keep = found->filter;
    filters_.erase(found);
    keep->Stop();
    Detach(keep);
    // With its clock's filter gone, the graph forgets the clock, and the next Pause from the
    // stopped state chooses another.
    if (clockFilter_ == keep) {
        clockFilter_ = nullptr;
        clock_ = nullptr;
        clockChosen_ = false;
    }
    return S_OK;
}

HRESULT CFilterGraph::EnumFilters(IEnumFilters** filters)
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

HRESULT CFilterGraph::FindFilterByName(LPCWSTR name, IBaseFilter** filter)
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

HRESULT CFilterGraph::ConnectDirect(IPin* output, IPin* input, const AM_MEDIA_TYPE* type)
{
    if (!output || !input)
        return E_POINTER;
    CAutoLock lock(&lock_);
    if (state_ != State_Stopped)
        return VFW_E_NOT_STOPPED;
    return output->Connect(input, type);
}

HRESULT CFilterGraph::Disconnect(IPin* pin)
{
    if (!pin)
        return E_POINTER;
    CAutoLock lock(&lock_);
    return pin->Disconnect();
}

HRESULT CFilterGraph::SetDefaultSyncSource()
{
    CAutoLock lock(&lock_);
    ChooseClock();
    return S_OK;
}

HRESULT CFilterGraph::Connect(IPin* output, IPin* input)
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
    // Walks a copy, which also keeps the filters alive, so a change to filters_ during a
    // connection can't upset the loop.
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
        // The first half worked and the second didn't, so both ends of the first are undone before
        // the next filter is tried.
        output->Disconnect();
        middleIn->Disconnect();
    }
    // The error of the direct attempt, not of the last detour.
    return hr;
}

HRESULT CFilterGraph::Render(IPin* output)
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
    // Audio has one candidate and video three, tried in the order listed. Another major type, or
    // GUID_NULL, leaves the list empty and the answer is VFW_E_CANNOT_RENDER.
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
        // A renderer that could not be connected must not stay in the graph.
        RemoveFilter(renderer);
    }
    return VFW_E_CANNOT_RENDER;
}

REFERENCE_TIME CFilterGraph::Now()
{
    REFERENCE_TIME now = 0;
    if (clock_)
        clock_->GetTime(&now);
    else
        now = ClockTime();
    return now;
}

IBaseFilter* CFilterGraph::Find(const std::wstring& name)
{
    for (const auto& entry : filters_) {
        if (entry.name == name)
            return entry.filter;
    }
    return nullptr;
}

void CFilterGraph::Detach(IBaseFilter* filter)
{
    ForEachPin(filter, [](IPin* pin, PIN_DIRECTION) {
        CComPtr<IPin> peer;
        if (SUCCEEDED(pin->ConnectedTo(&peer))) {
            // Each Disconnect ends only its own pin's half of the connection, so both ends are
            // called.
            peer->Disconnect();
            pin->Disconnect();
        }
        return true;
    });
    filter->SetSyncSource(nullptr);
    // The filter's pointer to the graph isn't counted, so it has to be cleared before the graph
    // can go away.
    filter->JoinFilterGraph(nullptr, nullptr);
}

void CFilterGraph::ChooseClock()
{
    clockChosen_ = true;
    clockFilter_ = nullptr;
    clock_ = nullptr;
    // A renderer's clock first: it is the one that plays the sound.
    for (const auto& entry : filters_) {
        CComPtr<IReferenceClock> clock;
        // The first filter in order of adding that offers a clock wins.
        if (SUCCEEDED(entry.filter->QueryInterface(&clock))) {
            clock_ = clock;
            clockFilter_ = entry.filter;
            break;
        }
    }
    // clockFilter_ stays null for the graph's own clock, so removing a filter never discards it.
    if (!clock_)
        clock_ = CComPtr<IReferenceClock>(new CSystemClock);
    for (const auto& entry : filters_)
        entry.filter->SetSyncSource(clock_);
}

void CFilterGraph::ResetCompletion()
{
    int renderers = 0;
    for (const auto& entry : filters_) {
        if (IsRenderer(entry.filter) && FirstPin(entry.filter, PINDIR_INPUT, false))
            ++renderers;
    }
    // Taken only after the filters have been questioned, so a streaming thread in Notify isn't
    // held up by them.
    std::lock_guard<std::mutex> lock(eventMutex_);
    renderers_ = renderers;
    completed_.clear();
    completeSent_ = false;
}

// Depth is the longest chain of connections from a filter down to an end. For source, decoder and
// renderer it is 2, 1 and 0, so the renderer comes first. The longest counts: a source linked to
// one renderer directly and to another through the decoder must still get 2, or it would tie with
// the decoder. The pointers are borrowed from filters_.
std::vector<IBaseFilter*> CFilterGraph::DownstreamFirst()
{
    std::map<IBaseFilter*, int> depth;
    std::function<int(IBaseFilter*, int)> measure = [&](IBaseFilter* filter, int guard) -> int {
        const auto known = depth.find(filter);
        if (known != depth.end())
            return known->second;
        int deepest = 0;
        // Stops the recursion should the connections form a loop.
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
    std::stable_sort(order.begin(), order.end(), [&](IBaseFilter* a, IBaseFilter* b) { return depth[a] < depth[b]; });
    return order;
}

// Follows each renderer's inputs upstream to the first output pin that offers IMediaSeeking and
// ends that branch there.
std::vector<CComPtr<IMediaSeeking>> CFilterGraph::Seekers()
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
            // COM gives one IUnknown pointer per object, so it serves as the key. Two renderers
            // behind a tee without seeking both lead to the pin that feeds the tee, which is added
            // once.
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

CComPtr<IUnknown> MakeFilterGraph()
{
    // CFilterGraph has IUnknown through several bases, and the cast picks one.
    return CComPtr<IUnknown>(static_cast<IGraphBuilder*>(new CFilterGraph));
}

} // namespace dshow
