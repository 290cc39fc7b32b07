/*
 * Implements a source filter that owns its output pins, and the worker thread with which each pin
 * pushes samples downstream. A pin enters the filter's list when it is constructed and leaves it
 * when destroyed. Active starts the thread and Inactive ends it, both by sending commands that the
 * thread must answer. ThreadProc handles the commands between streaming runs, while
 * DoBufferProcessingLoop fills and delivers samples until a command is waiting.
 */
#include <dshow/source.h>

#include <algorithm>

CSource::CSource(LPCTSTR name, LPUNKNOWN outer, CLSID clsid, HRESULT*) : CSource(name, outer, clsid) {}

CSource::CSource(LPCTSTR name, LPUNKNOWN outer, CLSID clsid) : CBaseFilter(name, outer, &m_cStateLock, clsid) {}

CSource::~CSource()
{
    // Each stream's destructor takes itself out of the list.
    while (!m_paStreams.empty())
        delete m_paStreams.back();
}

int CSource::GetPinCount()
{
    CAutoLock lock(&m_cStateLock);
    return static_cast<int>(m_paStreams.size());
}

// An index outside the list gives null. The pointer comes without an added reference and is good
// only as long as the pin exists.
CBasePin* CSource::GetPin(int index)
{
    CAutoLock lock(&m_cStateLock);
    if (index < 0 || index >= static_cast<int>(m_paStreams.size()))
        return nullptr;
    return m_paStreams[static_cast<size_t>(index)];
}

HRESULT CSource::FindPin(LPCWSTR id, IPin** pin)
{
    return CBaseFilter::FindPin(id, pin);
}

HRESULT CSource::AddPin(CSourceStream* stream)
{
    CAutoLock lock(&m_cStateLock);
    m_paStreams.push_back(stream);
    return S_OK;
}

// Only takes the pin off the list and does not delete it, as it is called from the pin's own
// destructor.
HRESULT CSource::RemovePin(CSourceStream* stream)
{
    CAutoLock lock(&m_cStateLock);
    const auto found = std::find(m_paStreams.begin(), m_paStreams.end(), stream);
    if (found == m_paStreams.end())
        return S_FALSE;
    m_paStreams.erase(found);
    return S_OK;
}

CSourceStream::CSourceStream(LPCTSTR objectName, HRESULT* result, CSource* filter, LPCWSTR name)
    : CBaseOutputPin(objectName, filter, filter->pStateLock(), result, name), m_pFilter(filter)
{
    filter->AddPin(this);
}

CSourceStream::~CSourceStream()
{
    // The thread ended at Inactive: a filter is stopped before it goes, as
    // the thread runs the deriving pin's FillBuffer.
    m_pFilter->RemovePin(this);
}

HRESULT CSourceStream::Active()
{
    CAutoLock lock(m_pFilter->pStateLock());
    if (m_pFilter->IsActive())
        return S_FALSE;
    // An unconnected pin is no error and gets no thread, so a filter can run with some of its pins
    // unused.
    if (!IsConnected())
        return S_OK;
    // The base class commits the allocator, which has to happen before the thread asks for
    // buffers.
    HRESULT hr = CBaseOutputPin::Active();
    if (FAILED(hr))
        return hr;
    if (ThreadExists())
        return S_OK;
    if (!Create())
        return E_FAIL;
    hr = Init();
    if (FAILED(hr))
        return hr;
    return Pause();
}

// Stop brings the thread out of the streaming loop, Exit ends ThreadProc, and Close waits for the
// thread to finish. The filter's state lock is held throughout, so FillBuffer or a thread hook
// that waits for this lock would deadlock.
HRESULT CSourceStream::Inactive()
{
    CAutoLock lock(m_pFilter->pStateLock());
    if (!IsConnected())
        return S_OK;
    // Decommitting first wakes a thread that waits for a buffer.
    HRESULT hr = CBaseOutputPin::Inactive();
    if (FAILED(hr))
        return hr;
    if (ThreadExists()) {
        hr = Stop();
        if (FAILED(hr))
            return hr;
        hr = Exit();
        if (FAILED(hr))
            return hr;
        Close();
    }
    return S_OK;
}

// Accepts exactly the one type that the single-argument GetMediaType fills in; a pin that offers
// several must override this as well.
HRESULT CSourceStream::CheckMediaType(const CMediaType* type)
{
    CAutoLock lock(m_pFilter->pStateLock());
    CMediaType mine;
    if (FAILED(GetMediaType(&mine)))
        return E_FAIL;
    return mine == *type ? S_OK : E_FAIL;
}

HRESULT CSourceStream::GetMediaType(int position, CMediaType* type)
{
    CAutoLock lock(m_pFilter->pStateLock());
    if (position < 0)
        return E_INVALIDARG;
    if (position > 0)
        return VFW_S_NO_MORE_ITEMS;
    return GetMediaType(type);
}

HRESULT CSourceStream::GetMediaType(CMediaType*)
{
    return VFW_S_NO_MORE_ITEMS;
}

HRESULT CSourceStream::QueryId(LPWSTR* id)
{
    return CBasePin::QueryId(id);
}

// Only looks at a waiting command: it stays pending until Reply, so GetRequest returns the same
// one afterwards.
BOOL CSourceStream::CheckRequest(Command* command)
{
    DWORD value = 0;
    if (!CAMThread::CheckRequest(&value))
        return FALSE;
    if (command)
        *command = static_cast<Command>(value);
    return TRUE;
}

DWORD CSourceStream::ThreadProc()
{
    HRESULT hr = S_OK;
    Command command;
    // Anything sent before CMD_INIT is refused but still answered, because the sender blocks until
    // a reply comes.
    do {
        command = GetRequest();
        if (command != CMD_INIT)
            Reply(static_cast<DWORD>(E_UNEXPECTED));
    } while (command != CMD_INIT);
    hr = OnThreadCreate();
    if (FAILED(hr)) {
        OnThreadDestroy();
        Reply(static_cast<DWORD>(hr));
        return 1;
    }
    Reply(S_OK);
    for (;;) {
        command = GetRequest();
        switch (command) {
        case CMD_EXIT:
            // The reply lets Exit return before OnThreadDestroy has run; it is Close that waits
            // for the cleanup.
            Reply(S_OK);
            OnThreadDestroy();
            return 0;
        case CMD_RUN:
        case CMD_PAUSE:
            // Answered before streaming begins, or the caller would be blocked for the whole run.
            Reply(S_OK);
            DoBufferProcessingLoop();
            break;
        case CMD_STOP:
            Reply(S_OK);
            break;
        default:
            Reply(static_cast<DWORD>(E_NOTIMPL));
            break;
        }
    }
}

HRESULT CSourceStream::DoBufferProcessingLoop()
{
    OnThreadStartPlay();
    Command command;
    do {
        while (!CheckRequest(&command)) {
            IMediaSample* sample = nullptr;
            HRESULT hr = GetDeliveryBuffer(&sample, nullptr, nullptr, 0);
            if (FAILED(hr)) {
                // Only a decommit (a stop on its way) takes the buffers away:
                // wait for the command instead of spinning.
                break;
            }
            hr = FillBuffer(sample);
            // The sample holds a reference from GetDeliveryBuffer, so each of the three outcomes
            // releases it exactly once.
            if (hr == S_OK) {
                hr = Deliver(sample);
                sample->Release();
                if (hr != S_OK)
                    break; // downstream refuses: it is flushing or stopping
            } else if (hr == S_FALSE) {
                sample->Release();
                DeliverEndOfStream();
                break;
            } else {
                sample->Release();
                DeliverEndOfStream();
                // Downstream first gets the end of the stream, then the graph is told of the
                // failure with FillBuffer's code.
                m_pFilter->NotifyEvent(EC_ERRORABORT, hr, 0);
                break;
            }
        }
        // Wait for the next command: a pause or run restarts the loop, a stop ends it.
        command = static_cast<Command>(CAMThread::GetRequest());
        if (command == CMD_RUN || command == CMD_PAUSE) {
            Reply(S_OK);
            OnThreadStartPlay();
        } else if (command != CMD_STOP) {
            Reply(static_cast<DWORD>(E_UNEXPECTED));
        }
    } while (command != CMD_STOP);
    return S_FALSE;
}
