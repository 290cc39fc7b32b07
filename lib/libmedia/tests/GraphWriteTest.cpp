/*
 * Tests the writing side of the media graph: raw frames go into encoders, their packets into a
 * muxer, and the muxer writes the file to a stream in memory. A recording chain with a camera and
 * a microphone serves several tests, and its files are read back through the reading chain to
 * compare pictures and times. An encoder is configured first, then connected to the muxer, and
 * only then given frames. The trailer is written when the last stream has ended. Further tests let
 * the output stream fail or accept data in pieces.
 */
#include <libmedia/EncoderOptions.h>
#include <libmedia/GraphDecoderVideo.h>
#include <libmedia/GraphDemux.h>
#include <libmedia/GraphEncoderAudio.h>
#include <libmedia/GraphEncoderVideo.h>
#include <libmedia/GraphFilterVideo.h>
#include <libmedia/GraphMux.h>
#include <libmedia/GraphParameters.h>

#include <libmedia/Exception.h>
#include <libmedia/IDemux.h>

#include "Demux.h"
#include "FfmpegHolders.h"
#include "MediaFixtures.h"
#include "OutputFixtures.h"

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

using namespace libmedia;
using fixtures::CMemoryStream;
using fixtures::CMemoryWriteStream;

namespace {

// The recorder's settings.
const SVideoEncoderOptions kMjpegOptions{0, 1, 0, true, kCodecIdMjpeg};
const SAudioEncoderOptions kPcmOptions{0, true, -1, kCodecIdPcmS16le};

CVideoParameters Camera(int format)
{
    CVideoParameters camera;
    camera.width = 64;
    camera.height = 48;
    camera.pixelFormat = format;
    return camera;
}

CAudioParameters Microphone(int channels = 1, int rate = 44100)
{
    CAudioParameters microphone;
    microphone.channels = channels;
    microphone.sampleRate = rate;
    microphone.sampleFormat = kSampleFormatS16;
    return microphone;
}

// The frame is a local that points at the caller's bytes, so a node that needs either after Push
// returns has to copy it. Push takes an untyped pointer, and encoders and converters rely on
// getting an SFrameInfo here.
void PushFrame(IGraphFilter& node, const std::vector<std::uint8_t>& bytes, const CTime& time, std::int32_t number)
{
    SFrameInfo frame;
    frame.time = time;
    frame.data = bytes.data();
    frame.size = static_cast<std::int32_t>(bytes.size());
    node.Push(&frame, number);
}

// Keeps the decoded pictures' times and their first luma byte.
class CPictureSink : public IGraphFilter {
public:
    void Push(const void* item, std::int32_t) override
    {
        // Nothing checks this cast, so the sink may only be connected behind a node that pushes
        // decoded frames. In a planar YUV picture the first byte is the luma of the top left
        // pixel; the frame must not be empty.
        const auto& frame = *static_cast<const SFrameInfo*>(item);
        times.push_back(frame.time.ToSeconds());
        lumas.push_back(frame.data[0]);
    }
    void End(std::int32_t) override { ++ends; }
    void Connect(IGraphFilter*, std::int32_t, std::int32_t) override {}
    void Configure(const IParameters& parameters, std::int32_t) override
    {
        format = CGraphParameters<CVideoParameters>::From(parameters).pixelFormat;
    }

    std::vector<double> times;
    std::vector<int> lumas;
    int ends = 0;
    int format = kPixelFormatNone;
};

// Reads the pictures of stream 0 back through the reading chain.
CPictureSink DecodePictures(const CMemoryWriteStream& written)
{
    CMemoryStream stream(written.bytes);
    CGraphDemux demux(stream, L"recording.mkv");
    CGraphDecoderVideo decoder{CTime()};
    CPictureSink sink;
    demux.Connect(&decoder, 0, 0);
    decoder.Connect(&sink, 0, 0);
    while (demux.ReadNextPacket(nullptr, nullptr)) {
    }
    demux.EndStreams();
    // The stream and the reading nodes end with this function. The sink can be returned because it
    // holds copied numbers and no pointers into frames.
    return sink;
}

// What the recorder builds for a camera and a microphone: pictures to stream 0,
// sound to stream 1 of a Matroska file.
class CRecordingChain {
public:
    // Puts a converter in front of the picture encoder only if the encoder does not take the
    // camera's format. YUVJ420P goes straight in, while YUV420P is converted to YUVJ420P first.
    // The output stream must outlive the chain, as the muxer writes to it until the last end.
    explicit CRecordingChain(CMemoryWriteStream& output, int cameraFormat = AV_PIX_FMT_YUVJ420P)
        : mux_(output, L"matroska"), pictures_(kMjpegOptions), sound_(kPcmOptions),
          wanted_(SelectPixelFormat(FindEncoder(kCodecIdMjpeg), cameraFormat))
    {
        const CVideoParameters camera = Camera(cameraFormat);
        if (wanted_ != cameraFormat) {
            converter_ = std::make_unique<CGraphFilterVideo>(camera.width, camera.height, wanted_);
            converter_->Configure(CGraphParameters<CVideoParameters>(camera), 0);
            // Connecting passes the converted description on to the encoder, so only the other
            // branch has to configure it directly.
            converter_->Connect(&pictures_, 0, 0);
        } else {
            pictures_.Configure(CGraphParameters<CVideoParameters>(camera), 0);
        }
        // Both encoders must be configured before this point, since Connect describes their coded
        // output to the muxer. The last argument is the number of the stream in the file: 0 for
        // pictures, 1 for sound.
        pictures_.Connect(&mux_, 0, 0);
        sound_.Configure(CGraphParameters<CAudioParameters>(Microphone()), 0);
        sound_.Connect(&mux_, 0, 1);
    }

    // Returns the node at which pictures enter the chain. Frames and the end must both go in here;
    // sent straight to the encoder, they would bypass the converter.
    IGraphFilter& Video() { return converter_ ? static_cast<IGraphFilter&>(*converter_) : pictures_; }
    IGraphFilter& Audio() { return sound_; }
    int Wanted() const { return wanted_; }
    const CGraphEncoderVideo& PictureEncoder() const { return pictures_; }
    const CGraphEncoderAudio& SoundEncoder() const { return sound_; }

    // Ten pictures at 25 per second and 0.4 s of sound, as they would come from
    // two capture threads.
    void Record(const std::vector<int>& lumas)
    {
        for (std::size_t i = 0; i < lumas.size(); ++i) {
            PushFrame(Video(), fixtures::Picture420(64, 48, lumas[i]), CTime(static_cast<std::int64_t>(i), 1, 25), 0);
            // After every second picture comes a block of sound stamped with the time of the
            // picture before it. At i = 3 that is 2 / 25 = 0.08 s, behind the picture at 0.12 s
            // that was just pushed, so the muxer receives the two streams slightly out of order.
            if (i % 2 == 1)
                PushFrame(Audio(), std::vector<std::uint8_t>(3528, 0x10),
                          CTime(static_cast<std::int64_t>(i - 1), 1, 25), 1);
        }
    }

private:
    // Declared before the encoders and therefore destroyed after them, so the muxer they are
    // connected to is still there while they are taken down.
    CGraphMux mux_;
    std::unique_ptr<CGraphFilterVideo> converter_;
    CGraphEncoderVideo pictures_;
    CGraphEncoderAudio sound_;
    int wanted_;
};

std::vector<int> TenLumas()
{
    std::vector<int> lumas;
    for (int i = 0; i < 10; ++i)
        lumas.push_back(fixtures::PictureLuma(i));
    return lumas;
}

// A whole recording of ten pictures and their sound.
void RecordTen(CMemoryWriteStream& output)
{
    CRecordingChain chain(output);
    chain.Record(TenLumas());
    chain.Video().End(0);
    chain.Audio().End(0);
}

} // namespace

TEST(CGraphWriteTest, RecordingWritesMatroskaWithPicturesFirstThatDecodeAtTheirTimes)
{
    CMemoryWriteStream output;
    {
        // The chain lives in its own block, so that the file is read only after the nodes are
        // gone.
        CRecordingChain chain(output);
        EXPECT_EQ(chain.PictureEncoder().GetOutputParameters().codecId, kCodecIdMjpeg);
        // One channel of 16-bit samples makes a block of 2 bytes.
        EXPECT_EQ(chain.SoundEncoder().GetOutputParameters().blockAlign, 2);
        chain.Record(TenLumas());
        chain.Video().End(0);
        chain.Audio().End(0);
    }

    CMemoryStream stream(output.bytes);
    CDemux demux(stream, L"recording.mkv");
    ASSERT_EQ(demux.GetStreamCount(), 2u);
    ASSERT_TRUE(demux.IsVideoStream(0));
    EXPECT_EQ(demux.GetVideoParameters(0).codecId, kCodecIdMjpeg);
    ASSERT_FALSE(demux.IsVideoStream(1));
    EXPECT_EQ(demux.GetAudioParameters(1).codecId, kCodecIdPcmS16le);
    EXPECT_EQ(demux.GetAudioParameters(1).sampleRate, 44100);

    const CPictureSink pictures = DecodePictures(output);
    ASSERT_EQ(pictures.times.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        // Picture i belongs at i / 25 s, so the last one is at 0.36 s. Steps of 40 ms fit
        // Matroska's millisecond times exactly, which allows the narrow tolerance; the luma gets a
        // wider one because Motion JPEG is lossy.
        EXPECT_NEAR(pictures.times[i], i * 0.04, 1e-9) << i;
        EXPECT_NEAR(pictures.lumas[i], fixtures::PictureLuma(i), 2) << i;
    }
}

TEST(CGraphWriteTest, TrailerIsWrittenAtTheLastStreamsEndAndOnlyOnce)
{
    CMemoryWriteStream output;
    CRecordingChain chain(output);
    chain.Record(TenLumas());
    chain.Video().End(0);
    // Taken while the sound stream is still open. Its end has to add the trailer to the count, and
    // the repeated ends below must leave the count as it is.
    const std::uint64_t beforeLastEnd = output.written;
    chain.Audio().End(0);
    const std::uint64_t afterLastEnd = output.written;
    EXPECT_GT(afterLastEnd, beforeLastEnd);
    chain.Audio().End(0);
    chain.Video().End(0);
    EXPECT_EQ(output.written, afterLastEnd);
    EXPECT_EQ(DecodePictures(output).times.size(), 10u);
}

TEST(CGraphWriteTest, StreamsEndedBeforeAnyPacketStillMakeAFile)
{
    CMemoryWriteStream output;
    {
        CGraphMux mux(output, L"wav");
        CGraphEncoderAudio sound(kPcmOptions);
        sound.Configure(CGraphParameters<CAudioParameters>(Microphone(1, 44100)), 0);
        sound.Connect(&mux, 0, 0);
        // No frame was pushed, so this end alone has to bring about a file that can be opened
        // again, with its header and its one stream.
        sound.End(0);
    }
    CMemoryStream stream(output.bytes);
    auto demux = std::make_unique<CGraphDemux>(stream, L"narration.wav");
    EXPECT_EQ(demux->GetDemux()->GetFormatName(), L"wav");
    EXPECT_EQ(demux->GetDemux()->GetStreamCount(), 1u);
}

TEST(CGraphWriteTest, SameFramesGiveTheSameBytes)
{
    CMemoryWriteStream first;
    CMemoryWriteStream second;
    RecordTen(first);
    RecordTen(second);
    // A random identifier or the current time in the file would make the two recordings differ.
    EXPECT_EQ(first.bytes, second.bytes);
}

TEST(CGraphWriteTest, LimitedRangeCameraIsConvertedToFullRangeMotionJpeg)
{
    const AVCodec* mjpeg = FindEncoder(kCodecIdMjpeg);
    EXPECT_EQ(SelectPixelFormat(mjpeg, AV_PIX_FMT_YUV420P), AV_PIX_FMT_YUVJ420P);
    // The encoder's list has no limited range formats, so the choice falls to its first entry,
    // YUVJ420P, even for a 4:2:2 camera. A format that is in the list, such as YUVJ444P, is kept.
    EXPECT_EQ(SelectPixelFormat(mjpeg, AV_PIX_FMT_YUV422P), AV_PIX_FMT_YUVJ420P);
    EXPECT_EQ(SelectPixelFormat(mjpeg, AV_PIX_FMT_YUVJ444P), AV_PIX_FMT_YUVJ444P);
    EXPECT_EQ(SelectPixelFormat(FindEncoder(AV_CODEC_ID_MPEG4), AV_PIX_FMT_YUV420P), AV_PIX_FMT_YUV420P);

    CMemoryWriteStream output;
    {
        CRecordingChain chain(output, AV_PIX_FMT_YUV420P);
        EXPECT_EQ(chain.Wanted(), AV_PIX_FMT_YUVJ420P);
        // Video black and white.
        chain.Record({16, 235, 16, 235});
        chain.Video().End(0);
        chain.Audio().End(0);
    }
    const CPictureSink pictures = DecodePictures(output);
    EXPECT_EQ(pictures.format, AV_PIX_FMT_YUVJ420P);
    ASSERT_EQ(pictures.lumas.size(), 4u);
    // Limited range luma runs from 16 to 235 and full range from 0 to 255, so the converter
    // stretches 16 to 0 and 235 to 255. If the samples were only relabelled, they would come back
    // near 16 and 235.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(pictures.lumas[i], i % 2 == 0 ? 0 : 255, 2) << i;
}

TEST(CGraphWriteTest, WriteFailureIsAnExceptionOutOfTheNode)
{
    struct SCase {
        const wchar_t* format;
        CMemoryWriteStream::EFault fault;
    };
    const SCase cases[] = {
        {L"wav", CMemoryWriteStream::EFault::Throw},
        {L"wav", CMemoryWriteStream::EFault::Refuse},
        {L"matroska", CMemoryWriteStream::EFault::Throw},
        {L"matroska", CMemoryWriteStream::EFault::Refuse},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        // The disk fills up after 64 KiB; 3 MB of sound follow.
        CMemoryWriteStream output(c.fault, 65536);
        // The nodes are destroyed after the failed write while the stream still exists. An
        // exception leaving one of their destructors would end the whole test program.
        CGraphMux mux(output, c.format);
        CGraphEncoderAudio sound(kPcmOptions);
        sound.Configure(CGraphParameters<CAudioParameters>(Microphone(2, 44100)), 0);
        sound.Connect(&mux, 0, 0);
        // One second of stereo at 44100 Hz with 16-bit samples: 44100 * 2 * 2 bytes. Eighteen
        // blocks are 3175200 bytes, far more than the stream accepts.
        const std::vector<std::uint8_t> block(176400, 0x20);
        std::string failure;
        try {
            for (int i = 0; i < 18; ++i)
                PushFrame(sound, block, CTime(i, 1), 0);
            sound.End(0);
        } catch (const CException& e) {
            failure = e.what();
        }
        // Buffering decides whether a push or the end meets the error first, so either text is
        // accepted. An empty text means that nothing was thrown and fails as well.
        EXPECT_TRUE(failure == "write frame" || failure == "write trailer") << failure;
        EXPECT_LE(output.bytes.size(), 65536u);
    }
}

TEST(CGraphWriteTest, ShortWritesAreCompletedNotLost)
{
    CMemoryWriteStream whole;
    CMemoryWriteStream pieces(CMemoryWriteStream::EFault::ShortWrites);
    RecordTen(whole);
    RecordTen(pieces);
    // The stream may take fewer bytes than it was offered. Unless the rest is offered again, the
    // file would have gaps and differ from the one written whole.
    EXPECT_EQ(pieces.bytes, whole.bytes);
}

TEST(CGraphWriteTest, ConfigureRefusesOtherKindsOfDescription)
{
    CMemoryWriteStream output;
    CGraphMux mux(output, L"matroska");
    CGraphEncoderVideo pictures(kMjpegOptions);
    CGraphEncoderAudio sound(kPcmOptions);
    const CVideoParameters video = Camera(AV_PIX_FMT_YUVJ420P);
    const CAudioParameters audio = Microphone();
    EXPECT_THROW(pictures.Configure(CGraphParameters<CAudioParameters>(audio), 0), std::bad_cast);
    EXPECT_THROW(sound.Configure(CGraphParameters<CVideoParameters>(video), 0), std::bad_cast);
    // The muxer takes coded descriptions, so even a picture description is refused while it is the
    // decoded kind.
    EXPECT_THROW(mux.Configure(CGraphParameters<CVideoParameters>(video), 0), std::bad_cast);
    // A codec that fails keeps the node as it was.
    pictures.Configure(CGraphParameters<CVideoParameters>(video), 0);
    fixtures::ExpectMediaError(
        [&] { pictures.Configure(CGraphParameters<CVideoParameters>(Camera(AV_PIX_FMT_YUV420P)), 0); }, "open codec");
    // The description still comes from the first Configure. The new codec therefore has to be
    // opened before anything in the node is replaced.
    EXPECT_EQ(pictures.GetOutputParameters().pixelFormat, AV_PIX_FMT_YUVJ420P);
}
