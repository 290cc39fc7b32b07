#pragma once

// Filters for tests: a sink that records what reaches it and a source that
// pushes the samples a test hands it, both with one pin.

#include <dshow/pin.h>
#include <dshow/seeking.h>

#include <com/com_ptr.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <vector>

namespace dshow::testing {

struct SReceived {
    REFERENCE_TIME start = 0;
    bool timed = false;
    bool discontinuity = false;
    std::vector<BYTE> data;
};

/// Accepts the types `accept` says yes to (every type by default), records
/// samples, new segments and the end of the stream. Receive may run on any
/// thread; the test reads under Lock or after WaitForEnd.
class CRecordingSink : public CBaseFilter {
public:
    class CPin : public CBaseInputPin {
    public:
        explicit CPin(CRecordingSink* sink)
            : CBaseInputPin(L"sink pin", sink, &sink->lock_, nullptr, L"In"), sink_(sink)
        {
        }
        HRESULT CheckMediaType(const CMediaType* type) override
        {
            return !sink_->accept || sink_->accept(*type) ? S_OK : S_FALSE;
        }
        HRESULT GetMediaType(int position, CMediaType* type) override
        {
            if (position < 0)
                return E_INVALIDARG;
            if (position >= static_cast<int>(sink_->offered.size()))
                return VFW_S_NO_MORE_ITEMS;
            *type = sink_->offered[static_cast<size_t>(position)];
            return S_OK;
        }
        HRESULT Receive(IMediaSample* sample) override
        {
            const HRESULT hr = CBaseInputPin::Receive(sample);
            if (hr != S_OK)
                return hr;
            SReceived received;
            received.timed = (m_SampleProps.dwSampleFlags & AM_SAMPLE_TIMEVALID) != 0;
            received.start = m_SampleProps.tStart;
            received.discontinuity = (m_SampleProps.dwSampleFlags & AM_SAMPLE_DATADISCONTINUITY) != 0;
            received.data.assign(m_SampleProps.pbBuffer, m_SampleProps.pbBuffer + m_SampleProps.lActual);
            std::lock_guard<std::mutex> lock(sink_->mutex_);
            sink_->samples.push_back(std::move(received));
            sink_->changed_.notify_all();
            return S_OK;
        }
        HRESULT EndOfStream() override
        {
            if (CheckStreaming() != S_OK)
                return S_OK;
            std::lock_guard<std::mutex> lock(sink_->mutex_);
            sink_->ends++;
            sink_->changed_.notify_all();
            return S_OK;
        }
        HRESULT NewSegment(REFERENCE_TIME start, REFERENCE_TIME stop, double rate) override
        {
            std::lock_guard<std::mutex> lock(sink_->mutex_);
            sink_->segments.push_back({start, stop, rate});
            return CBaseInputPin::NewSegment(start, stop, rate);
        }
        HRESULT BeginFlush() override
        {
            std::lock_guard<std::mutex> lock(sink_->mutex_);
            sink_->flushes++;
            return CBaseInputPin::BeginFlush();
        }

    private:
        CRecordingSink* sink_;
    };

    struct SSegment {
        REFERENCE_TIME start;
        REFERENCE_TIME stop;
        double rate;
    };

    CRecordingSink() : CBaseFilter(L"recording sink", nullptr, &lock_, GUID_NULL), pin_(this) {}
    /// A new sink with the first reference held by the result.
    static CComPtr<IBaseFilter> Make(CRecordingSink** sink)
    {
        *sink = new CRecordingSink;
        return CComPtr<IBaseFilter>(static_cast<IBaseFilter*>(*sink));
    }

    int GetPinCount() override { return 1; }
    CBasePin* GetPin(int index) override { return index == 0 ? &pin_ : nullptr; }
    CPin* Pin() { return &pin_; }

    /// Waits (for real time, as a guard against a hang only) until the stream ended.
    bool WaitForEnd(int ends = 1)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(60), [&] { return this->ends >= ends; });
    }
    bool WaitForSamples(size_t count)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(60), [&] { return samples.size() >= count; });
    }
    std::unique_lock<std::mutex> Lock() { return std::unique_lock<std::mutex>(mutex_); }

    std::function<bool(const CMediaType&)> accept;
    std::vector<CMediaType> offered;
    std::vector<SReceived> samples;
    std::vector<SSegment> segments;
    int ends = 0;
    int flushes = 0;

private:
    CCritSec lock_;
    CPin pin_;
    std::mutex mutex_;
    std::condition_variable changed_;
};

/// 16-bit PCM sound of one channel at 8000 Hz, or of `bits` bits a sample.
inline CMediaType PcmType(WORD bits = 16)
{
    CMediaType type(&MEDIATYPE_Audio);
    type.SetSubtype(&MEDIASUBTYPE_PCM);
    type.SetFormatType(&FORMAT_WaveFormatEx);
    WAVEFORMATEX wave{};
    wave.wFormatTag = WAVE_FORMAT_PCM;
    wave.nChannels = 1;
    wave.nSamplesPerSec = 8000;
    wave.wBitsPerSample = bits;
    wave.nBlockAlign = static_cast<WORD>(bits / 8);
    wave.nAvgBytesPerSec = wave.nSamplesPerSec * wave.nBlockAlign;
    type.SetFormat(reinterpret_cast<BYTE*>(&wave), sizeof(wave));
    return type;
}

/// Offers one media type and delivers what Push is given, on the calling
/// thread. Its pin seeks as a file source's does over a stream of `duration`:
/// it keeps the positions it is given and counts the moves of the start.
class CPushSource : public CBaseFilter {
public:
    class CPin : public CBaseOutputPin, public CSourceSeeking {
    public:
        explicit CPin(CPushSource* source)
            : CBaseOutputPin(L"push pin", source, &source->lock_, nullptr, L"Out"),
              CSourceSeeking(L"push pin", nullptr, nullptr, &source->lock_), source_(source)
        {
            m_rtDuration = m_rtStop = 10 * UNITS;
        }

        DECLARE_IUNKNOWN
        HRESULT NonDelegatingQueryInterface(REFIID iid, void** object) override
        {
            if (object && IsEqualGUID(iid, IID_IMediaSeeking))
                return CSourceSeeking::NonDelegatingQueryInterface(iid, object);
            return CBaseOutputPin::NonDelegatingQueryInterface(iid, object);
        }
        HRESULT CheckMediaType(const CMediaType* type) override { return *type == source_->type ? S_OK : S_FALSE; }
        HRESULT GetMediaType(int position, CMediaType* type) override
        {
            if (position < 0)
                return E_INVALIDARG;
            if (position > 0)
                return VFW_S_NO_MORE_ITEMS;
            *type = source_->type;
            return S_OK;
        }
        HRESULT DecideBufferSize(IMemAllocator* allocator, ALLOCATOR_PROPERTIES* request) override
        {
            request->cBuffers = 1;
            request->cbBuffer = source_->bufferSize;
            request->cbAlign = 1;
            ALLOCATOR_PROPERTIES actual{};
            return allocator->SetProperties(request, &actual);
        }

        /// Where the last seek put the start.
        REFERENCE_TIME SeekStart() const { return m_rtStart; }
        int starts = 0;

    protected:
        HRESULT ChangeStart() override
        {
            ++starts;
            return S_OK;
        }
        HRESULT ChangeStop() override { return S_OK; }
        HRESULT ChangeRate() override { return S_OK; }

    private:
        CPushSource* source_;
    };

    explicit CPushSource(const CMediaType& offered, LONG size = 1 << 20)
        : CBaseFilter(L"push source", nullptr, &lock_, GUID_NULL), type(offered), bufferSize(size), pin_(this)
    {
    }
    static CComPtr<IBaseFilter> Make(CPushSource** source, const CMediaType& offered, LONG size = 1 << 20)
    {
        *source = new CPushSource(offered, size);
        return CComPtr<IBaseFilter>(static_cast<IBaseFilter*>(*source));
    }

    int GetPinCount() override { return 1; }
    CBasePin* GetPin(int index) override { return index == 0 ? &pin_ : nullptr; }
    CPin* Pin() { return &pin_; }

    /// Delivers `size` bytes with a start time (none when `start` is null);
    /// the result is the receiver's.
    HRESULT Push(const void* data, LONG size, const REFERENCE_TIME* start)
    {
        IMediaSample* sample = nullptr;
        HRESULT hr = pin_.GetDeliveryBuffer(&sample, nullptr, nullptr, 0);
        if (FAILED(hr))
            return hr;
        BYTE* buffer = nullptr;
        sample->GetPointer(&buffer);
        if (size > 0)
            std::memcpy(buffer, data, static_cast<size_t>(size));
        sample->SetActualDataLength(size);
        if (start) {
            REFERENCE_TIME from = *start, to = *start + 1;
            sample->SetTime(&from, &to);
        }
        hr = pin_.Deliver(sample);
        sample->Release();
        return hr;
    }

    CMediaType type;
    LONG bufferSize;

private:
    CCritSec lock_;
    CPin pin_;
};

/// Connects two pins and makes both filters run, and undoes it when it goes,
/// as a graph would for filters that live outside one.
class CConnection {
public:
    CConnection(IBaseFilter* upstream, IPin* output, IBaseFilter* downstream, IPin* input,
                const AM_MEDIA_TYPE* type = nullptr)
        : upstream_(upstream), downstream_(downstream), output_(output), input_(input)
    {
        result = output->Connect(input, type);
    }
    ~CConnection()
    {
        Stop();
        output_->Disconnect();
        input_->Disconnect();
    }
    HRESULT Run()
    {
        HRESULT hr = downstream_->Run(0);
        return FAILED(hr) ? hr : upstream_->Run(0);
    }
    HRESULT Pause()
    {
        HRESULT hr = downstream_->Pause();
        return FAILED(hr) ? hr : upstream_->Pause();
    }
    void Stop()
    {
        downstream_->Stop();
        upstream_->Stop();
    }

    HRESULT result;

private:
    CComPtr<IBaseFilter> upstream_, downstream_;
    CComPtr<IPin> output_, input_;
};

} // namespace dshow::testing
