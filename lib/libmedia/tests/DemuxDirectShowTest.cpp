/*
 * Checks the DirectShow demux filter, first through its pins alone and then in running streams.
 * Test files are written to a temporary folder, loaded into a memory stream and opened through
 * SSource, which gives the tests direct access to the pins. The first tests ask unconnected pins
 * for media types and lay out frames by hand. The CPlaybackTest cases connect both pins to
 * recording sinks, set positions, pause to make samples flow and compare what the sinks recorded,
 * taking a sink's lock while streaming threads may still touch it. The last test plays the same
 * kind of file through a filter graph on a clock moved by hand.
 */
#include "DemuxDirectShowPins.h"
#include "MediaFixtures.h"

#include <libmedia/DirectShowFilters.h>
#include <libmedia/Exception.h>

#include <com/combase.h>
#include <dshow/graph.h>
#include <dshow/testing/filters.h>
#include <dshow/testing/scopes.h>
#include <libmedia/IVolumeChangeDirectShow.h>
#include <win32/clock.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using dshow::testing::CConnection;
using dshow::testing::CRecordingSink;
using libmedia::CDemuxDirectShow;

namespace {

// Keeps a file's bytes and the filter reading them together. The stream is declared before the
// filter, so it is built first and destroyed last; swapping the members would hand the filter a
// stream that is not constructed yet.
struct SSource {
    explicit SSource(const std::string& path)
        : stream(fixtures::CMemoryStream::FromFile(path)),
          filter(libmedia::CreateDemuxDirectShow(stream, std::wstring(path.begin(), path.end())))
    {
    }
    // Both casts are unchecked and go down from the interface through CSource, which holds only
    // because the filter came from CreateDemuxDirectShow. The pointer is borrowed and lasts no
    // longer than this SSource.
    CDemuxDirectShow* Demux() { return static_cast<CDemuxDirectShow*>(static_cast<CSource*>(filter.p)); }
    CBasePin* Pin(int index) { return Demux()->GetPin(index); }

    fixtures::CMemoryStream stream;
    CComPtr<IBaseFilter> filter;
};

// Writes a Matroska file with the given pictures and only 0.1 s of sound. The sound still makes a
// second stream, which is why the tests below find two pins.
std::string WriteVideo(const fixtures::CTempFolder& folder, const char* name, int width, int height, int pictures,
                       int aspectNum = 0, int aspectDen = 0)
{
    fixtures::SMatroskaSpec spec;
    spec.width = width;
    spec.height = height;
    spec.pictures = pictures;
    spec.aspectNum = aspectNum;
    spec.aspectDen = aspectDen;
    spec.sound.seconds = 0.1;
    const std::string path = folder.Path(name);
    fixtures::WriteMatroska(path, spec);
    return path;
}

TEST(DemuxDirectShowTest, VideoPinOffersFourLayoutsWithTheirSizes)
{
    fixtures::CTempFolder folder;
    SSource source(WriteVideo(folder, "vga.mkv", 640, 480, 2));
    ASSERT_EQ(source.Demux()->GetPinCount(), 2);
    EXPECT_EQ(source.Pin(0)->Name(), L"pin 0");
    EXPECT_EQ(source.Pin(1)->Name(), L"pin 1");

    const GUID subtypes[] = {MEDIASUBTYPE_YV12, MEDIASUBTYPE_NV12, MEDIASUBTYPE_YUY2, MEDIASUBTYPE_UYVY};
    // The planar layouts take 12 bits a pixel, 640 * 480 * 3 / 2 = 460800 bytes, and the packed
    // ones 16 bits, 640 * 480 * 2 = 614400.
    const DWORD sizes[] = {460800, 460800, 614400, 614400};
    for (int i = 0; i < 4; ++i) {
        CMediaType type;
        ASSERT_EQ(source.Pin(0)->GetMediaType(i, &type), S_OK);
        EXPECT_EQ(type.subtype, subtypes[i]);
        EXPECT_EQ(type.formattype, FORMAT_VideoInfo2);
        ASSERT_EQ(type.cbFormat, sizeof(VIDEOINFOHEADER2));
        const auto* header = reinterpret_cast<const VIDEOINFOHEADER2*>(type.pbFormat);
        EXPECT_EQ(header->bmiHeader.biSizeImage, sizes[i]);
        // A subtype made from a four-character code carries that code in the first field of its
        // GUID, so the two values have to agree.
        EXPECT_EQ(header->bmiHeader.biCompression, subtypes[i].Data1);
        EXPECT_EQ(header->bmiHeader.biHeight, 480);
        EXPECT_EQ(type.lSampleSize, sizes[i]);
        EXPECT_EQ(source.Pin(0)->CheckMediaType(&type), S_OK);
    }
    CMediaType fifth;
    // Index 4 is the first one past the list. Enumeration ends with a success code, not an error,
    // so a caller has to compare with this value rather than test for failure.
    EXPECT_EQ(source.Pin(0)->GetMediaType(4, &fifth), VFW_S_NO_MORE_ITEMS);

    // 64:45 is the shape of one pixel, not of the picture. The picture's shape is 720 * 64 : 576 *
    // 45 = 46080 : 25920, which reduces to the 16:9 expected in the header.
    SSource wide(WriteVideo(folder, "pal.mkv", 720, 576, 2, 64, 45));
    CMediaType type;
    ASSERT_EQ(wide.Pin(0)->GetMediaType(0, &type), S_OK);
    const auto* header = reinterpret_cast<const VIDEOINFOHEADER2*>(type.pbFormat);
    EXPECT_EQ(header->dwPictAspectRatioX, 16u);
    EXPECT_EQ(header->dwPictAspectRatioY, 9u);
}

TEST(DemuxDirectShowTest, Yv12IsLaidOutAtTheConnectedStrideVBeforeU)
{
    fixtures::CTempFolder folder;
    SSource source(WriteVideo(folder, "small.mkv", 64, 48, 2));
    auto* pin = static_cast<CDemuxDirectShow::CVideoPin*>(source.Pin(0));
    CMediaType type;
    ASSERT_EQ(pin->GetMediaType(0, &type), S_OK);
    // biWidth stands for the row stride, which may be wider than the picture: 80 pixels for a
    // picture of 64, leaving 16 unused at the end of each luma row.
    reinterpret_cast<VIDEOINFOHEADER2*>(type.pbFormat)->bmiHeader.biWidth = 80;
    ASSERT_EQ(pin->CheckMediaType(&type), S_OK);
    // The type has to be set before CopyFrame and GetBufferSize are used, since both results below
    // follow the stride of 80 given here.
    ASSERT_EQ(pin->SetMediaType(&type), S_OK);
    // A narrower stride than the picture is refused.
    reinterpret_cast<VIDEOINFOHEADER2*>(type.pbFormat)->bmiHeader.biWidth = 63;
    // Checking a type does not replace the one that was set, so the refused width of 63 has no
    // effect on the layout tested below.
    EXPECT_EQ(pin->CheckMediaType(&type), S_FALSE);

    // The input has no padding: 3072 bytes of luma, then two chroma planes of 768 bytes each, 4608
    // in all. Each plane is filled with its own value, so a byte in the output tells which plane
    // it came from.
    std::vector<std::uint8_t> picture(64 * 48 + 2 * 32 * 24);
    std::memset(picture.data(), 1, 64 * 48);
    std::memset(picture.data() + 64 * 48, 2, 32 * 24); // U
    std::memset(picture.data() + 64 * 48 + 32 * 24, 3, 32 * 24); // V
    std::vector<std::uint8_t> laid;
    pin->CopyFrame(picture.data(), static_cast<std::int32_t>(picture.size()), laid);
    // Chroma rows have half the stride and there are half as many of them: 3840 bytes of luma and
    // 960 for each chroma plane, so 5760 bytes in all.
    const size_t luma = 80 * 48, chroma = 40 * 24;
    ASSERT_EQ(laid.size(), luma + 2 * chroma);
    EXPECT_EQ(pin->GetBufferSize(), static_cast<std::int32_t>(laid.size()));
    // Looks at the second row, which starts at byte 80: column 63 is the last picture pixel and
    // column 64 the first byte of padding, which must be zero. The first row would not show a
    // wrong stride.
    EXPECT_EQ(laid[80 + 63], 1);
    EXPECT_EQ(laid[80 + 64], 0);
    // The plane straight after luma holds 3, the V value, although U came first in the input. Its
    // second row starts 40 bytes in and has 32 picture bytes before the padding.
    EXPECT_EQ(laid[luma + 40 + 31], 3);
    EXPECT_EQ(laid[luma + 40 + 32], 0);
    // The second chroma plane starts after luma and the whole V plane, and holds the U value.
    EXPECT_EQ(laid[luma + chroma + 40], 2);
    // 100 bytes are far fewer than the 4608 a picture needs. The short input must raise an
    // exception instead of being read past its end.
    EXPECT_THROW(pin->CopyFrame(picture.data(), 100, laid), libmedia::CException);
}

TEST(DemuxDirectShowTest, PackedLayoutAtAnOddStrideStaysInsideItsBuffer)
{
    fixtures::CTempFolder folder;
    SSource source(WriteVideo(folder, "odd.mkv", 65, 48, 2));
    auto* pin = static_cast<CDemuxDirectShow::CVideoPin*>(source.Pin(0));
    CMediaType type;
    ASSERT_EQ(pin->GetMediaType(2, &type), S_OK);
    ASSERT_EQ(type.subtype, MEDIASUBTYPE_YUY2);
    ASSERT_EQ(pin->SetMediaType(&type), S_OK);

    // Rows of the decoded picture hold 33 pairs of pixels: 132 bytes.
    std::vector<std::uint8_t> picture(132 * 48, 7);
    std::vector<std::uint8_t> laid;
    pin->CopyFrame(picture.data(), static_cast<std::int32_t>(picture.size()), laid);
    // An output row has 131 bytes, one fewer than a decoded row. Copying whole decoded rows would
    // end the last one at 47 * 131 + 132 = 6289, one byte past the buffer of 6288.
    ASSERT_EQ(laid.size(), static_cast<size_t>(131 * 48));
    EXPECT_EQ(pin->GetBufferSize(), static_cast<std::int32_t>(laid.size()));
    // The last byte has to come from the picture, so the shortened copy must still fill its row to
    // the end.
    EXPECT_EQ(laid.back(), 7);
}

TEST(DemuxDirectShowTest, AudioPinOffersTheExtensibleTypeFirstForKnownLayouts)
{
    fixtures::CTempFolder folder;
    struct SCase {
        int channels;
        DWORD mask;
    };
    // Each mask has one bit for each channel: 4 has one bit set, 3 has two and 63 has six. The 0
    // for four channels marks a layout for which no extensible type is expected.
    for (const SCase& c : {SCase{1, 4}, SCase{2, 3}, SCase{6, 63}, SCase{4, 0}}) {
        SCOPED_TRACE(c.channels);
        fixtures::SAudioSpec spec;
        spec.channels = c.channels;
        spec.sampleRate = 44100;
        spec.seconds = 0.1;
        const std::string path = folder.Path("sound" + std::to_string(c.channels) + ".wav");
        fixtures::WriteWav(path, spec);
        SSource source(path);
        CBasePin* pin = source.Pin(0);
        CMediaType first, second, third;
        ASSERT_EQ(pin->GetMediaType(0, &first), S_OK);
        const auto* format = reinterpret_cast<const WAVEFORMATEXTENSIBLE*>(first.pbFormat);
        EXPECT_EQ(format->Format.nBlockAlign, 2 * c.channels);
        // One channel takes 44100 * 2 = 88200 bytes a second, so six channels take 529200.
        EXPECT_EQ(format->Format.nAvgBytesPerSec, 88200u * static_cast<DWORD>(c.channels));
        EXPECT_EQ(pin->CheckMediaType(&first), S_OK);
        // Without a mask the plain PCM type is both first and last in the list. The case has to
        // end here, because the checks below read fields found only in the extensible structure.
        if (c.mask == 0) {
            EXPECT_EQ(format->Format.wFormatTag, WAVE_FORMAT_PCM);
            EXPECT_EQ(pin->GetMediaType(1, &second), VFW_S_NO_MORE_ITEMS);
            continue;
        }
        EXPECT_EQ(format->Format.wFormatTag, WAVE_FORMAT_EXTENSIBLE);
        // The size is asserted before the mask and subformat are read, as they lie after the 18
        // bytes of the plain WAVEFORMATEX that begins the structure.
        ASSERT_EQ(first.cbFormat, 40u);
        EXPECT_EQ(format->dwChannelMask, c.mask);
        EXPECT_EQ(format->SubFormat, KSDATAFORMAT_SUBTYPE_PCM);
        ASSERT_EQ(pin->GetMediaType(1, &second), S_OK);
        EXPECT_EQ(second.cbFormat, 18u);
        EXPECT_EQ(pin->GetMediaType(2, &third), VFW_S_NO_MORE_ITEMS);
        // The byte rate follows from the other fields. A type that is off by a single byte a
        // second contradicts itself and must be refused, though the rest of it is what the pin
        // offered.
        reinterpret_cast<WAVEFORMATEX*>(second.pbFormat)->nAvgBytesPerSec += 1;
        EXPECT_EQ(pin->CheckMediaType(&second), S_FALSE);
    }
    CMediaType any;
    fixtures::SAudioSpec spec;
    spec.sampleFormat = 3; // float, offered as 16-bit
    spec.seconds = 0.1;
    fixtures::WriteWav(folder.Path("float.wav"), spec);
    SSource floating(folder.Path("float.wav"));
    // A negative index is a caller's mistake and gives an error, unlike an index past the end,
    // which gives a success code.
    ASSERT_EQ(floating.Pin(0)->GetMediaType(-1, &any), E_INVALIDARG);
    ASSERT_EQ(floating.Pin(0)->GetMediaType(1, &any), S_OK);
    EXPECT_EQ(reinterpret_cast<const WAVEFORMATEX*>(any.pbFormat)->wBitsPerSample, 16);
}

// A file of 12 s: MPEG-4 pictures with a key frame every second, and sound.
class CPlaybackTest : public ::testing::Test {
protected:
    // Writes 300 pictures, 12 s at 25 a second, with as much sound, and connects each pin to a
    // sink of its own. A failed assertion here keeps the test body from running, so the tests can
    // rely on both connections.
    void SetUp() override
    {
        fixtures::SMatroskaSpec spec;
        spec.pictures = 300;
        spec.keyInterval = 25;
        spec.sound.seconds = 12.0;
        path_ = folder_.Path("twelve.mkv");
        fixtures::WriteMatroska(path_, spec);
        source_ = std::make_unique<SSource>(path_);
        // The CComPtr holds the reference that keeps the sink alive. The raw pointer only gives
        // access to the recorded data and must not be used after the holder lets go.
        holdVideo_ = CRecordingSink::Make(&video_);
        holdAudio_ = CRecordingSink::Make(&audio_);
        videoLink_ = std::make_unique<CConnection>(source_->filter, source_->Pin(0), holdVideo_, video_->Pin());
        audioLink_ = std::make_unique<CConnection>(source_->filter, source_->Pin(1), holdAudio_, audio_->Pin());
        ASSERT_EQ(videoLink_->result, S_OK);
        ASSERT_EQ(audioLink_->result, S_OK);
    }
    // Takes the connections down while the source and both sinks still exist.
    void TearDown() override
    {
        audioLink_.reset();
        videoLink_.reset();
    }
    CComPtr<IMediaSeeking> Seeking(int pin)
    {
        CComPtr<IMediaSeeking> seeking;
        source_->Pin(pin)->QueryInterface(IID_IMediaSeeking, reinterpret_cast<void**>(&seeking));
        return seeking;
    }
    // Gives both pins the same absolute range, in units of 100 ns. A failed assertion leaves only
    // this helper, and the calling test goes on.
    void SetPositions(REFERENCE_TIME start, REFERENCE_TIME stop)
    {
        for (int pin = 0; pin < 2; ++pin)
            ASSERT_EQ(Seeking(pin)->SetPositions(&start, AM_SEEKING_AbsolutePositioning, &stop,
                                                 AM_SEEKING_AbsolutePositioning),
                      S_OK);
    }
    // Runs one pass over the range that was set. Samples already flow in the paused state, so
    // there is no Run. Stopping comes only after both sinks have seen the end, as an earlier stop
    // could cut off a stream that is still being delivered.
    void PlayToTheEnd()
    {
        holdAudio_->Pause();
        ASSERT_EQ(videoLink_->Pause(), S_OK);
        ASSERT_TRUE(video_->WaitForEnd());
        ASSERT_TRUE(audio_->WaitForEnd());
        videoLink_->Stop();
        audioLink_->Stop();
    }
    // Reads the first byte of a frame, which is a luma value because these connections use a
    // planar layout with luma first. An empty frame gives -1 instead of a read outside the data.
    static int Luma(const dshow::testing::SReceived& picture) { return picture.data.empty() ? -1 : picture.data[0]; }

    fixtures::CTempFolder folder_;
    std::string path_;
    std::unique_ptr<SSource> source_;
    CRecordingSink* video_ = nullptr;
    CRecordingSink* audio_ = nullptr;
    CComPtr<IBaseFilter> holdVideo_, holdAudio_;
    std::unique_ptr<CConnection> videoLink_, audioLink_;
};

TEST_F(CPlaybackTest, PlaysFromTheStartPositionToTheStopPosition)
{
    // Multiplying before dividing keeps 10.5 s exact in integers: 105 * UNITS / 10 is 105000000.
    SetPositions(10 * UNITS, 105 * UNITS / 10);
    PlayToTheEnd();
    ASSERT_FALSE(video_->segments.empty());
    // The segment carries the absolute start, while sample times count from it. That is why the
    // first sample below starts at 0 and not at 10 s.
    EXPECT_EQ(video_->segments.back().start, 10 * UNITS);
    EXPECT_EQ(video_->segments.back().rate, 1.0);
    // Pictures 250 to 262 (10.00 s to 10.48 s), though the key frame is picture 250 - 25.
    ASSERT_EQ(video_->samples.size(), 13u);
    EXPECT_EQ(video_->samples[0].start, 0);
    EXPECT_TRUE(video_->samples[0].discontinuity);
    EXPECT_FALSE(video_->samples[1].discontinuity);
    EXPECT_NEAR(Luma(video_->samples[0]), fixtures::PictureLuma(250), 3);
    // Picture 262 lies 12 pictures after the start: 12 * 0.04 s = 0.48 s, or 4800000 units.
    // Picture 263, at 10.52 s, would be past the stop.
    EXPECT_EQ(video_->samples.back().start, 4800000);
    EXPECT_EQ(video_->samples[0].data.size(), 64u * 48 + 2 * 32 * 24);

    ASSERT_FALSE(audio_->samples.empty());
    EXPECT_EQ(audio_->samples[0].start, 0);
    EXPECT_TRUE(audio_->samples[0].discontinuity);
    for (const auto& sample : audio_->samples)
        EXPECT_LE(sample.start, 5000000);
}

TEST_F(CPlaybackTest, RateTwoHalvesTheDeliveredTimes)
{
    SetPositions(10 * UNITS, 105 * UNITS / 10);
    EXPECT_EQ(Seeking(0)->SetRate(0.0), E_INVALIDARG);
    EXPECT_EQ(Seeking(0)->SetRate(-1.0), E_INVALIDARG);
    // The rate is set through the video pin alone, yet the audio segment must report it too, so
    // the pins share one rate. The refused values before it must not get in the way.
    ASSERT_EQ(Seeking(0)->SetRate(2.0), S_OK);
    PlayToTheEnd();
    ASSERT_EQ(video_->samples.size(), 13u);
    // Pictures 0.04 s apart in the file are delivered 0.02 s apart. The rate changes the times but
    // not the number of pictures, which stays at 13.
    EXPECT_EQ(video_->samples[1].start, 200000);
    EXPECT_EQ(video_->samples.back().start, 2400000);
    EXPECT_EQ(video_->segments.back().rate, 2.0);
    EXPECT_EQ(audio_->segments.back().rate, 2.0);
}

TEST_F(CPlaybackTest, SeekingWhilePlayingRestartsWithANewSegment)
{
    SetPositions(0, 2 * UNITS);
    PlayToTheEnd();
    const size_t before = video_->samples.size();
    // Pictures 0 to 50 are 51: the one at exactly 2.00 s is delivered too, so the stop position is
    // inclusive.
    EXPECT_EQ(before, 51u);
    {
        auto lock = video_->Lock();
        video_->samples.clear();
        // The count of ends has to be cleared along with the samples, or the next WaitForEnd could
        // be satisfied by the end of the previous pass.
        video_->ends = 0;
    }
    {
        auto lock = audio_->Lock();
        audio_->ends = 0;
    }
    holdAudio_->Pause();
    videoLink_->Pause();
    ASSERT_TRUE(video_->WaitForEnd());
    // At the end of the stream the threads wait: a seek starts them again.
    {
        // Cleared after the end and before the seek, so that whatever is recorded from here on was
        // delivered because of the seek.
        auto lock = video_->Lock();
        video_->samples.clear();
        video_->ends = 0;
    }
    SetPositions(11 * UNITS, 115 * UNITS / 10);
    ASSERT_TRUE(video_->WaitForEnd());
    {
        auto lock = video_->Lock();
        ASSERT_FALSE(video_->samples.empty());
        EXPECT_EQ(video_->samples[0].start, 0);
        EXPECT_TRUE(video_->samples[0].discontinuity);
        // 11 s * 25 pictures a second is picture 275. The tolerance allows for the loss in coding.
        EXPECT_NEAR(Luma(video_->samples[0]), fixtures::PictureLuma(275), 3);
        EXPECT_EQ(video_->segments.back().start, 11 * UNITS);
        EXPECT_GE(video_->flushes, 1);
    }
    videoLink_->Stop();
    audioLink_->Stop();
}

TEST_F(CPlaybackTest, AStopMovedBeforeWhatWasDeliveredFlushesAndEndsTheStream)
{
    SetPositions(10 * UNITS, 105 * UNITS / 10);
    holdAudio_->Pause();
    videoLink_->Pause();
    ASSERT_TRUE(video_->WaitForEnd());
    ASSERT_TRUE(audio_->WaitForEnd());
    int flushes = 0;
    {
        auto lock = video_->Lock();
        video_->samples.clear();
        video_->ends = 0;
        // Remembered under the same lock as the reset, so that the later comparison shows a flush
        // caused by the new stop and not an older one.
        flushes = video_->flushes;
    }
    // The last picture went out 0.48 s after the start of 10 s; a stop at
    // 10.2 s lies before it, so the stream restarts and ends at once.
    REFERENCE_TIME stop = 102 * UNITS / 10;
    // Only the stop moves: the start is passed as null with the flag for no change. The call goes
    // to the video pin alone.
    ASSERT_EQ(Seeking(0)->SetPositions(nullptr, AM_SEEKING_NoPositioning, &stop, AM_SEEKING_AbsolutePositioning), S_OK);
    ASSERT_TRUE(video_->WaitForEnd());
    {
        auto lock = video_->Lock();
        EXPECT_GT(video_->flushes, flushes);
        // The list may be empty, as the stream may end without another picture. Any picture that
        // does arrive must lie within 10.2 s - 10 s = 0.2 s of the start.
        for (const auto& sample : video_->samples)
            EXPECT_LE(sample.start, 2 * UNITS / 10);
    }
    videoLink_->Stop();
    audioLink_->Stop();
}

TEST(DemuxDirectShowGraphTest, GraphPlaysThroughTheVolumeFilterFromTheSeekPositionToTheStop)
{
    // Declared first so that COM is closed last, after every interface pointer below has been
    // released.
    const dshow::testing::CScopedCom com;
    ASSERT_TRUE(SUCCEEDED(com.Result()));
    ASSERT_TRUE(SUCCEEDED(dshow::RegisterClasses()));
    // Time stands still until Advance is called, which lets the positions below be compared
    // exactly instead of within a tolerance.
    win32::ManualClock clock(1000000000);
    win32::ScopedClock useClock(clock);
    fixtures::CTempFolder folder;
    fixtures::SMatroskaSpec spec;
    spec.pictures = 300;
    spec.sound.seconds = 12.0;
    fixtures::WriteMatroska(folder.Path("twelve.mkv"), spec);
    {
        // The inner block releases the graph, the filters and the source before the manual clock
        // is taken away and COM is closed.
        SSource source(folder.Path("twelve.mkv"));
        CComPtr<IGraphBuilder> graph;
        CComPtr<ICaptureGraphBuilder2> builder;
        ASSERT_EQ(CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IGraphBuilder,
                                   reinterpret_cast<void**>(&graph)),
                  S_OK);
        ASSERT_EQ(CoCreateInstance(CLSID_CaptureGraphBuilder2, nullptr, CLSCTX_INPROC_SERVER, IID_ICaptureGraphBuilder2,
                                   reinterpret_cast<void**>(&builder)),
                  S_OK);
        builder->SetFiltergraph(graph);
        CComPtr<IMediaControl> control;
        CComPtr<IMediaSeeking> seeking;
        CComPtr<IMediaEvent> events;
        ASSERT_EQ(graph->QueryInterface(&control), S_OK);
        ASSERT_EQ(graph->QueryInterface(&seeking), S_OK);
        ASSERT_EQ(graph->QueryInterface(&events), S_OK);
        ASSERT_EQ(graph->AddFilter(source.filter, L"source"), S_OK);
        CComPtr<IBaseFilter> volume = libmedia::CreateVolumeChangeDirectShow();
        ASSERT_EQ(graph->AddFilter(volume, L"volume change"), S_OK);
        // Audio goes from the source through the volume filter. The null sink leaves the choice of
        // the audio renderer to the graph builder.
        ASSERT_EQ(builder->RenderStream(nullptr, &MEDIATYPE_Audio, source.filter, volume, nullptr), S_OK);
        CComPtr<IBaseFilter> renderer;
        ASSERT_EQ(CoCreateInstance(CLSID_VideoMixingRenderer9, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter,
                                   reinterpret_cast<void**>(&renderer)),
                  S_OK);
        ASSERT_EQ(graph->AddFilter(renderer, L"video renderer"), S_OK);
        ASSERT_EQ(builder->RenderStream(nullptr, &MEDIATYPE_Video, source.filter, nullptr, renderer), S_OK);
        CComPtr<libmedia::IVolumeChangeDirectShow> gain;
        ASSERT_EQ(volume->QueryInterface(&gain), S_OK);
        gain->SetVolume(0.5);

        LONGLONG duration = 0;
        ASSERT_EQ(seeking->GetDuration(&duration), S_OK);
        EXPECT_NEAR(static_cast<double>(duration), 12.0 * UNITS, 0.05 * UNITS);
        LONGLONG start = 10 * UNITS, stop = 105 * UNITS / 10;
        ASSERT_EQ(seeking->SetPositions(&start, AM_SEEKING_AbsolutePositioning, &stop, AM_SEEKING_AbsolutePositioning),
                  S_OK);
        LONGLONG current = 0;
        seeking->GetCurrentPosition(&current);
        EXPECT_EQ(current, 10 * UNITS);

        ASSERT_EQ(control->Run(), S_OK);
        // A quarter of a second on the clock moves the position from 10 s to 10.25 s.
        clock.Advance(UNITS / 4);
        seeking->GetCurrentPosition(&current);
        EXPECT_EQ(current, 1025 * UNITS / 100);
        // The clock is now 1.25 s past the start, well beyond the 0.5 s to be played, so both
        // renderers can reach their end.
        clock.Advance(UNITS);
        LONG code = 0;
        // A timeout of -1 waits without limit, so a graph that never completes hangs the test
        // instead of failing it.
        ASSERT_EQ(events->WaitForCompletion(-1, &code), S_OK);
        EXPECT_EQ(code, EC_COMPLETE);
        seeking->GetCurrentPosition(&current);
        // The position stays at the stop of 10.5 s, although the clock alone would give 11.25 s.
        EXPECT_EQ(current, stop);
        ASSERT_EQ(control->Stop(), S_OK);
    }
}

} // namespace
