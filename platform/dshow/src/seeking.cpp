/*
 * Keeps the start, stop, duration and rate of a seekable source and reports each change through
 * ChangeStart, ChangeStop and ChangeRate. Positions exist in media time alone, so the format
 * methods accept that one format and a conversion is a plain copy. The setters store their values
 * under the lock given to the constructor, let go of it, and only then call the hook. The getters
 * for those values copy them out under the same lock.
 */
#include <dshow/seeking.h>

CSourceSeeking::CSourceSeeking(LPCTSTR, LPUNKNOWN, HRESULT*, CCritSec* lock) : m_pLock(lock) {}

HRESULT CSourceSeeking::NonDelegatingQueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (IsEqualGUID(iid, IID_IMediaSeeking))
        return GetInterface(static_cast<IMediaSeeking*>(this), object);
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT CSourceSeeking::GetCapabilities(DWORD* capabilities)
{
    if (!capabilities)
        return E_POINTER;
    *capabilities = m_dwSeekingCaps;
    return S_OK;
}

// The caller's mask is cut down in place to the supported bits. With capabilities 0x3, asking for
// 0x7 leaves 0x3 and returns S_FALSE, while asking for 0x4 leaves 0 and returns E_FAIL. Asking for
// 0 matches itself and returns S_OK.
HRESULT CSourceSeeking::CheckCapabilities(DWORD* capabilities)
{
    if (!capabilities)
        return E_POINTER;
    const DWORD asked = *capabilities;
    *capabilities &= m_dwSeekingCaps;
    if (*capabilities == asked)
        return S_OK;
    return *capabilities ? S_FALSE : E_FAIL;
}

HRESULT CSourceSeeking::IsFormatSupported(const GUID* format)
{
    if (!format)
        return E_POINTER;
    return IsEqualGUID(*format, TIME_FORMAT_MEDIA_TIME) ? S_OK : S_FALSE;
}

HRESULT CSourceSeeking::QueryPreferredFormat(GUID* format)
{
    if (!format)
        return E_POINTER;
    *format = TIME_FORMAT_MEDIA_TIME;
    return S_OK;
}

HRESULT CSourceSeeking::GetTimeFormat(GUID* format)
{
    return QueryPreferredFormat(format);
}

HRESULT CSourceSeeking::IsUsingTimeFormat(const GUID* format)
{
    return IsFormatSupported(format);
}

HRESULT CSourceSeeking::SetTimeFormat(const GUID* format)
{
    if (!format)
        return E_POINTER;
    return IsEqualGUID(*format, TIME_FORMAT_MEDIA_TIME) ? S_OK : E_INVALIDARG;
}

HRESULT CSourceSeeking::GetDuration(LONGLONG* duration)
{
    if (!duration)
        return E_POINTER;
    CAutoLock lock(m_pLock);
    *duration = m_rtDuration;
    return S_OK;
}

HRESULT CSourceSeeking::GetStopPosition(LONGLONG* stop)
{
    if (!stop)
        return E_POINTER;
    CAutoLock lock(m_pLock);
    *stop = m_rtStop;
    return S_OK;
}

HRESULT CSourceSeeking::GetCurrentPosition(LONGLONG*)
{
    // The graph knows the current position from its stream time.
    return E_NOTIMPL;
}

HRESULT CSourceSeeking::ConvertTimeFormat(LONGLONG* target, const GUID* targetFormat, LONGLONG source,
                                          const GUID* sourceFormat)
{
    if (!target)
        return E_POINTER;
    // A null format pointer stands for the format in use, which is media time here.
    const bool targetMedia = !targetFormat || IsEqualGUID(*targetFormat, TIME_FORMAT_MEDIA_TIME);
    const bool sourceMedia = !sourceFormat || IsEqualGUID(*sourceFormat, TIME_FORMAT_MEDIA_TIME);
    if (!targetMedia || !sourceMedia)
        return E_INVALIDARG;
    *target = source;
    return S_OK;
}

HRESULT CSourceSeeking::SetPositions(LONGLONG* current, DWORD currentFlags, LONGLONG* stop, DWORD stopFlags)
{
    const DWORD currentBits = currentFlags & AM_SEEKING_PositioningBitsMask;
    const DWORD stopBits = stopFlags & AM_SEEKING_PositioningBitsMask;
    if ((currentBits && !current) || (stopBits && !stop))
        return E_POINTER;
    // Only the stop may be given as a distance from the start. This and the pointer checks come
    // before anything is stored, so a refused call changes no position.
    if (currentBits == AM_SEEKING_IncrementalPositioning)
        return E_INVALIDARG;
    {
        CAutoLock lock(m_pLock);
        if (currentBits) {
            const REFERENCE_TIME value =
                currentBits == AM_SEEKING_AbsolutePositioning ? *current : m_rtStart + *current;
            m_rtStart = value;
        }
        if (stopBits) {
            REFERENCE_TIME value = *stop;
            // The new start is already stored here, so an absolute start of 20,000,000 with an
            // incremental stop of 30,000,000 gives a stop of 50,000,000. A relative stop is
            // counted from the previous stop instead.
            if (stopBits == AM_SEEKING_RelativePositioning)
                value = m_rtStop + *stop;
            else if (stopBits == AM_SEEKING_IncrementalPositioning)
                value = m_rtStart + *stop;
            m_rtStop = value;
        }
        if (currentBits && (currentFlags & AM_SEEKING_ReturnTime))
            *current = m_rtStart;
        if (stopBits && (stopFlags & AM_SEEKING_ReturnTime))
            *stop = m_rtStop;
    }
    // The hooks run after the block above has released the lock. ChangeStart is called even when
    // ChangeStop failed, and its own failure then replaces the earlier result.
    HRESULT hr = S_OK;
    if (stopBits)
        hr = ChangeStop();
    if (currentBits) {
        const HRESULT started = ChangeStart();
        if (FAILED(started))
            hr = started;
    }
    return hr;
}

HRESULT CSourceSeeking::GetPositions(LONGLONG* current, LONGLONG* stop)
{
    CAutoLock lock(m_pLock);
    if (current)
        *current = m_rtStart;
    if (stop)
        *stop = m_rtStop;
    return S_OK;
}

HRESULT CSourceSeeking::GetAvailable(LONGLONG* earliest, LONGLONG* latest)
{
    CAutoLock lock(m_pLock);
    if (earliest)
        *earliest = 0;
    if (latest)
        *latest = m_rtDuration;
    return S_OK;
}

HRESULT CSourceSeeking::SetRate(double rate)
{
    {
        CAutoLock lock(m_pLock);
        m_dRateSeeking = rate;
    }
    return ChangeRate();
}

HRESULT CSourceSeeking::GetRate(double* rate)
{
    if (!rate)
        return E_POINTER;
    CAutoLock lock(m_pLock);
    *rate = m_dRateSeeking;
    return S_OK;
}

HRESULT CSourceSeeking::GetPreroll(LONGLONG* preroll)
{
    if (!preroll)
        return E_POINTER;
    *preroll = 0;
    return S_OK;
}
