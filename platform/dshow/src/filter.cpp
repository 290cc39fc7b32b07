/*
 * Moves a filter's connected pins through the stopped, paused and running states and ties the
 * filter to its graph and clock. Run passes through Pause when stopped, so pins are activated
 * before they run, and Stop makes them inactive again. The clock arrives through SetSyncSource and
 * the start time through Run, and StreamTime subtracts the start from the clock's reading.
 * JoinFilterGraph leaves borrowed graph and sink pointers, and NotifyEvent reports through that
 * sink. State changes take the lock given to the constructor, which has to live as long as the
 * filter.
 */
#include <dshow/filter.h>

#include "enumerators.h"

#include <com/task_memory.h>
#include <dshow/pin.h>

#include <cwchar>

namespace {

// Cuts the name to fit and ends it with a null: with size 128, a name of 200 characters keeps its
// first 127 and target[127] holds the terminator. size must be at least 1, as size - 1 would wrap
// around at 0.
void CopyName(const std::wstring& name, WCHAR* target, size_t size)
{
    const size_t length = name.size() < size - 1 ? name.size() : size - 1;
    name.copy(target, length);
    target[length] = L'\0';
}

} // namespace

CBaseFilter::CBaseFilter(LPCTSTR name, LPUNKNOWN outer, CCritSec* lock, REFCLSID clsid)
    : CUnknown(name, outer), m_clsid(clsid), m_pLock(lock)
{
}

// The result pointer is ignored, so the value the caller put there beforehand stands.
CBaseFilter::CBaseFilter(LPCTSTR name, LPUNKNOWN outer, CCritSec* lock, REFCLSID clsid, HRESULT*)
    : CBaseFilter(name, outer, lock, clsid)
{
}

// Only the clock is released, as the graph and sink pointers are not counted.
CBaseFilter::~CBaseFilter()
{
    if (m_pClock)
        m_pClock->Release();
}

HRESULT CBaseFilter::NonDelegatingQueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (IsEqualGUID(iid, IID_IBaseFilter))
        return GetInterface(static_cast<IBaseFilter*>(this), object);
    if (IsEqualGUID(iid, IID_IMediaFilter))
        return GetInterface(static_cast<IMediaFilter*>(this), object);
    if (IsEqualGUID(iid, IID_IPersist))
        return GetInterface(static_cast<IPersist*>(this), object);
    return CUnknown::NonDelegatingQueryInterface(iid, object);
}

HRESULT CBaseFilter::GetClassID(CLSID* clsid)
{
    if (!clsid)
        return E_POINTER;
    *clsid = m_clsid;
    return S_OK;
}

HRESULT CBaseFilter::Stop()
{
    CAutoLock lock(m_pLock);
    HRESULT result = S_OK;
    if (m_State != State_Stopped) {
        for (int i = 0; i < GetPinCount(); ++i) {
            CBasePin* pin = GetPin(i);
            if (pin && pin->IsConnected()) {
                const HRESULT hr = pin->Inactive();
                // Keeps the first failure but goes on, so one failing pin doesn't leave the others
                // active.
                if (FAILED(hr) && SUCCEEDED(result))
                    result = hr;
            }
        }
    }
    m_State = State_Stopped;
    return result;
}

HRESULT CBaseFilter::Pause()
{
    CAutoLock lock(m_pLock);
    if (m_State == State_Stopped) {
        for (int i = 0; i < GetPinCount(); ++i) {
            CBasePin* pin = GetPin(i);
            if (pin && pin->IsConnected()) {
                const HRESULT hr = pin->Active();
                if (FAILED(hr))
                    return hr;
            }
        }
    }
    m_State = State_Paused;
    return S_OK;
}

HRESULT CBaseFilter::Run(REFERENCE_TIME start)
{
    CAutoLock lock(m_pLock);
    m_tStart = start;
    if (m_State == State_Stopped) {
        // Pause takes m_pLock again on the same thread, which the critical section behind CCritSec
        // allows.
        const HRESULT hr = Pause();
        if (FAILED(hr))
            return hr;
    }
    if (m_State != State_Running) {
        for (int i = 0; i < GetPinCount(); ++i) {
            CBasePin* pin = GetPin(i);
            if (pin && pin->IsConnected()) {
                const HRESULT hr = pin->Run(start);
                if (FAILED(hr))
                    return hr;
            }
        }
    }
    m_State = State_Running;
    return S_OK;
}

HRESULT CBaseFilter::GetState(DWORD, FILTER_STATE* state)
{
    if (!state)
        return E_POINTER;
    *state = m_State;
    return S_OK;
}

HRESULT CBaseFilter::SetSyncSource(IReferenceClock* clock)
{
    CAutoLock lock(m_pLock);
    // The new clock gains its reference before the old one loses its own; setting the same clock
    // again could otherwise destroy it in between.
    if (clock)
        clock->AddRef();
    if (m_pClock)
        m_pClock->Release();
    m_pClock = clock;
    return S_OK;
}

HRESULT CBaseFilter::GetSyncSource(IReferenceClock** clock)
{
    if (!clock)
        return E_POINTER;
    CAutoLock lock(m_pLock);
    *clock = m_pClock;
    if (m_pClock)
        m_pClock->AddRef();
    return S_OK;
}

HRESULT CBaseFilter::EnumPins(IEnumPins** pins)
{
    if (!pins)
        return E_POINTER;
    std::vector<CComPtr<IPin>> list;
    for (int i = 0; i < GetPinCount(); ++i) {
        if (CBasePin* pin = GetPin(i))
            list.emplace_back(static_cast<IPin*>(pin));
    }
    *pins = dshow::MakePinEnumerator(std::move(list)).Detach();
    return S_OK;
}

HRESULT CBaseFilter::FindPin(LPCWSTR id, IPin** pin)
{
    if (!pin || !id)
        return E_POINTER;
    *pin = nullptr;
    for (int i = 0; i < GetPinCount(); ++i) {
        CBasePin* candidate = GetPin(i);
        if (candidate && candidate->Name() == id)
            return GetInterface(static_cast<IPin*>(candidate), reinterpret_cast<void**>(pin));
    }
    return VFW_E_NOT_FOUND;
}

HRESULT CBaseFilter::QueryFilterInfo(FILTER_INFO* info)
{
    if (!info)
        return E_POINTER;
    CopyName(m_pName, info->achName, MAX_FILTER_NAME);
    info->pGraph = m_pGraph;
    // The caller gets a counted graph pointer and has to release it.
    if (m_pGraph)
        m_pGraph->AddRef();
    return S_OK;
}

HRESULT CBaseFilter::JoinFilterGraph(IFilterGraph* graph, LPCWSTR name)
{
    CAutoLock lock(m_pLock);
    m_pGraph = graph;
    m_pSink = nullptr;
    if (graph) {
        // Not counted: the graph holds the filter, and the sink is the graph itself.
        if (SUCCEEDED(graph->QueryInterface(IID_IMediaEventSink, reinterpret_cast<void**>(&m_pSink))))
            m_pSink->Release();
        else
            m_pSink = nullptr;
    }
    m_pName = name ? name : L"";
    return S_OK;
}

HRESULT CBaseFilter::QueryVendorInfo(LPWSTR*)
{
    return E_NOTIMPL;
}

HRESULT CBaseFilter::StreamTime(CRefTime& time)
{
    if (!m_pClock)
        return VFW_E_NO_CLOCK;
    REFERENCE_TIME now = 0;
    const HRESULT hr = m_pClock->GetTime(&now);
    if (FAILED(hr))
        return hr;
    // Both are in units of 100 ns: a clock reading of 50,000,000 with a start of 30,000,000 gives
    // 20,000,000, two seconds into the stream.
    time = now - m_tStart;
    return S_OK;
}

HRESULT CBaseFilter::NotifyEvent(LONG code, LONG_PTR param1, LONG_PTR param2)
{
    IMediaEventSink* sink = m_pSink;
    if (!sink)
        return E_NOTIMPL;
    // The graph tells finished renderers apart by this pointer, so it replaces whatever the caller
    // passed.
    if (code == EC_COMPLETE)
        param2 = reinterpret_cast<LONG_PTR>(static_cast<IBaseFilter*>(this));
    return sink->Notify(code, param1, param2);
}

BOOL CBaseFilter::IsActive()
{
    CAutoLock lock(m_pLock);
    return m_State != State_Stopped;
}
