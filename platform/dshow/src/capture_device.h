/*
 * Keeps the format choice and the pause, run and stop state behind a capture device's streaming.
 * While stopped, SetFormat can narrow what GetMediaType and CheckMediaType accept to a single
 * type, which a later connection then has to use. CDeviceFilter publishes its state in atomics and
 * signals wake_ after each change; CCapturePin::WaitUntil reads them and sleeps on that event. The
 * filter deletes its pins, and a pin holds a plain pointer back, so a pin must not outlive its
 * filter.
 */
#pragma once

// What every capture device shares: its filter with one capture pin, and the
// media types of the formats the devices offer.

#include "graph_objects.h"

#include <com/object.h>
#include <dshow/devices.h>
#include <dshow/source.h>
#include <win32/event.h>
#include <win32/handle.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace dshow {

inline const CLSID CLSID_SimulatedCamera = com::MakeGuid("5D7E3A10-6B2C-4E91-8F3D-0A1B2C3D4E5F");
inline const CLSID CLSID_SimulatedMicrophone = com::MakeGuid("5D7E3A11-6B2C-4E91-8F3D-0A1B2C3D4E5F");

/// The bytes of one row of a picture in `format` (RGB24 rows padded to four bytes).
LONG RowBytes(const testing::SVideoFormat& format);
/// The bytes of one picture in `format`, chroma planes included.
LONG PictureBytes(const testing::SVideoFormat& format);
CMediaType VideoType(const testing::SVideoFormat& format);
/// PCM, or floating-point sound when not `pcm`.
CMediaType AudioType(const testing::SAudioFormat& format, bool pcm = true);

class CDeviceFilter;

// A device's capture pin: its formats (IAMStreamConfig), its buffers
// (IAMBufferNegotiation) and its category (IKsPropertySet). FillBuffer waits
// on the streaming thread until the next sample is due and the graph runs;
// a stop ends the wait.
class CCapturePin : public CSourceStream, public IAMStreamConfig, public IAMBufferNegotiation, public IKsPropertySet {
public:
    // `formats` needs at least one entry, and its entries should share one major type: GetFormat
    // and GetNumberOfCapabilities read the first without checking.
    CCapturePin(CDeviceFilter* filter, std::vector<CMediaType> formats, bool failSetFormat);

    DECLARE_IUNKNOWN
    HRESULT NonDelegatingQueryInterface(REFIID iid, void** object) override
    {
        if (!object)
            return E_POINTER;
        // The cast picks the base subobject whose method table matches the requested interface; a
        // plain `this` could point at another one.
        if (IsEqualGUID(iid, IID_IAMStreamConfig))
            return GetInterface(static_cast<IAMStreamConfig*>(this), object);
        if (IsEqualGUID(iid, IID_IAMBufferNegotiation))
            return GetInterface(static_cast<IAMBufferNegotiation*>(this), object);
        if (IsEqualGUID(iid, IID_IKsPropertySet))
            return GetInterface(static_cast<IKsPropertySet*>(this), object);
        return CSourceStream::NonDelegatingQueryInterface(iid, object);
    }

    // Lists formats_ by position, or the chosen format alone at position 0. The end is reported as
    // VFW_S_NO_MORE_ITEMS, which is a success code, so callers must compare with S_OK rather than
    // test for failure.
    HRESULT GetMediaType(int position, CMediaType* type) override
    {
        CAutoLock lock(m_pLock);
        if (position < 0)
            return E_INVALIDARG;
        if (chosen_) {
            if (position > 0)
                return VFW_S_NO_MORE_ITEMS;
            *type = *chosen_;
            return S_OK;
        }
        if (position >= static_cast<int>(formats_.size()))
            return VFW_S_NO_MORE_ITEMS;
        *type = formats_[static_cast<size_t>(position)];
        return S_OK;
    }
    // Applies the same rule as GetMediaType: once a format is chosen the others are refused, even
    // though they remain in formats_.
    HRESULT CheckMediaType(const CMediaType* type) override
    {
        CAutoLock lock(m_pLock);
        if (chosen_)
            return *type == *chosen_ ? S_OK : S_FALSE;
        for (const CMediaType& format : formats_) {
            if (*type == format)
                return S_OK;
        }
        return S_FALSE;
    }

    // Chooses one of the offered formats, or lifts the choice when `type` is null. The choice
    // affects later type negotiation and does not touch an existing connection.
    HRESULT SetFormat(AM_MEDIA_TYPE* type) override
    {
        CAutoLock lock(m_pLock);
        if (failSetFormat_)
            return E_FAIL;
        // Connected or not, the choice may only change while the filter is stopped.
        if (!IsStopped())
            return VFW_E_NOT_STOPPED;
        if (!type) {
            chosen_.reset();
            return S_OK;
        }
        const CMediaType wanted(*type);
        for (const CMediaType& format : formats_) {
            // The whole type must match an offered one; a request that differs in frame rate alone
            // is refused, and the earlier choice stays in place.
            if (wanted == format) {
                chosen_ = std::make_unique<CMediaType>(wanted);
                return S_OK;
            }
        }
        return VFW_E_INVALIDMEDIATYPE;
    }
    // Reports the connected type first, then the chosen one, then the first offered. The result is
    // a new allocation that the caller must free with DeleteMediaType.
    HRESULT GetFormat(AM_MEDIA_TYPE** type) override
    {
        if (!type)
            return E_POINTER;
        CAutoLock lock(m_pLock);
        const CMediaType& current = IsConnected() ? m_mt : chosen_ ? *chosen_ : formats_.front();
        *type = CreateMediaType(&current);
        return *type ? S_OK : E_OUTOFMEMORY;
    }
    // The size tells the caller how large a buffer GetStreamCaps needs, and it is judged by the
    // first format alone.
    HRESULT GetNumberOfCapabilities(int* count, int* size) override
    {
        if (!count || !size)
            return E_POINTER;
        *count = static_cast<int>(formats_.size());
        *size = IsEqualGUID(formats_.front().majortype, MEDIATYPE_Video) ? sizeof(VIDEO_STREAM_CONFIG_CAPS)
                                                                         : sizeof(AUDIO_STREAM_CONFIG_CAPS);
        return S_OK;
    }
    // Describes one entry of formats_, whatever SetFormat has chosen. `caps` must have room for
    // the structure matching the format's major type; an index outside the list gives S_FALSE and
    // leaves both outputs untouched.
    HRESULT GetStreamCaps(int index, AM_MEDIA_TYPE** type, BYTE* caps) override
    {
        if (!type || !caps)
            return E_POINTER;
        if (index < 0 || index >= static_cast<int>(formats_.size()))
            return S_FALSE;
        const CMediaType& format = formats_[static_cast<size_t>(index)];
        *type = CreateMediaType(&format);
        if (!*type)
            return E_OUTOFMEMORY;
        if (IsEqualGUID(format.majortype, MEDIATYPE_Video)) {
            VIDEO_STREAM_CONFIG_CAPS video{};
            video.guid = FORMAT_VideoInfo;
            const auto* header = reinterpret_cast<const VIDEOINFOHEADER*>(format.pbFormat);
            // Top-down RGB carries a negative height, so -480 is reported as 480.
            video.InputSize = {header->bmiHeader.biWidth, std::abs(header->bmiHeader.biHeight)};
            // Equal minimum and maximum values say that the format is fixed: the device neither
            // scales nor changes its frame rate.
            video.MinOutputSize = video.MaxOutputSize = video.InputSize;
            video.MinFrameInterval = video.MaxFrameInterval = header->AvgTimePerFrame;
            // The caller's byte buffer may not be aligned for the structure, so it is filled by
            // copying instead of through a cast pointer.
            std::memcpy(caps, &video, sizeof(video));
        } else {
            AUDIO_STREAM_CONFIG_CAPS audio{};
            audio.guid = MEDIATYPE_Audio;
            const auto* wave = reinterpret_cast<const WAVEFORMATEX*>(format.pbFormat);
            audio.MinimumChannels = audio.MaximumChannels = wave->nChannels;
            audio.MinimumBitsPerSample = audio.MaximumBitsPerSample = wave->wBitsPerSample;
            audio.MinimumSampleFrequency = audio.MaximumSampleFrequency = wave->nSamplesPerSec;
            std::memcpy(caps, &audio, sizeof(audio));
        }
        return S_OK;
    }

    // A suggestion only makes sense before the buffers are agreed on, so it is refused once the
    // pin is connected.
    HRESULT SuggestAllocatorProperties(const ALLOCATOR_PROPERTIES* properties) override
    {
        if (!properties)
            return E_POINTER;
        CAutoLock lock(m_pLock);
        if (IsConnected())
            return VFW_E_ALREADY_CONNECTED;
        suggested_ = *properties;
        return S_OK;
    }
    HRESULT GetAllocatorProperties(ALLOCATOR_PROPERTIES* properties) override
    {
        if (!properties)
            return E_POINTER;
        // There is no allocator to ask until a connection has settled on one.
        if (!m_pAllocator)
            return VFW_E_NO_ALLOCATOR;
        return m_pAllocator->GetProperties(properties);
    }

    HRESULT Set(REFGUID, DWORD, LPVOID, DWORD, LPVOID, DWORD) override { return E_NOTIMPL; }
    // Answers for the capture category only; the property set, id and buffer size are passed on to
    // GetPinCategory.
    HRESULT Get(REFGUID set, DWORD id, LPVOID, DWORD, LPVOID data, DWORD size, DWORD* returned) override
    {
        return GetPinCategory(PIN_CATEGORY_CAPTURE, set, id, data, size, returned);
    }
    HRESULT QuerySupported(REFGUID set, DWORD id, DWORD* support) override
    {
        return QueryPinCategory(set, id, support);
    }

protected:
    HRESULT OnThreadStartPlay() override
    {
        // Counting restarts whenever streaming starts, so a second run does not continue from the
        // first.
        count_ = 0;
        return S_OK;
    }
    /// Waits until stream time `due` while the graph runs; false when stopping.
    bool WaitUntil(REFERENCE_TIME due);

    // Not reference counted: the filter owns the pin, and a counted pointer back would keep both
    // alive for good.
    CDeviceFilter* device_;
    std::vector<CMediaType> formats_;
    // Null means no choice was made and all of formats_ is on offer.
    std::unique_ptr<CMediaType> chosen_;
    bool failSetFormat_;
    // By DirectShow convention -1 means no preference for that value.
    ALLOCATOR_PROPERTIES suggested_{-1, -1, -1, -1};
    long long count_ = 0;
};

// A simulated device: one capture pin. Stop and state changes wake the pin's wait.
class CDeviceFilter : public CSource {
public:
    explicit CDeviceFilter(REFCLSID clsid)
        : CSource(L"device", nullptr, clsid), wake_(CreateEventW(nullptr, FALSE, FALSE, nullptr))
    {
    }
    // Deleting a pin takes it out of m_paStreams, which is what ends the loop. The event is closed
    // last because the pins wait on it.
    ~CDeviceFilter() override
    {
        while (!m_paStreams.empty())
            delete m_paStreams.back();
        CloseHandle(wake_);
    }
    // The flag and the signal must come before the base call, which waits for the streaming thread
    // to end; a thread still asleep in WaitUntil would hold it up.
    HRESULT Stop() override
    {
        stopping_ = true;
        SetEvent(wake_);
        const HRESULT hr = CSource::Stop();
        // The device has really stopped by now; only the result is replaced, and a genuine failure
        // keeps its own code.
        return failStop_ && SUCCEEDED(hr) ? E_FAIL : hr;
    }
    // The flags are reset before the base call, because that call may start the streaming thread,
    // and a stopping_ still true would end its first wait at once.
    HRESULT Pause() override
    {
        stopping_ = false;
        running_ = false;
        SetEvent(wake_);
        return CSource::Pause();
    }
    HRESULT Run(REFERENCE_TIME start) override
    {
        const HRESULT hr = CSource::Run(start);
        // Stored before running_, so that a wait which sees the graph leave pause also sees the
        // new start time.
        runStart_ = start;
        running_ = true;
        SetEvent(wake_);
        return hr;
    }

    // Auto-reset: a signal sent while nobody waits is kept for the next wait, so a change made
    // just before the pin falls asleep is not lost.
    HANDLE wake_;
    // Starts true, so a wait made before the first Pause returns false instead of blocking.
    std::atomic<bool> stopping_{true};
    std::atomic<bool> running_{false};
    std::atomic<REFERENCE_TIME> runStart_{0};
    /// Stops, and then reports that it failed to.
    bool failStop_ = false;
};

} // namespace dshow
