#include <dshow/allocator.h>
#include <dshow/source.h>

#include <com/com_ptr.h>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

const CMediaType& AudioType()
{
    static CMediaType type = [] {
        CMediaType made(&MEDIATYPE_Audio);
        made.SetSubtype(&MEDIASUBTYPE_PCM);
        made.SetFormatType(&FORMAT_WaveFormatEx);
        WAVEFORMATEX format{WAVE_FORMAT_PCM, 1, 8000, 16000, 2, 16, 0};
        made.SetFormat(reinterpret_cast<BYTE*>(&format), sizeof(format));
        return made;
    }();
    return type;
}

// A sink that records what reaches it; it may hold each sample until released.
class CSink : public CBaseFilter {
public:
    class CPin : public CBaseInputPin {
    public:
        explicit CPin(CSink* sink) : CBaseInputPin(L"sink pin", sink, &sink->lock_, nullptr, L"In"), sink_(sink) {}
        HRESULT CheckMediaType(const CMediaType* type) override
        {
            return IsEqualGUID(*type->Type(), sink_->accepted_) ? S_OK : S_FALSE;
        }
        HRESULT Receive(IMediaSample* sample) override
        {
            const HRESULT hr = CBaseInputPin::Receive(sample);
            if (hr != S_OK)
                return hr;
            sink_->received_++;
            if (sink_->keep_)
                sink_->kept_.emplace_back(sample);
            return S_OK;
        }
        HRESULT EndOfStream() override
        {
            sink_->ended_++;
            return S_OK;
        }

    private:
        CSink* sink_;
    };

    explicit CSink(const GUID& accepted) : CBaseFilter(L"sink", nullptr, &lock_, GUID_NULL), accepted_(accepted)
    {
        pin_ = std::make_unique<CPin>(this);
    }
    int GetPinCount() override { return 1; }
    CBasePin* GetPin(int index) override { return index == 0 ? pin_.get() : nullptr; }

    CCritSec lock_;
    GUID accepted_;
    std::unique_ptr<CPin> pin_;
    std::atomic<int> received_{0};
    std::atomic<int> ended_{0};
    bool keep_ = false;
    std::vector<CComPtr<IMediaSample>> kept_;
};

// A source that delivers `limit` samples (or forever with -1) of the audio type.
class CTestSource : public CSource {
public:
    class CStream : public CSourceStream {
    public:
        CStream(CTestSource* source, HRESULT* hr) : CSourceStream(L"stream", hr, source, L"Out"), source_(source) {}
        HRESULT GetMediaType(CMediaType* type) override
        {
            *type = AudioType();
            return S_OK;
        }
        HRESULT DecideBufferSize(IMemAllocator* allocator, ALLOCATOR_PROPERTIES* request) override
        {
            request->cBuffers = 2;
            request->cbBuffer = 64;
            ALLOCATOR_PROPERTIES actual{};
            return allocator->SetProperties(request, &actual);
        }
        HRESULT FillBuffer(IMediaSample* sample) override
        {
            if (source_->limit_ >= 0 && source_->filled_ >= source_->limit_)
                return S_FALSE;
            REFERENCE_TIME start = source_->filled_ * 10;
            REFERENCE_TIME stop = start + 10;
            sample->SetTime(&start, &stop);
            sample->SetActualDataLength(64);
            source_->filled_++;
            return S_OK;
        }

    private:
        CTestSource* source_;
    };

    CTestSource() : CSource(L"source", nullptr, GUID_NULL)
    {
        HRESULT hr = S_OK;
        new CStream(this, &hr);
    }
    std::atomic<int> filled_{0};
    int limit_ = -1;
};

template <class T>
CComPtr<IBaseFilter> Hold(T* filter)
{
    return CComPtr<IBaseFilter>(static_cast<IBaseFilter*>(filter));
}

TEST(BaseClassesTest, StructuresKeepTheirWindowsSizes)
{
    EXPECT_EQ(sizeof(VIDEOINFOHEADER), 88u);
    EXPECT_EQ(sizeof(VIDEOINFOHEADER2), 112u);
    EXPECT_EQ(sizeof(BITMAPINFOHEADER), 40u);
    EXPECT_EQ(sizeof(WAVEFORMATEX), 18u);
    EXPECT_EQ(sizeof(WAVEFORMATEXTENSIBLE), 40u);
    EXPECT_EQ(MEDIASUBTYPE_YUY2.Data1, 0x32595559u);
    EXPECT_EQ(MEDIASUBTYPE_YUY2, com::MakeGuid("32595559-0000-0010-8000-00AA00389B71"));
}

TEST(BaseClassesTest, ConnectionNegotiatesATypeBothSidesTake)
{
    auto* source = new CTestSource;
    CComPtr<IBaseFilter> holdSource = Hold(source);
    auto* video = new CSink(MEDIATYPE_Video);
    CComPtr<IBaseFilter> holdVideo = Hold(video);
    auto* audio = new CSink(MEDIATYPE_Audio);
    CComPtr<IBaseFilter> holdAudio = Hold(audio);
    IPin* out = source->GetPin(0);

    EXPECT_TRUE(FAILED(out->Connect(video->pin_.get(), nullptr)));
    EXPECT_FALSE(source->GetPin(0)->IsConnected());
    EXPECT_FALSE(video->pin_->IsConnected());

    ASSERT_EQ(out->Connect(audio->pin_.get(), nullptr), S_OK);
    EXPECT_EQ(audio->pin_->CurrentMediaType(), AudioType());
    EXPECT_EQ(out->Connect(audio->pin_.get(), nullptr), VFW_E_ALREADY_CONNECTED);
    out->Disconnect();
    audio->pin_->Disconnect();
}

TEST(BaseClassesTest, SourceStreamDeliversThenEndsTheStream)
{
    auto* source = new CTestSource;
    CComPtr<IBaseFilter> holdSource = Hold(source);
    auto* sink = new CSink(MEDIATYPE_Audio);
    CComPtr<IBaseFilter> holdSink = Hold(sink);
    source->limit_ = 5;
    ASSERT_EQ(source->GetPin(0)->Connect(sink->pin_.get(), nullptr), S_OK);
    ASSERT_EQ(sink->Pause(), S_OK);
    ASSERT_EQ(source->Pause(), S_OK);
    while (sink->ended_ == 0)
        std::this_thread::yield();
    EXPECT_EQ(sink->received_, 5);
    sink->Stop();
    source->Stop();
    source->GetPin(0)->Disconnect();
    sink->pin_->Disconnect();
}

TEST(BaseClassesTest, StopReturnsAfterTheThreadWaitingForABufferHasLeft)
{
    auto* source = new CTestSource;
    CComPtr<IBaseFilter> holdSource = Hold(source);
    auto* sink = new CSink(MEDIATYPE_Audio);
    CComPtr<IBaseFilter> holdSink = Hold(sink);
    sink->keep_ = true; // both buffers stay out: the thread blocks in GetBuffer
    ASSERT_EQ(source->GetPin(0)->Connect(sink->pin_.get(), nullptr), S_OK);
    sink->Pause();
    source->Pause();
    while (sink->received_ < 2)
        std::this_thread::yield();
    ASSERT_EQ(source->Stop(), S_OK);
    const int filled = source->filled_;
    EXPECT_EQ(filled, 2);
    sink->Stop();
    sink->kept_.clear();
    EXPECT_EQ(source->filled_, filled);
    source->GetPin(0)->Disconnect();
    sink->pin_->Disconnect();
}

TEST(BaseClassesTest, AllocatorRefusesBuffersOnceDecommitted)
{
    HRESULT hr = S_OK;
    CComPtr<IMemAllocator> allocator(new CMemAllocator(L"a", nullptr, &hr));
    ALLOCATOR_PROPERTIES request{1, 100, 1, 0}, actual{};
    IMediaSample* sample = nullptr;
    EXPECT_EQ(allocator->Commit(), VFW_E_SIZENOTSET);
    ASSERT_EQ(allocator->SetProperties(&request, &actual), S_OK);
    ASSERT_EQ(allocator->Commit(), S_OK);
    ASSERT_EQ(allocator->GetBuffer(&sample, nullptr, nullptr, 0), S_OK);
    EXPECT_EQ(sample->GetSize(), 100);
    EXPECT_EQ(sample->SetActualDataLength(101), VFW_E_BUFFER_OVERFLOW);
    REFERENCE_TIME start = 0, stop = 0;
    EXPECT_EQ(sample->GetTime(&start, &stop), VFW_E_SAMPLE_TIME_NOT_SET);

    std::thread waiter([&] {
        IMediaSample* second = nullptr;
        EXPECT_EQ(allocator->GetBuffer(&second, nullptr, nullptr, 0), VFW_E_NOT_COMMITTED);
    });
    allocator->Decommit();
    waiter.join();
    sample->Release();
}

} // namespace
