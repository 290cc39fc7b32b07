#include "CaptureFormats.h"
#include "Ffmpeg.h"

#include <libmedia/DirectShowFilters.h>
#include <libmedia/Exception.h>
#include <libmedia/IFrameListener.h>

#include <com/object.h>
#include <dshow/testing/filters.h>

#include <gtest/gtest.h>

#include <vector>

using dshow::testing::CConnection;
using dshow::testing::CPushSource;

namespace {

struct SFrame {
    double time;
    std::vector<std::uint8_t> data;
};

class CRecordingListener : public libmedia::IFrameListener {
public:
    void OnFrame(const libmedia::SFrameInfo& frame) override
    {
        if (fail)
            throw libmedia::CException(L"write output file");
        frames.push_back({frame.time.ToSeconds(), std::vector<std::uint8_t>(frame.data, frame.data + frame.size)});
    }
    void OnEnd() override {}

    std::vector<SFrame> frames;
    bool fail = false;
};

CMediaType VideoType(const GUID& subtype, LONG width, LONG height, REFERENCE_TIME perFrame, bool second = false)
{
    CMediaType type(&MEDIATYPE_Video);
    type.SetSubtype(&subtype);
    BITMAPINFOHEADER bitmap{};
    bitmap.biSize = sizeof(bitmap);
    bitmap.biWidth = width;
    bitmap.biHeight = height;
    if (second) {
        type.SetFormatType(&FORMAT_VideoInfo2);
        VIDEOINFOHEADER2 header{};
        header.AvgTimePerFrame = perFrame;
        header.dwPictAspectRatioX = 16;
        header.dwPictAspectRatioY = 9;
        header.bmiHeader = bitmap;
        type.SetFormat(reinterpret_cast<BYTE*>(&header), sizeof(header));
    } else {
        type.SetFormatType(&FORMAT_VideoInfo);
        VIDEOINFOHEADER header{};
        header.AvgTimePerFrame = perFrame;
        header.bmiHeader = bitmap;
        type.SetFormat(reinterpret_cast<BYTE*>(&header), sizeof(header));
    }
    return type;
}

CMediaType PcmType(WORD channels, DWORD rate, WORD bits, WORD blockAlign = 0)
{
    CMediaType type(&MEDIATYPE_Audio);
    type.SetSubtype(&MEDIASUBTYPE_PCM);
    type.SetFormatType(&FORMAT_WaveFormatEx);
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = channels;
    format.nSamplesPerSec = rate;
    format.wBitsPerSample = bits;
    format.nBlockAlign = blockAlign ? blockAlign : static_cast<WORD>(bits * channels / 8);
    format.nAvgBytesPerSec = format.nBlockAlign * rate;
    type.SetFormat(reinterpret_cast<BYTE*>(&format), sizeof(format));
    return type;
}

// A video grabber fed by a push source over one media type.
struct SVideoRig {
    explicit SVideoRig(const CMediaType& type)
        : grabber(libmedia::CreateVideoGrabberDirectShow(&listener, &parameters, &compressed)),
          holdSource(CPushSource::Make(&source, type)),
          connection(holdSource, source->Pin(), grabber, Input(grabber), &type)
    {
        connection.Run();
    }
    static IPin* Input(IBaseFilter* filter)
    {
        CComPtr<IEnumPins> pins;
        filter->EnumPins(&pins);
        IPin* pin = nullptr;
        pins->Next(1, &pin, nullptr);
        pin->Release(); // the filter keeps the pin
        return pin;
    }
    HRESULT Push(const std::vector<std::uint8_t>& data, double seconds)
    {
        const REFERENCE_TIME start = static_cast<REFERENCE_TIME>(seconds * 10000000.0 + (seconds < 0 ? -0.5 : 0.5));
        return source->Push(data.data(), static_cast<LONG>(data.size()), &start);
    }

    CRecordingListener listener;
    libmedia::CVideoParameters parameters;
    bool compressed = true;
    CComPtr<IBaseFilter> grabber;
    CPushSource* source = nullptr;
    CComPtr<IBaseFilter> holdSource;
    CConnection connection;
};

TEST(CaptureGrabberTest, VideoPinOffersElevenTypesMotionJpegFirst)
{
    CRecordingListener listener;
    libmedia::CVideoParameters parameters;
    bool compressed = false;
    CComPtr<IBaseFilter> grabber = libmedia::CreateVideoGrabberDirectShow(&listener, &parameters, &compressed);
    CComPtr<IEnumMediaTypes> types;
    ASSERT_EQ(SVideoRig::Input(grabber)->EnumMediaTypes(&types), S_OK);
    const GUID expected[] = {MEDIASUBTYPE_MJPG,   MEDIASUBTYPE_RGB32,  MEDIASUBTYPE_ARGB32, MEDIASUBTYPE_RGB24,
                             MEDIASUBTYPE_RGB555, MEDIASUBTYPE_RGB565, MEDIASUBTYPE_YUY2,   MEDIASUBTYPE_UYVY,
                             MEDIASUBTYPE_IYUV,   MEDIASUBTYPE_I420,   MEDIASUBTYPE_NV12};
    for (const GUID& subtype : expected) {
        AM_MEDIA_TYPE* type = nullptr;
        ULONG fetched = 0;
        ASSERT_EQ(types->Next(1, &type, &fetched), S_OK);
        EXPECT_EQ(type->majortype, MEDIATYPE_Video);
        EXPECT_EQ(type->subtype, subtype);
        EXPECT_EQ(type->cbFormat, 0u);
        DeleteMediaType(type);
    }
    AM_MEDIA_TYPE* type = nullptr;
    EXPECT_EQ(types->Next(1, &type, nullptr), S_FALSE);

    CComPtr<IAMFilterMiscFlags> flags;
    ASSERT_EQ(grabber->QueryInterface(&flags), S_OK);
    EXPECT_EQ(flags->GetMiscFlags(), AM_FILTER_MISC_FLAGS_IS_RENDERER);
    CMediaType twelfth;
    auto* pin = static_cast<CBasePin*>(SVideoRig::Input(grabber));
    EXPECT_EQ(pin->GetMediaType(11, &twelfth), VFW_S_NO_MORE_ITEMS);
}

TEST(CaptureGrabberTest, UncompressedParseReadsSizeRateAndEvenness)
{
    struct SCase {
        const char* name;
        CMediaType type;
        bool accepted;
        int rateNum, rateDen;
        bool flip;
    };
    const SCase cases[] = {
        {"30000/1001-ish", VideoType(MEDIASUBTYPE_YUY2, 640, 480, 333333), true, 10000000, 333333, false},
        {"25 per second", VideoType(MEDIASUBTYPE_RGB24, 64, 48, 400000), true, 25, 1, true},
        {"top-down RGB", VideoType(MEDIASUBTYPE_RGB24, 64, -48, 400000), true, 25, 1, false},
        {"no frame time", VideoType(MEDIASUBTYPE_YUY2, 64, 48, 0), false, 0, 0, false},
        {"odd YUY2 width", VideoType(MEDIASUBTYPE_YUY2, 63, 48, 400000), false, 0, 0, false},
        {"odd I420 height", VideoType(MEDIASUBTYPE_I420, 64, 47, 400000), false, 0, 0, false},
        {"odd YUY2 height", VideoType(MEDIASUBTYPE_YUY2, 64, 47, 400000), true, 25, 1, false},
        {"odd RGB32 width", VideoType(MEDIASUBTYPE_RGB32, 63, 47, 400000), true, 25, 1, true},
        {"zero width", VideoType(MEDIASUBTYPE_RGB32, 0, 48, 400000), false, 0, 0, false},
        {"too many bytes", VideoType(MEDIASUBTYPE_RGB32, 0x40000000, 48, 400000), false, 0, 0, false},
        {"most negative height", VideoType(MEDIASUBTYPE_RGB32, 64, -2147483647 - 1, 400000), false, 0, 0, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        libmedia::CVideoParameters parameters;
        libmedia::SCaptureLayout layout;
        ASSERT_EQ(libmedia::ParseVideoUncompressed(c.type, parameters, layout), c.accepted);
        if (!c.accepted)
            continue;
        EXPECT_EQ(parameters.frameRateNum, c.rateNum);
        EXPECT_EQ(parameters.frameRateDen, c.rateDen);
        EXPECT_EQ(layout.flip, c.flip);
    }

    libmedia::CVideoParameters parameters;
    libmedia::SCaptureLayout layout;
    ASSERT_TRUE(
        libmedia::ParseVideoUncompressed(VideoType(MEDIASUBTYPE_NV12, 720, 576, 400000, true), parameters, layout));
    EXPECT_EQ(parameters.pixelFormat, AV_PIX_FMT_NV12);
    EXPECT_EQ(parameters.aspectNum, 64);
    EXPECT_EQ(parameters.aspectDen, 45);
    // An unknown format block falls through to no row.
    CMediaType other = VideoType(MEDIASUBTYPE_YUY2, 64, 48, 400000);
    other.SetFormatType(&FORMAT_WaveFormatEx);
    EXPECT_FALSE(libmedia::ParseVideoUncompressed(other, parameters, layout));
}

TEST(CaptureGrabberTest, BottomUpRgbIsDeliveredTopRowFirstAtTheBitmapStride)
{
    // 3 pixels of RGB24: 9 bytes of picture in each 12-byte line.
    SVideoRig rig(VideoType(MEDIASUBTYPE_RGB24, 3, 2, 400000));
    ASSERT_EQ(rig.connection.result, S_OK);
    EXPECT_FALSE(rig.compressed);
    EXPECT_EQ(rig.parameters.width, 3);
    EXPECT_EQ(rig.parameters.height, 2);
    EXPECT_EQ(rig.parameters.pixelFormat, AV_PIX_FMT_BGR24);
    std::vector<std::uint8_t> sample(24, 0xEE);
    for (int i = 0; i < 9; ++i) {
        sample[static_cast<size_t>(i)] = static_cast<std::uint8_t>(i); // bottom line
        sample[static_cast<size_t>(12 + i)] = static_cast<std::uint8_t>(100 + i); // top line
    }
    ASSERT_EQ(rig.Push(sample, 0.0), S_OK);
    ASSERT_EQ(rig.listener.frames.size(), 1u);
    const auto& frame = rig.listener.frames[0].data;
    ASSERT_EQ(frame.size(), 18u);
    EXPECT_EQ(frame[0], 100);
    EXPECT_EQ(frame[8], 108);
    EXPECT_EQ(frame[9], 0);
    EXPECT_EQ(frame[17], 8);

    // One byte short of the padded picture: dropped, and the graph goes on.
    sample.resize(23);
    EXPECT_EQ(rig.Push(sample, 1.0), S_OK);
    EXPECT_EQ(rig.listener.frames.size(), 1u);
}

TEST(CaptureGrabberTest, PicturesUnderTwoMillisecondsApartAreDropped)
{
    SVideoRig rig(VideoType(MEDIASUBTYPE_YUY2, 2, 2, 400000));
    ASSERT_EQ(rig.connection.result, S_OK);
    const std::vector<std::uint8_t> picture(8, 7);
    for (double time : {-0.001, 0.0, 0.001, 0.002, 0.0035})
        ASSERT_EQ(rig.Push(picture, time), S_OK);
    ASSERT_EQ(rig.listener.frames.size(), 2u);
    EXPECT_DOUBLE_EQ(rig.listener.frames[0].time, 0.0);
    EXPECT_NEAR(rig.listener.frames[1].time, 0.002, 1e-9);
}

TEST(CaptureGrabberTest, MotionJpegSamplesPassUnchangedWhateverTheirLength)
{
    SVideoRig rig(VideoType(MEDIASUBTYPE_MJPG, 64, 48, 400000));
    ASSERT_EQ(rig.connection.result, S_OK);
    EXPECT_TRUE(rig.compressed);
    EXPECT_EQ(rig.parameters.pixelFormat, AV_PIX_FMT_YUVJ422P);
    EXPECT_EQ(rig.parameters.width, 64);
    ASSERT_EQ(rig.Push({1, 2, 3}, 0.0), S_OK);
    ASSERT_EQ(rig.listener.frames.size(), 1u);
    EXPECT_EQ(rig.listener.frames[0].data, (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(CaptureGrabberTest, ConnectedPinRefusesEveryType)
{
    const CMediaType type = VideoType(MEDIASUBTYPE_YUY2, 2, 2, 400000);
    SVideoRig rig(type);
    ASSERT_EQ(rig.connection.result, S_OK);
    EXPECT_EQ(SVideoRig::Input(rig.grabber)->QueryAccept(&type), S_FALSE);
}

// The part of a graph a filter reports to.
class CEventGraph : public com::Object<IFilterGraph, IMediaEventSink> {
public:
    HRESULT AddFilter(IBaseFilter*, LPCWSTR) override { return E_NOTIMPL; }
    HRESULT RemoveFilter(IBaseFilter*) override { return E_NOTIMPL; }
    HRESULT EnumFilters(IEnumFilters**) override { return E_NOTIMPL; }
    HRESULT FindFilterByName(LPCWSTR, IBaseFilter**) override { return E_NOTIMPL; }
    HRESULT ConnectDirect(IPin*, IPin*, const AM_MEDIA_TYPE*) override { return E_NOTIMPL; }
    HRESULT Reconnect(IPin*) override { return E_NOTIMPL; }
    HRESULT Disconnect(IPin*) override { return E_NOTIMPL; }
    HRESULT SetDefaultSyncSource() override { return E_NOTIMPL; }
    HRESULT Notify(LONG code, LONG_PTR param1, LONG_PTR) override
    {
        events.push_back({code, param1});
        return S_OK;
    }
    std::vector<std::pair<LONG, LONG_PTR>> events;
};

TEST(CaptureGrabberTest, AFailingListenerIsReportedOnceAndCaptureGoesOn)
{
    SVideoRig rig(VideoType(MEDIASUBTYPE_YUY2, 2, 2, 400000));
    CComPtr<CEventGraph> graph = com::Make<CEventGraph>();
    rig.grabber->JoinFilterGraph(graph, L"video grabber");
    rig.listener.fail = true;
    const std::vector<std::uint8_t> picture(8, 7);
    EXPECT_EQ(rig.Push(picture, 0.0), S_OK);
    EXPECT_EQ(rig.Push(picture, 0.1), S_OK);
    ASSERT_EQ(graph->events.size(), 1u);
    EXPECT_EQ(graph->events[0].first, EC_ERRORABORT);
    EXPECT_EQ(graph->events[0].second, E_FAIL);
    rig.grabber->JoinFilterGraph(nullptr, nullptr);
}

TEST(CaptureGrabberTest, PcmParseTakesConsistentEightAndSixteenBitSound)
{
    struct SCase {
        const char* name;
        CMediaType type;
        bool accepted;
        int sampleFormat;
    };
    CMediaType withExtra = PcmType(1, 8000, 16);
    reinterpret_cast<WAVEFORMATEX*>(withExtra.Format())->cbSize = 2;
    CMediaType offByOne = PcmType(2, 44100, 16);
    reinterpret_cast<WAVEFORMATEX*>(offByOne.Format())->nAvgBytesPerSec += 1;
    const SCase cases[] = {
        {"mono 16-bit", PcmType(1, 44100, 16), true, AV_SAMPLE_FMT_S16},
        {"stereo 8-bit", PcmType(2, 22050, 8), true, AV_SAMPLE_FMT_U8},
        {"24-bit", PcmType(2, 44100, 24), false, 0},
        {"wrong block align", PcmType(2, 44100, 16, 2), false, 0},
        {"bytes per second off", offByOne, false, 0},
        {"extra bytes", withExtra, false, 0},
        {"no channels", PcmType(0, 44100, 16, 2), false, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        libmedia::CAudioParameters parameters;
        ASSERT_EQ(libmedia::ParsePcm(c.type, parameters), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(parameters.sampleFormat, c.sampleFormat);
        }
    }
}

TEST(CaptureGrabberTest, AudioGrabberDeliversSoundThroughItsCorrection)
{
    CRecordingListener listener;
    libmedia::CAudioParameters parameters;
    CComPtr<IBaseFilter> grabber = libmedia::CreateAudioGrabberDirectShow(&listener, &parameters);
    CPushSource* source = nullptr;
    const CMediaType type = PcmType(1, 8000, 16);
    CComPtr<IBaseFilter> holdSource = CPushSource::Make(&source, type);
    CConnection connection(holdSource, source->Pin(), grabber, SVideoRig::Input(grabber));
    ASSERT_EQ(connection.result, S_OK);
    EXPECT_EQ(parameters.channels, 1);
    EXPECT_EQ(parameters.sampleRate, 8000);
    EXPECT_EQ(parameters.sampleFormat, AV_SAMPLE_FMT_S16);
    connection.Run();
    const std::vector<std::int16_t> block(800, 1000);
    const REFERENCE_TIME first = 0, second = 1000000;
    ASSERT_EQ(source->Push(block.data(), 1600, &first), S_OK);
    ASSERT_EQ(source->Push(block.data(), 1600, &second), S_OK);
    ASSERT_EQ(listener.frames.size(), 2u);
    EXPECT_DOUBLE_EQ(listener.frames[1].time, 0.1);
    EXPECT_EQ(listener.frames[1].data.size(), 1600u);
}

} // namespace
