#include <libmedia/DirectShowFilters.h>
#include <libmedia/EncoderOptions.h>
#include <libmedia/GraphEncoderAudio.h>
#include <libmedia/GraphEncoderVideo.h>
#include <libmedia/GraphFilterVideo.h>
#include <libmedia/GraphMux.h>
#include <libmedia/GraphParameters.h>
#include <libmedia/IFrameListener.h>

#include "Demux.h"
#include "FfmpegHolders.h"
#include "MediaFixtures.h"
#include "OutputFixtures.h"

#include <com/combase.h>
#include <dshow/devices.h>
#include <dshow/graph.h>
#include <dshow/testing/scopes.h>
#include <win32/clock.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

using namespace libmedia;

namespace {

// Hands captured frames to a media graph node, one at a time as the recorder
// does for its two capture threads, and counts what passed.
class CNodeListener : public IFrameListener {
public:
    CNodeListener(std::mutex& lock, std::condition_variable& changed, std::int32_t number)
        : lock_(lock), changed_(changed), number_(number)
    {
    }
    void OnFrame(const SFrameInfo& frame) override
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (node)
            node->Push(&frame, number_);
        ++frames;
        bytes += frame.size;
        changed_.notify_all();
    }
    void OnEnd() override {}

    IGraphFilter* node = nullptr;
    int frames = 0;
    std::int64_t bytes = 0;

private:
    std::mutex& lock_;
    std::condition_variable& changed_;
    std::int32_t number_;
};

template <class T>
CComPtr<T> Create(REFCLSID clsid)
{
    CComPtr<T> made;
    CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, __uuidof(T), reinterpret_cast<void**>(&made));
    return made;
}

CComPtr<IBaseFilter> Device(REFCLSID category)
{
    CComPtr<ICreateDevEnum> devices = Create<ICreateDevEnum>(CLSID_SystemDeviceEnum);
    CComPtr<IEnumMoniker> monikers;
    CComPtr<IMoniker> moniker;
    CComPtr<IBaseFilter> filter;
    if (devices->CreateClassEnumerator(category, &monikers, 0) == S_OK && monikers->Next(1, &moniker, nullptr) == S_OK)
        BindMoniker(moniker, 0, IID_IBaseFilter, reinterpret_cast<void**>(&filter));
    return filter;
}

TEST(CaptureRecordingTest, SimulatedCameraAndMicrophoneAreRecordedIntoMatroska)
{
    const dshow::testing::CScopedCom com;
    ASSERT_TRUE(SUCCEEDED(com.Result()));
    ASSERT_TRUE(SUCCEEDED(dshow::RegisterClasses()));
    win32::ManualClock clock(1000000000);
    win32::ScopedClock useClock(clock);
    dshow::testing::SCamera camera;
    camera.formats = {{MEDIASUBTYPE_YUY2, 64, 48, 400000, false}};
    camera.pictures = 10;
    dshow::testing::SMicrophone microphone;
    microphone.frames = 17640; // 0.4 s
    const dshow::testing::CScopedDevices devices({camera}, {microphone});

    fixtures::CMemoryWriteStream output;
    {
        std::mutex lock;
        std::condition_variable changed;
        CNodeListener pictures(lock, changed, 0), sound(lock, changed, 1);
        CVideoParameters videoParameters;
        CAudioParameters audioParameters;
        bool compressed = true;

        CComPtr<IGraphBuilder> graph = Create<IGraphBuilder>(CLSID_FilterGraph);
        CComPtr<ICaptureGraphBuilder2> builder = Create<ICaptureGraphBuilder2>(CLSID_CaptureGraphBuilder2);
        ASSERT_EQ(builder->SetFiltergraph(graph), S_OK);
        CComPtr<IMediaControl> control;
        ASSERT_EQ(graph->QueryInterface(&control), S_OK);
        CComPtr<IBaseFilter> videoSource = Device(CLSID_VideoInputDeviceCategory);
        CComPtr<IBaseFilter> audioSource = Device(CLSID_AudioInputDeviceCategory);
        CComPtr<IBaseFilter> videoGrabber = CreateVideoGrabberDirectShow(&pictures, &videoParameters, &compressed);
        CComPtr<IBaseFilter> audioGrabber = CreateAudioGrabberDirectShow(&sound, &audioParameters);
        ASSERT_EQ(graph->AddFilter(videoSource, L"video source"), S_OK);
        ASSERT_EQ(graph->AddFilter(videoGrabber, L"video grabber"), S_OK);
        ASSERT_EQ(graph->AddFilter(audioSource, L"audio source"), S_OK);
        ASSERT_EQ(graph->AddFilter(audioGrabber, L"audio grabber"), S_OK);
        ASSERT_EQ(builder->RenderStream(&PIN_CATEGORY_CAPTURE, &MEDIATYPE_Video, videoSource, nullptr, videoGrabber),
                  S_OK);
        CComPtr<IPin> audioPin;
        ASSERT_EQ(
            builder->FindPin(audioSource, PINDIR_OUTPUT, &PIN_CATEGORY_CAPTURE, &MEDIATYPE_Audio, TRUE, 0, &audioPin),
            S_OK);
        CComPtr<IAMBufferNegotiation> negotiation;
        ASSERT_EQ(audioPin->QueryInterface(&negotiation), S_OK);
        const ALLOCATOR_PROPERTIES suggested{0, 4410 * 2, 0, 0};
        ASSERT_EQ(negotiation->SuggestAllocatorProperties(&suggested), S_OK);
        ASSERT_EQ(builder->RenderStream(nullptr, nullptr, audioPin, nullptr, audioGrabber), S_OK);

        ASSERT_FALSE(compressed);
        EXPECT_EQ(videoParameters.width, 64);
        EXPECT_EQ(videoParameters.pixelFormat, AV_PIX_FMT_YUYV422);
        EXPECT_EQ(videoParameters.frameRateNum, 25);
        EXPECT_EQ(audioParameters.sampleRate, 44100);

        // The recorder's chain: pictures converted for Motion-JPEG into stream 0, PCM into stream 1.
        CGraphMux mux(output, L"matroska");
        const int wanted = SelectPixelFormat(FindEncoder(kCodecIdMjpeg), videoParameters.pixelFormat);
        CGraphFilterVideo converter(videoParameters.width, videoParameters.height, wanted);
        CGraphEncoderVideo videoEncoder(SVideoEncoderOptions{0, 1, 0, true, kCodecIdMjpeg});
        CGraphEncoderAudio audioEncoder(SAudioEncoderOptions{0, true, -1, kCodecIdPcmS16le});
        converter.Configure(CGraphParameters<CVideoParameters>(videoParameters), 0);
        converter.Connect(&videoEncoder, 0, 0);
        videoEncoder.Connect(&mux, 0, 0);
        audioEncoder.Configure(CGraphParameters<CAudioParameters>(audioParameters), 0);
        audioEncoder.Connect(&mux, 0, 1);
        pictures.node = &converter;
        sound.node = &audioEncoder;

        ASSERT_EQ(control->Run(), S_OK);
        clock.Advance(UNITS);
        {
            std::unique_lock<std::mutex> guard(lock);
            ASSERT_TRUE(changed.wait_for(guard, std::chrono::seconds(60),
                                         [&] { return pictures.frames == 10 && sound.bytes == 17640 * 2; }));
        }
        ASSERT_EQ(control->Stop(), S_OK);
        converter.End(0);
        audioEncoder.End(0);
        graph = nullptr;
    }

    fixtures::CMemoryStream stream(output.bytes);
    CDemux demux(stream, L"recording.mkv");
    ASSERT_EQ(demux.GetStreamCount(), 2u);
    ASSERT_TRUE(demux.IsVideoStream(0));
    EXPECT_EQ(demux.GetVideoParameters(0).codecId, kCodecIdMjpeg);
    EXPECT_EQ(demux.GetVideoParameters(0).width, 64);
    EXPECT_EQ(demux.GetAudioParameters(1).sampleRate, 44100);
    int videoPackets = 0;
    std::int64_t soundBytes = 0;
    SPacketInfo packet;
    std::int32_t index = -1;
    double lastPicture = -1.0;
    while (demux.ReadPacket(packet, &index)) {
        if (index == 0) {
            ++videoPackets;
            lastPicture = packet.pts.ToSeconds();
        } else {
            soundBytes += packet.size;
        }
    }
    EXPECT_EQ(videoPackets, 10);
    EXPECT_NEAR(lastPicture, 0.36, 0.001);
    EXPECT_EQ(soundBytes, 17640 * 2);
}

} // namespace
