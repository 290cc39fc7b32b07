#pragma once

// IMediaSeeking of a source pin in media time: it stores the new positions
// and rate, then tells the pin through ChangeStart, ChangeStop and ChangeRate
// (called without the lock held). The IUnknown members are the pin's.

#include <dshow/interfaces.h>
#include <dshow/sync.h>
#include <dshow/unknown.h>

class CSourceSeeking : public IMediaSeeking {
public:
    /// `outer` is unused: the deriving pin answers for the object.
    CSourceSeeking(LPCTSTR name, LPUNKNOWN outer, HRESULT* result, CCritSec* lock);
    virtual ~CSourceSeeking() = default;

    /// Answers IMediaSeeking; for the deriving pin's own query.
    HRESULT NonDelegatingQueryInterface(REFIID iid, void** object);

    HRESULT GetCapabilities(DWORD* capabilities) override;
    HRESULT CheckCapabilities(DWORD* capabilities) override;
    HRESULT IsFormatSupported(const GUID* format) override;
    HRESULT QueryPreferredFormat(GUID* format) override;
    HRESULT GetTimeFormat(GUID* format) override;
    HRESULT IsUsingTimeFormat(const GUID* format) override;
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

protected:
    virtual HRESULT ChangeStart() = 0;
    virtual HRESULT ChangeStop() = 0;
    virtual HRESULT ChangeRate() = 0;

    REFERENCE_TIME m_rtDuration = 0;
    REFERENCE_TIME m_rtStart = 0;
    REFERENCE_TIME m_rtStop = 0x3FFFFFFFFFFFFFFFLL;
    double m_dRateSeeking = 1.0;
    DWORD m_dwSeekingCaps = AM_SEEKING_CanSeekForwards | AM_SEEKING_CanSeekBackwards | AM_SEEKING_CanSeekAbsolute |
                            AM_SEEKING_CanGetStopPos | AM_SEEKING_CanGetDuration;
    CCritSec* m_pLock;
};
