/*
 * Keeps a pool of media samples over buffers of one size and hands them out to streaming threads.
 * SetProperties fixes the sizes, Commit allocates, GetBuffer takes a sample from the free list,
 * and the sample's last Release puts it back through ReleaseBuffer. Decommit wakes waiting
 * threads, and the memory goes once no sample is out. One mutex guards the sizes, the free list
 * and the committed state; the samples' own getters and setters take no lock.
 */
#include <dshow/allocator.h>

#include <algorithm>

CMediaSample::CMediaSample(CMemAllocator* allocator, BYTE* buffer, LONG size)
    : m_pAllocator(allocator), m_pBuffer(buffer), m_cbBuffer(size)
{
}

CMediaSample::~CMediaSample()
{
    DeleteMediaType(m_pMediaType);
}

HRESULT CMediaSample::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (IsEqualGUID(iid, IID_IMediaSample) || IsEqualGUID(iid, IID_IUnknown))
        return GetInterface(static_cast<IMediaSample*>(this), object);
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG CMediaSample::AddRef()
{
    return static_cast<ULONG>(++m_cRef);
}

ULONG CMediaSample::Release()
{
    // The count is kept in a local because ReleaseBuffer may delete this sample, or another thread
    // may take it from the pool, before the return. No member may be touched after that call.
    const LONG left = --m_cRef;
    if (left == 0)
        m_pAllocator->ReleaseBuffer(this);
    return static_cast<ULONG>(left);
}

void CMediaSample::Reset()
{
    // Run by GetBuffer before a sample goes out again, so nothing from its last use shows.
    // Clearing the flags also makes the sample times invalid, so m_Start and m_End may keep stale
    // values.
    m_lActual = 0;
    m_dwFlags = 0;
    m_bMediaTimeValid = false;
    DeleteMediaType(m_pMediaType);
    // Without the null the next Reset, or the destructor, would free the same type twice.
    m_pMediaType = nullptr;
}

HRESULT CMediaSample::GetPointer(BYTE** buffer)
{
    if (!buffer)
        return E_POINTER;
    *buffer = m_pBuffer;
    return S_OK;
}

// A sample that has only a start time reports a stop one unit later: start 400000 gives stop
// 400001.
HRESULT CMediaSample::GetTime(REFERENCE_TIME* start, REFERENCE_TIME* stop)
{
    if (!start || !stop)
        return E_POINTER;
    if (!(m_dwFlags & AM_SAMPLE_TIMEVALID))
        return VFW_E_SAMPLE_TIME_NOT_SET;
    *start = m_Start;
    *stop = (m_dwFlags & AM_SAMPLE_STOPVALID) ? m_End : m_Start + 1;
    return S_OK;
}

HRESULT CMediaSample::SetTime(REFERENCE_TIME* start, REFERENCE_TIME* stop)
{
    if (!start) {
        m_dwFlags &= ~(AM_SAMPLE_TIMEVALID | AM_SAMPLE_STOPVALID);
        return S_OK;
    }
    m_Start = *start;
    m_dwFlags |= AM_SAMPLE_TIMEVALID;
    if (stop) {
        m_End = *stop;
        m_dwFlags |= AM_SAMPLE_STOPVALID;
    } else {
        // Drops the stop time of an earlier call, which GetTime would otherwise pair with the new
        // start.
        m_dwFlags &= ~AM_SAMPLE_STOPVALID;
    }
    return S_OK;
}

HRESULT CMediaSample::IsSyncPoint()
{
    return (m_dwFlags & AM_SAMPLE_SPLICEPOINT) ? S_OK : S_FALSE;
}

HRESULT CMediaSample::SetSyncPoint(BOOL sync)
{
    m_dwFlags = sync ? (m_dwFlags | AM_SAMPLE_SPLICEPOINT) : (m_dwFlags & ~AM_SAMPLE_SPLICEPOINT);
    return S_OK;
}

HRESULT CMediaSample::IsPreroll()
{
    return (m_dwFlags & AM_SAMPLE_PREROLL) ? S_OK : S_FALSE;
}

HRESULT CMediaSample::SetPreroll(BOOL preroll)
{
    m_dwFlags = preroll ? (m_dwFlags | AM_SAMPLE_PREROLL) : (m_dwFlags & ~AM_SAMPLE_PREROLL);
    return S_OK;
}

HRESULT CMediaSample::SetActualDataLength(LONG length)
{
    // A length equal to the buffer size still fits. On failure the earlier length stays.
    if (length < 0 || length > m_cbBuffer)
        return VFW_E_BUFFER_OVERFLOW;
    m_lActual = length;
    return S_OK;
}

// S_FALSE with a null type means that none is set on this sample. Otherwise the caller gets its
// own copy and has to free it.
HRESULT CMediaSample::GetMediaType(AM_MEDIA_TYPE** type)
{
    if (!type)
        return E_POINTER;
    if (!m_pMediaType) {
        *type = nullptr;
        return S_FALSE;
    }
    *type = CreateMediaType(m_pMediaType);
    return *type ? S_OK : E_OUTOFMEMORY;
}

HRESULT CMediaSample::SetMediaType(AM_MEDIA_TYPE* type)
{
    DeleteMediaType(m_pMediaType);
    m_pMediaType = nullptr;
    if (!type)
        return S_OK;
    m_pMediaType = CreateMediaType(type);
    return m_pMediaType ? S_OK : E_OUTOFMEMORY;
}

HRESULT CMediaSample::IsDiscontinuity()
{
    return (m_dwFlags & AM_SAMPLE_DATADISCONTINUITY) ? S_OK : S_FALSE;
}

HRESULT CMediaSample::SetDiscontinuity(BOOL discontinuity)
{
    m_dwFlags = discontinuity ? (m_dwFlags | AM_SAMPLE_DATADISCONTINUITY) : (m_dwFlags & ~AM_SAMPLE_DATADISCONTINUITY);
    return S_OK;
}

HRESULT CMediaSample::GetMediaTime(LONGLONG* start, LONGLONG* stop)
{
    if (!start || !stop)
        return E_POINTER;
    if (!m_bMediaTimeValid)
        return VFW_E_MEDIA_TIME_NOT_SET;
    *start = m_MediaStart;
    *stop = m_MediaEnd;
    return S_OK;
}

HRESULT CMediaSample::SetMediaTime(LONGLONG* start, LONGLONG* stop)
{
    if (!start) {
        m_bMediaTimeValid = false;
        return S_OK;
    }
    // Unlike sample times, media times are set as a pair, so a start without a stop is refused and
    // the old pair stays.
    if (!stop)
        return E_POINTER;
    m_MediaStart = *start;
    m_MediaEnd = *stop;
    m_bMediaTimeValid = true;
    return S_OK;
}

CMemAllocator::CMemAllocator(LPCTSTR name, LPUNKNOWN outer, HRESULT*) : CUnknown(name, outer) {}

CMemAllocator::~CMemAllocator()
{
    // Every sample is back (each one out held a reference to the allocator).
    samples_.clear();
    memory_.clear();
}

HRESULT CMemAllocator::NonDelegatingQueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (IsEqualGUID(iid, IID_IMemAllocator))
        return GetInterface(static_cast<IMemAllocator*>(this), object);
    return CUnknown::NonDelegatingQueryInterface(iid, object);
}

HRESULT CMemAllocator::SetProperties(ALLOCATOR_PROPERTIES* request, ALLOCATOR_PROPERTIES* actual)
{
    if (!request || !actual)
        return E_POINTER;
    std::lock_guard<std::mutex> lock(mutex_);
    if (committed_)
        return VFW_E_ALREADY_COMMITTED;
    // Samples still out point into buffers of the old size, so the sizes can't change until all
    // are back.
    if (free_.size() != samples_.size())
        return VFW_E_BUFFERS_OUTSTANDING;
    // A power of two has a single bit set: 16 & 15 is 0 and passes, 12 & 11 is 8 and fails.
    if (request->cbAlign <= 0 || (request->cbAlign & (request->cbAlign - 1)) != 0)
        return VFW_E_BADALIGN;
    if (request->cBuffers < 0 || request->cbBuffer < 0 || request->cbPrefix < 0)
        return E_INVALIDARG;
    properties_ = *request;
    properties_.cBuffers = std::max<LONG>(properties_.cBuffers, 1);
    // Rounded up to the alignment, as the buffers are laid out one after another.
    const LONG align = properties_.cbAlign;
    // With an alignment of 16, 1000 bytes become 1015 / 16 * 16 = 1008, while 1008 stays 1008.
    properties_.cbBuffer = (properties_.cbBuffer + align - 1) / align * align;
    sized_ = true;
    *actual = properties_;
    return S_OK;
}

HRESULT CMemAllocator::GetProperties(ALLOCATOR_PROPERTIES* properties)
{
    if (!properties)
        return E_POINTER;
    std::lock_guard<std::mutex> lock(mutex_);
    *properties = properties_;
    return S_OK;
}

HRESULT CMemAllocator::Commit()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!sized_)
        return VFW_E_SIZENOTSET;
    if (committed_)
        return S_OK;
    committed_ = true;
    // Buffers that are still out from before a decommit are kept and reused.
    if (samples_.empty()) {
        for (LONG i = 0; i < properties_.cBuffers; ++i) {
            // The prefix lies in front of the pointer the sample gets. The extra byte keeps the
            // block from being empty when both sizes are 0.
            memory_.emplace_back(new BYTE[static_cast<size_t>(properties_.cbBuffer + properties_.cbPrefix) + 1]());
            samples_.emplace_back(
                new CMediaSample(this, memory_.back().get() + properties_.cbPrefix, properties_.cbBuffer));
            free_.push_back(samples_.back().get());
        }
    }
    return S_OK;
}

HRESULT CMemAllocator::Decommit()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!committed_)
        return S_OK;
    committed_ = false;
    // Threads blocked in GetBuffer see committed_ false and leave with VFW_E_NOT_COMMITTED.
    freed_.notify_all();
    FreeIfIdle();
    return S_OK;
}

// Called with mutex_ held. Does nothing while committed or while a sample is out; in the second
// case the ReleaseBuffer of the last sample frees the pool.
void CMemAllocator::FreeIfIdle()
{
    if (committed_ || free_.size() != samples_.size())
        return;
    free_.clear();
    samples_.clear();
    memory_.clear();
}

HRESULT CMemAllocator::GetBuffer(IMediaSample** sample, REFERENCE_TIME*, REFERENCE_TIME*, DWORD flags)
{
    if (!sample)
        return E_POINTER;
    *sample = nullptr;
    std::unique_lock<std::mutex> lock(mutex_);
    if (!committed_)
        return VFW_E_NOT_COMMITTED;
    if (free_.empty() && (flags & AM_GBF_NOWAIT))
        return VFW_E_TIMEOUT;
    // The lock is given up while waiting, so ReleaseBuffer and Decommit can get in. Either may end
    // the wait, hence the second look at committed_.
    freed_.wait(lock, [this] { return !committed_ || !free_.empty(); });
    if (!committed_)
        return VFW_E_NOT_COMMITTED;
    CMediaSample* given = free_.back();
    free_.pop_back();
    given->Reset();
    given->AddRef();
    // A sample that is out keeps its allocator.
    NonDelegatingAddRef();
    *sample = given;
    return S_OK;
}

// Reached from CMediaSample::Release at count 0. The cast relies on the sample being one of this
// allocator's own.
HRESULT CMemAllocator::ReleaseBuffer(IMediaSample* sample)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        free_.push_back(static_cast<CMediaSample*>(sample));
        freed_.notify_all();
        FreeIfIdle();
    }
    // Gives back the reference GetBuffer took. It may delete the allocator together with mutex_,
    // so the lock has to be released first.
    NonDelegatingRelease();
    return S_OK;
}
