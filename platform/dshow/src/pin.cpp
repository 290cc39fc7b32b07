/*
 * Implements the pins by which filters connect and pass samples. An output pin's Connect settles a
 * media type, has the other pin accept it through ReceiveConnection, and then agrees on an
 * allocator in CompleteConnect. After that, samples travel through IMemInputPin, while end of
 * stream, flushes and segments go through IPin. Derived classes change the steps by overriding the
 * virtual checks, and BreakConnect must undo whatever CheckConnect and CompleteConnect acquired.
 * Connecting and disconnecting need a stopped filter, and Active and Inactive commit and decommit
 * the buffers around streaming.
 */
#include <dshow/pin.h>

#include "enumerators.h"

#include <com/task_memory.h>
#include <dshow/allocator.h>

#include <cstring>

namespace {

// A type is partial if a GUID is left as GUID_NULL, which acts as a wildcard; no type at all
// leaves everything open.
bool IsPartial(const AM_MEDIA_TYPE* type)
{
    return !type || IsEqualGUID(type->majortype, GUID_NULL) || IsEqualGUID(type->subtype, GUID_NULL) ||
           IsEqualGUID(type->formattype, GUID_NULL);
}

// Whether `candidate` fills in what the caller's partial type leaves open.
bool MatchesPartial(const CMediaType& candidate, const CMediaType* partial)
{
    if (!partial)
        return true;
    if (!IsEqualGUID(partial->majortype, GUID_NULL) && !IsEqualGUID(partial->majortype, candidate.majortype))
        return false;
    if (!IsEqualGUID(partial->subtype, GUID_NULL) && !IsEqualGUID(partial->subtype, candidate.subtype))
        return false;
    if (!IsEqualGUID(partial->formattype, GUID_NULL) && !IsEqualGUID(partial->formattype, candidate.formattype))
        return false;
    return true;
}

} // namespace

CBasePin::CBasePin(LPCTSTR objectName, CBaseFilter* filter, CCritSec* lock, HRESULT*, LPCWSTR name,
                   PIN_DIRECTION direction)
    : CUnknown(objectName, nullptr), m_pName(name ? name : L""), m_dir(direction), m_pLock(lock), m_pFilter(filter)
{
}

// Drops just the reference to the peer. BreakConnect is not called here, because a base destructor
// no longer reaches a derived class's override.
CBasePin::~CBasePin()
{
    if (m_Connected) {
        m_Connected->Release();
        m_Connected = nullptr;
    }
}

HRESULT CBasePin::NonDelegatingQueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (IsEqualGUID(iid, IID_IPin))
        return GetInterface(static_cast<IPin*>(this), object);
    return CUnknown::NonDelegatingQueryInterface(iid, object);
}

// A pin has no lifetime of its own: references to it are counted on its filter, so holding a pin
// keeps the whole filter alive.
ULONG CBasePin::NonDelegatingAddRef()
{
    return m_pFilter->AddRef();
}

ULONG CBasePin::NonDelegatingRelease()
{
    return m_pFilter->Release();
}

HRESULT CBasePin::Connect(IPin* receivePin, const AM_MEDIA_TYPE* type)
{
    if (!receivePin)
        return E_POINTER;
    // Held through the whole negotiation, so the connection and the filter's state cannot be
    // changed by another holder of this lock halfway.
    CAutoLock lock(m_pLock);
    if (m_Connected)
        return VFW_E_ALREADY_CONNECTED;
    if (!IsStopped())
        return VFW_E_NOT_STOPPED;
    const CMediaType* partial = nullptr;
    CMediaType given;
    if (type) {
        given = *type;
        partial = &given;
    }
    return AgreeMediaType(receivePin, partial);
}

// A complete type gets a single attempt and no alternatives. A partial or absent one is used as a
// filter over the types that the two pins list.
HRESULT CBasePin::AgreeMediaType(IPin* receivePin, const CMediaType* partial)
{
    if (partial && !IsPartial(partial))
        return AttemptConnection(receivePin, partial);
    HRESULT last = VFW_E_NO_ACCEPTABLE_TYPES;
    // The receiver's types first, then ours, as the input side knows best what it takes.
    for (int pass = 0; pass < 2; ++pass) {
        CComPtr<IEnumMediaTypes> types;
        const HRESULT hr = pass == 0 ? receivePin->EnumMediaTypes(&types) : EnumMediaTypes(&types);
        if (SUCCEEDED(hr) && types) {
            const HRESULT tried = TryMediaTypes(receivePin, partial, types);
            if (SUCCEEDED(tried))
                return S_OK;
            // An error from a real attempt says more than "no acceptable types", so a later pass
            // that finds no match does not replace it.
            if (tried != VFW_E_NO_ACCEPTABLE_TYPES)
                last = tried;
        }
    }
    return last;
}

// Tries the listed types in order and stops at the first that connects. If none does, the result
// is that of the last attempt, or VFW_E_NO_ACCEPTABLE_TYPES when nothing matched.
HRESULT CBasePin::TryMediaTypes(IPin* receivePin, const CMediaType* partial, IEnumMediaTypes* types)
{
    HRESULT last = VFW_E_NO_ACCEPTABLE_TYPES;
    for (;;) {
        AM_MEDIA_TYPE* next = nullptr;
        ULONG fetched = 0;
        if (types->Next(1, &next, &fetched) != S_OK || fetched != 1)
            return last;
        // Copied so that the enumerator's structure can be freed at once, whichever way the loop
        // goes on.
        CMediaType candidate(*next);
        DeleteMediaType(next);
        if (!MatchesPartial(candidate, partial))
            continue;
        const HRESULT hr = AttemptConnection(receivePin, &candidate);
        if (SUCCEEDED(hr))
            return S_OK;
        last = hr;
    }
}

// One full try with one type. A failure undoes what was done so far, so that TryMediaTypes can
// start afresh with the next candidate.
HRESULT CBasePin::AttemptConnection(IPin* receivePin, const CMediaType* type)
{
    HRESULT hr = CheckConnect(receivePin);
    if (FAILED(hr)) {
        // CheckConnect may already have taken interfaces from the other pin, as the output pin's
        // does, so even an early failure goes through BreakConnect.
        BreakConnect();
        return hr;
    }
    hr = CheckMediaType(type);
    // Only S_OK accepts. S_FALSE is a refusal too, but it is a success code, so it is turned into
    // an error that callers testing with FAILED will notice.
    if (hr != S_OK) {
        BreakConnect();
        return SUCCEEDED(hr) ? VFW_E_TYPE_NOT_ACCEPTED : hr;
    }
    // Set before SetMediaType and CompleteConnect, so that overrides of these can already use the
    // peer.
    m_Connected = receivePin;
    m_Connected->AddRef();
    hr = SetMediaType(type);
    if (SUCCEEDED(hr)) {
        hr = receivePin->ReceiveConnection(static_cast<IPin*>(this), type);
        if (SUCCEEDED(hr)) {
            hr = CompleteConnect(receivePin);
            if (SUCCEEDED(hr))
                return S_OK;
            // The receiver regards itself as connected by now and has to be told that the
            // connection is off.
            receivePin->Disconnect();
        }
    }
    BreakConnect();
    m_Connected->Release();
    m_Connected = nullptr;
    return FAILED(hr) ? hr : VFW_E_TYPE_NOT_ACCEPTED;
}

// The receiving half of AttemptConnection, with the same checks and the same undoing. It does not
// call back to the connector on failure; the error returned makes the connector clean up its own
// side.
HRESULT CBasePin::ReceiveConnection(IPin* connector, const AM_MEDIA_TYPE* type)
{
    if (!connector || !type)
        return E_POINTER;
    CAutoLock lock(m_pLock);
    if (m_Connected)
        return VFW_E_ALREADY_CONNECTED;
    if (!IsStopped())
        return VFW_E_NOT_STOPPED;
    HRESULT hr = CheckConnect(connector);
    if (FAILED(hr)) {
        BreakConnect();
        return hr;
    }
    CMediaType given(*type);
    hr = CheckMediaType(&given);
    if (hr != S_OK) {
        BreakConnect();
        return SUCCEEDED(hr) ? VFW_E_TYPE_NOT_ACCEPTED : hr;
    }
    m_Connected = connector;
    m_Connected->AddRef();
    hr = SetMediaType(&given);
    if (SUCCEEDED(hr)) {
        hr = CompleteConnect(connector);
        if (SUCCEEDED(hr))
            return S_OK;
    }
    BreakConnect();
    m_Connected->Release();
    m_Connected = nullptr;
    return FAILED(hr) ? hr : E_FAIL;
}

HRESULT CBasePin::Disconnect()
{
    CAutoLock lock(m_pLock);
    if (!IsStopped())
        return VFW_E_NOT_STOPPED;
    return DisconnectInternal();
}

// Leaves out the lock and the stopped check, which Disconnect supplies. Returns S_FALSE when there
// was nothing to disconnect, and keeps the peer if BreakConnect fails.
HRESULT CBasePin::DisconnectInternal()
{
    if (!m_Connected)
        return S_FALSE;
    const HRESULT hr = BreakConnect();
    if (FAILED(hr))
        return hr;
    m_Connected->Release();
    m_Connected = nullptr;
    return S_OK;
}

// The caller owns the reference it gets. Without a connection the pointer is set to null along
// with the error.
HRESULT CBasePin::ConnectedTo(IPin** pin)
{
    if (!pin)
        return E_POINTER;
    *pin = m_Connected;
    if (!m_Connected)
        return VFW_E_NOT_CONNECTED;
    m_Connected->AddRef();
    return S_OK;
}

HRESULT CBasePin::ConnectionMediaType(AM_MEDIA_TYPE* type)
{
    if (!type)
        return E_POINTER;
    CAutoLock lock(m_pLock);
    if (!m_Connected) {
        // Zeroed so that a caller who frees the type despite the error does not free stray
        // pointers.
        std::memset(type, 0, sizeof(*type));
        return VFW_E_NOT_CONNECTED;
    }
    return CopyMediaType(type, &m_mt);
}

HRESULT CBasePin::QueryPinInfo(PIN_INFO* info)
{
    if (!info)
        return E_POINTER;
    info->pFilter = m_pFilter;
    // The structure carries a counted filter pointer that the caller must release.
    m_pFilter->AddRef();
    // One place is kept for the terminator, so a name of MAX_PIN_NAME characters or more is cut to
    // MAX_PIN_NAME - 1.
    const size_t length = m_pName.size() < MAX_PIN_NAME - 1 ? m_pName.size() : MAX_PIN_NAME - 1;
    m_pName.copy(info->achName, length);
    info->achName[length] = L'\0';
    info->dir = m_dir;
    return S_OK;
}

HRESULT CBasePin::QueryDirection(PIN_DIRECTION* direction)
{
    if (!direction)
        return E_POINTER;
    *direction = m_dir;
    return S_OK;
}

// The pin's name serves as its id. The string is a task memory copy that the caller frees with
// CoTaskMemFree.
HRESULT CBasePin::QueryId(LPWSTR* id)
{
    if (!id)
        return E_POINTER;
    *id = static_cast<LPWSTR>(CoTaskMemAlloc((m_pName.size() + 1) * sizeof(WCHAR)));
    if (!*id)
        return E_OUTOFMEMORY;
    std::wmemcpy(*id, m_pName.c_str(), m_pName.size() + 1);
    return S_OK;
}

HRESULT CBasePin::QueryAccept(const AM_MEDIA_TYPE* type)
{
    if (!type)
        return E_POINTER;
    CMediaType given(*type);
    const HRESULT hr = CheckMediaType(&given);
    // Errors from CheckMediaType become S_FALSE, so a refusal reads as an answer and not as a
    // failed call.
    return hr == S_OK ? S_OK : S_FALSE;
}

HRESULT CBasePin::EnumMediaTypes(IEnumMediaTypes** types)
{
    if (!types)
        return E_POINTER;
    *types = dshow::MakeMediaTypeEnumerator(this).Detach();
    return S_OK;
}

HRESULT CBasePin::QueryInternalConnections(IPin**, ULONG*)
{
    return E_NOTIMPL;
}

HRESULT CBasePin::NewSegment(REFERENCE_TIME start, REFERENCE_TIME stop, double rate)
{
    m_tStart = start;
    m_tStop = stop;
    m_dRate = rate;
    return S_OK;
}

HRESULT CBasePin::SetMediaType(const CMediaType* type)
{
    // A deep copy that can run out of memory; the connection attempt then fails through this
    // result.
    return m_mt.Set(*type);
}

// The default offers no types: it ends the list at position 0. Pins that propose types override
// it.
HRESULT CBasePin::GetMediaType(int position, CMediaType*)
{
    return position < 0 ? E_INVALIDARG : VFW_S_NO_MORE_ITEMS;
}

HRESULT CBasePin::CheckConnect(IPin* pin)
{
    PIN_DIRECTION direction;
    const HRESULT hr = pin->QueryDirection(&direction);
    if (FAILED(hr))
        return hr;
    // Two pins of the same direction cannot be joined.
    return direction == m_dir ? VFW_E_INVALID_DIRECTION : S_OK;
}

HRESULT CBasePin::BreakConnect()
{
    return S_OK;
}

HRESULT CBasePin::CompleteConnect(IPin*)
{
    return S_OK;
}

// Input pin.

CBaseInputPin::CBaseInputPin(LPCTSTR objectName, CBaseFilter* filter, CCritSec* lock, HRESULT* result, LPCWSTR name)
    : CBasePin(objectName, filter, lock, result, name, PINDIR_INPUT)
{
}

CBaseInputPin::~CBaseInputPin()
{
    if (m_pAllocator) {
        m_pAllocator->Release();
        m_pAllocator = nullptr;
    }
}

HRESULT CBaseInputPin::NonDelegatingQueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (IsEqualGUID(iid, IID_IMemInputPin))
        return GetInterface(static_cast<IMemInputPin*>(this), object);
    return CBasePin::NonDelegatingQueryInterface(iid, object);
}

// Makes the allocator on first request and hands out the same one until NotifyAllocator or
// BreakConnect replaces or drops it.
HRESULT CBaseInputPin::GetAllocator(IMemAllocator** allocator)
{
    if (!allocator)
        return E_POINTER;
    CAutoLock lock(m_pLock);
    if (!m_pAllocator) {
        HRESULT hr = S_OK;
        auto* made = new CMemAllocator(L"input allocator", nullptr, &hr);
        // A new CUnknown object starts with a count of zero, so this is the pin's own reference;
        // the AddRef below is the caller's.
        made->NonDelegatingAddRef();
        m_pAllocator = made;
    }
    *allocator = m_pAllocator;
    m_pAllocator->AddRef();
    return S_OK;
}

HRESULT CBaseInputPin::NotifyAllocator(IMemAllocator* allocator, BOOL readOnly)
{
    if (!allocator)
        return E_POINTER;
    CAutoLock lock(m_pLock);
    // Taken before the old reference is released, because the output pin often passes back the
    // very allocator that GetAllocator gave it.
    allocator->AddRef();
    if (m_pAllocator)
        m_pAllocator->Release();
    m_pAllocator = allocator;
    m_bReadOnly = readOnly;
    return S_OK;
}

HRESULT CBaseInputPin::GetAllocatorRequirements(ALLOCATOR_PROPERTIES*)
{
    return E_NOTIMPL;
}

// Tells whether a sample may be taken now. Flushing gives S_FALSE, a success code, so callers must
// compare with S_OK instead of using SUCCEEDED.
HRESULT CBaseInputPin::CheckStreaming()
{
    if (!IsConnected())
        return VFW_E_NOT_CONNECTED;
    if (IsStopped())
        return VFW_E_WRONG_STATE;
    if (m_bFlushing)
        return S_FALSE;
    if (m_bRunTimeError)
        return VFW_E_RUNTIME_ERROR;
    return S_OK;
}

// Checks the stream state and gathers the sample's properties into m_SampleProps. Derived pins
// call this first and go on with the data only when it returns S_OK.
HRESULT CBaseInputPin::Receive(IMediaSample* sample)
{
    if (!sample)
        return E_POINTER;
    const HRESULT hr = CheckStreaming();
    if (hr != S_OK)
        return hr;
    // Cleared for each sample, so that flags and times of the previous one do not carry over.
    m_SampleProps = AM_SAMPLE2_PROPERTIES{};
    m_SampleProps.cbData = sizeof(m_SampleProps);
    if (SUCCEEDED(sample->GetTime(&m_SampleProps.tStart, &m_SampleProps.tStop))) {
        m_SampleProps.dwSampleFlags |= AM_SAMPLE_TIMEVALID | AM_SAMPLE_STOPVALID;
    }
    if (sample->IsSyncPoint() == S_OK)
        m_SampleProps.dwSampleFlags |= AM_SAMPLE_SPLICEPOINT;
    if (sample->IsPreroll() == S_OK)
        m_SampleProps.dwSampleFlags |= AM_SAMPLE_PREROLL;
    if (sample->IsDiscontinuity() == S_OK)
        m_SampleProps.dwSampleFlags |= AM_SAMPLE_DATADISCONTINUITY;
    AM_MEDIA_TYPE* changed = nullptr;
    // A sample carries a type just when the format changes with it; S_FALSE with no type is the
    // usual case.
    if (sample->GetMediaType(&changed) == S_OK && changed) {
        CMediaType type(*changed);
        DeleteMediaType(changed);
        if (CheckMediaType(&type) != S_OK) {
            // Remembered, so CheckStreaming refuses the samples that follow until EndFlush or
            // Inactive clears it.
            m_bRunTimeError = true;
            return VFW_E_INVALIDMEDIATYPE;
        }
        m_SampleProps.dwSampleFlags |= AM_SAMPLE_TYPECHANGED;
        m_mt = type;
    }
    sample->GetPointer(&m_SampleProps.pbBuffer);
    m_SampleProps.lActual = sample->GetActualDataLength();
    m_SampleProps.cbBuffer = sample->GetSize();
    return S_OK;
}

// Stops at the first sample that does not give S_OK. If the third of five is refused, processed is
// 2 and that sample's result is returned; a count of 0 gives S_OK.
HRESULT CBaseInputPin::ReceiveMultiple(IMediaSample** samples, LONG count, LONG* processed)
{
    if (!samples)
        return E_POINTER;
    HRESULT hr = S_OK;
    LONG done = 0;
    while (done < count) {
        hr = Receive(samples[done]);
        if (hr != S_OK)
            break;
        ++done;
    }
    if (processed)
        *processed = done;
    return hr;
}

// From here until EndFlush, CheckStreaming answers S_FALSE, so samples still on their way are
// turned down without an error.
HRESULT CBaseInputPin::BeginFlush()
{
    m_bFlushing = TRUE;
    return S_OK;
}

HRESULT CBaseInputPin::EndFlush()
{
    m_bFlushing = FALSE;
    m_bRunTimeError = false;
    return S_OK;
}

// Drops the allocator with the connection, so the next one negotiates its buffers anew.
HRESULT CBaseInputPin::BreakConnect()
{
    if (m_pAllocator) {
        m_pAllocator->Decommit();
        m_pAllocator->Release();
        m_pAllocator = nullptr;
    }
    return S_OK;
}

HRESULT CBaseInputPin::Active()
{
    m_bFlushing = FALSE;
    return S_OK;
}

// Decommitting makes the allocator refuse new buffers and wakes a thread waiting for one, so that
// streaming can come to a stop.
HRESULT CBaseInputPin::Inactive()
{
    m_bRunTimeError = false;
    m_bFlushing = FALSE;
    // A pin fed samples of another allocator (behind an in-place filter) has none.
    return m_pAllocator ? m_pAllocator->Decommit() : S_OK;
}

// Output pin.

CBaseOutputPin::CBaseOutputPin(LPCTSTR objectName, CBaseFilter* filter, CCritSec* lock, HRESULT* result, LPCWSTR name)
    : CBasePin(objectName, filter, lock, result, name, PINDIR_OUTPUT)
{
}

CBaseOutputPin::~CBaseOutputPin()
{
    // Named with its class because virtual calls no longer reach derived overrides here. It
    // releases the allocator and the input interface if the pin was still connected.
    CBaseOutputPin::BreakConnect();
}

HRESULT CBaseOutputPin::CheckConnect(IPin* pin)
{
    HRESULT hr = CBasePin::CheckConnect(pin);
    if (FAILED(hr))
        return hr;
    // The pointer is kept for CompleteConnect and Deliver. It is a counted reference that
    // BreakConnect gives back, which is why failed attempts must go through there.
    hr = pin->QueryInterface(IID_IMemInputPin, reinterpret_cast<void**>(&m_pInputPin));
    return FAILED(hr) ? E_NOINTERFACE : S_OK;
}

HRESULT CBaseOutputPin::CompleteConnect(IPin*)
{
    // Relies on m_pInputPin from CheckConnect. The reference that DecideAllocator leaves in
    // m_pAllocator belongs to this pin.
    return DecideAllocator(m_pInputPin, &m_pAllocator);
}

HRESULT CBaseOutputPin::BreakConnect()
{
    if (m_pAllocator) {
        m_pAllocator->Decommit();
        m_pAllocator->Release();
        m_pAllocator = nullptr;
    }
    if (m_pInputPin) {
        m_pInputPin->Release();
        m_pInputPin = nullptr;
    }
    return S_OK;
}

// Hands over one reference. DecideAllocator uses this when the input pin's allocator does not work
// out.
HRESULT CBaseOutputPin::InitAllocator(IMemAllocator** allocator)
{
    HRESULT hr = S_OK;
    auto* made = new CMemAllocator(L"output allocator", nullptr, &hr);
    made->NonDelegatingAddRef();
    *allocator = made;
    return S_OK;
}

// Offers the input pin's allocator first, then one of our own. An allocator counts as agreed once
// DecideBufferSize has sized it and the input pin has accepted it through NotifyAllocator. On
// success the caller holds one reference; on failure the pointer is null.
HRESULT CBaseOutputPin::DecideAllocator(IMemInputPin* pin, IMemAllocator** allocator)
{
    *allocator = nullptr;
    ALLOCATOR_PROPERTIES properties{};
    // The result is ignored because stating requirements is optional: CBaseInputPin answers
    // E_NOTIMPL, which leaves the zeros in place.
    pin->GetAllocatorRequirements(&properties);
    // Zero means no wish was stated, and an alignment of 1 is the weakest valid one.
    if (properties.cbAlign == 0)
        properties.cbAlign = 1;
    HRESULT hr = pin->GetAllocator(allocator);
    if (SUCCEEDED(hr)) {
        hr = DecideBufferSize(*allocator, &properties);
        if (SUCCEEDED(hr)) {
            hr = pin->NotifyAllocator(*allocator, FALSE);
            if (SUCCEEDED(hr))
                return S_OK;
        }
    }
    // GetAllocator may have succeeded and a later step failed, so the reference is given back
    // before InitAllocator writes over the pointer.
    if (*allocator) {
        (*allocator)->Release();
        *allocator = nullptr;
    }
    hr = InitAllocator(allocator);
    if (SUCCEEDED(hr)) {
        hr = DecideBufferSize(*allocator, &properties);
        if (SUCCEEDED(hr)) {
            hr = pin->NotifyAllocator(*allocator, FALSE);
            if (SUCCEEDED(hr))
                return S_OK;
        }
    }
    if (*allocator) {
        (*allocator)->Release();
        *allocator = nullptr;
    }
    return hr;
}

// The wait for a free buffer, if there is one, happens in the allocator, which must have been
// committed by Active.
HRESULT CBaseOutputPin::GetDeliveryBuffer(IMediaSample** sample, REFERENCE_TIME* start, REFERENCE_TIME* stop,
                                          DWORD flags)
{
    if (!m_pAllocator)
        return VFW_E_NO_ALLOCATOR;
    return m_pAllocator->GetBuffer(sample, start, stop, flags);
}

HRESULT CBaseOutputPin::Deliver(IMediaSample* sample)
{
    if (!m_pInputPin)
        return VFW_E_NOT_CONNECTED;
    // Samples go through IMemInputPin, while the notifications below use IPin on m_Connected.
    // S_FALSE from the receiver means it wants no more data now, so callers should look at the
    // exact result.
    return m_pInputPin->Receive(sample);
}

HRESULT CBaseOutputPin::DeliverEndOfStream()
{
    if (!m_Connected)
        return VFW_E_NOT_CONNECTED;
    return m_Connected->EndOfStream();
}

HRESULT CBaseOutputPin::DeliverBeginFlush()
{
    if (!m_Connected)
        return VFW_E_NOT_CONNECTED;
    return m_Connected->BeginFlush();
}

HRESULT CBaseOutputPin::DeliverEndFlush()
{
    if (!m_Connected)
        return VFW_E_NOT_CONNECTED;
    return m_Connected->EndFlush();
}

HRESULT CBaseOutputPin::DeliverNewSegment(REFERENCE_TIME start, REFERENCE_TIME stop, double rate)
{
    if (!m_Connected)
        return VFW_E_NOT_CONNECTED;
    return m_Connected->NewSegment(start, stop, rate);
}

// Commits the buffers before streaming. An unconnected pin has no allocator and gives
// VFW_E_NO_ALLOCATOR, which the caller has to expect for optional outputs.
HRESULT CBaseOutputPin::Active()
{
    if (!m_pAllocator)
        return VFW_E_NO_ALLOCATOR;
    return m_pAllocator->Commit();
}

HRESULT CBaseOutputPin::Inactive()
{
    m_bRunTimeError = false;
    if (!m_pAllocator)
        return VFW_E_NO_ALLOCATOR;
    // A thread blocked in GetDeliveryBuffer returns with an error after this, so a streaming
    // thread can notice the stop and end.
    return m_pAllocator->Decommit();
}
