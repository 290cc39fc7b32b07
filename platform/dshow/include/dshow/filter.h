#pragma once

// The base of every filter: state, clock, graph membership and pin enumeration.

#include <dshow/interfaces.h>
#include <dshow/sync.h>
#include <dshow/unknown.h>

#include <atomic>
#include <string>

class CBasePin;

/// A reference time with the conversions callers use.
class CRefTime {
public:
    CRefTime() = default;
    CRefTime(REFERENCE_TIME time) : m_time(time) {}
    operator REFERENCE_TIME() const { return m_time; }
    LONG Millisecs() const { return static_cast<LONG>(m_time / MILLISECONDS); }

    REFERENCE_TIME m_time = 0;
};

/// State changes run on the graph's thread under the filter lock given at
/// construction; pins of the filter share that lock.
class CBaseFilter : public CUnknown, public IBaseFilter {
public:
    CBaseFilter(LPCTSTR name, LPUNKNOWN outer, CCritSec* lock, REFCLSID clsid);
    CBaseFilter(LPCTSTR name, LPUNKNOWN outer, CCritSec* lock, REFCLSID clsid, HRESULT* result);
    ~CBaseFilter() override;

    DECLARE_IUNKNOWN
    HRESULT NonDelegatingQueryInterface(REFIID iid, void** object) override;

    HRESULT GetClassID(CLSID* clsid) override;
    /// Makes every connected pin inactive (which stops its streaming).
    HRESULT Stop() override;
    /// From stopped, makes every connected pin active first.
    HRESULT Pause() override;
    HRESULT Run(REFERENCE_TIME start) override;
    HRESULT GetState(DWORD timeout, FILTER_STATE* state) override;
    HRESULT SetSyncSource(IReferenceClock* clock) override;
    HRESULT GetSyncSource(IReferenceClock** clock) override;
    HRESULT EnumPins(IEnumPins** pins) override;
    HRESULT FindPin(LPCWSTR id, IPin** pin) override;
    HRESULT QueryFilterInfo(FILTER_INFO* info) override;
    /// The graph is not counted: it owns the filter.
    HRESULT JoinFilterGraph(IFilterGraph* graph, LPCWSTR name) override;
    HRESULT QueryVendorInfo(LPWSTR* info) override;

    virtual int GetPinCount() = 0;
    /// The pin at `index` without a reference, null beyond the count.
    virtual CBasePin* GetPin(int index) = 0;

    /// The current stream time: the clock's time less the run's start.
    /// VFW_E_NO_CLOCK without a clock.
    virtual HRESULT StreamTime(CRefTime& time);
    /// Passes an event to the graph; E_NOTIMPL outside a graph.
    HRESULT NotifyEvent(LONG code, LONG_PTR param1, LONG_PTR param2);
    BOOL IsActive();
    BOOL IsStopped() { return m_State == State_Stopped; }
    IFilterGraph* GetFilterGraph() { return m_pGraph; }

protected:
    // Read by the streaming threads while the graph's thread changes it.
    std::atomic<FILTER_STATE> m_State{State_Stopped};
    IReferenceClock* m_pClock = nullptr;
    CRefTime m_tStart;
    CLSID m_clsid;
    CCritSec* m_pLock;
    std::wstring m_pName;
    IFilterGraph* m_pGraph = nullptr;
    IMediaEventSink* m_pSink = nullptr;
};
