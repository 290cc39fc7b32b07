/*
 * Tests the sample reader that an audio stream creates, using generated sound and video files. The
 * tests compare samples with the values the fixtures define, and pin down when the end is
 * reported, which requests are refused and how a file without usable sound fails. Counts are in
 * frames, one sample per channel, while buffer sizes are in bytes.
 */
#include <libpresentation/CAudioStream.h>
#include <libpresentation/Exception.h>
#include <libpresentation/IAudioDataReader.h>

#include "MediaFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using libpresentation::CException;
using libpresentation::media::CAudioStream;
using libpresentation::media::IAudioDataReader;
using testing::StrEq;
using testing::ThrowsMessage;

class CAudioDataReaderTest : public ::testing::Test {
protected:
    // One second of stereo sound at 8000 frames per second.
    boost::shared_ptr<IAudioDataReader> Reader()
    {
        fixtures::SAudioSpec spec;
        spec.sampleRate = 8000;
        // The stream is a temporary that is gone when this returns, so the reader has to work
        // without it.
        return CAudioStream(2, 8000, files_.Wav("talk.wav", spec)).CreateDataReader();
    }

    libpresentation::testing::CMediaFiles files_;
};

TEST_F(CAudioDataReaderTest, ReadsTheWholeSoundInOrderAndThenEnds)
{
    const auto reader = Reader();
    // Room for twice the frames asked for: the end still shows only in a short read.
    std::vector<std::int16_t> buffer(2 * 2 * 700);
    // 2800 samples of 2 bytes are 5600 bytes, although 700 stereo frames need only 2800.
    const auto bytes = static_cast<unsigned int>(buffer.size() * 2);
    std::int64_t frames = 0;
    while (!reader->IsEnd()) {
        const unsigned int read = reader->ReadSamples(700, buffer.data(), bytes);
        ASSERT_LE(read, 700u);
        // Checking every 97th frame is enough to notice a shift. The channels alternate in the
        // buffer, and adding `frames` ties each value to its place in the whole sound, so a
        // repeated or skipped block would show.
        for (unsigned int i = 0; i < read; i += 97) {
            ASSERT_EQ(buffer[2 * i], fixtures::SampleValue16(frames + i, 0)) << frames + i;
            ASSERT_EQ(buffer[2 * i + 1], fixtures::SampleValue16(frames + i, 1)) << frames + i;
        }
        frames += read;
        // Until all frames are delivered, each read must be full and the end must not show.
        if (frames < 8000) {
            EXPECT_EQ(read, 700u);
            EXPECT_FALSE(reader->IsEnd()) << frames;
        }
        ASSERT_LE(frames, 8000);
    }
    // 11 full reads and one of the 300 frames that remain.
    EXPECT_EQ(frames, 8000);
    // Reading on after the end is no error; it gives 0 frames again.
    EXPECT_EQ(reader->ReadSamples(700, buffer.data(), bytes), 0u);
    EXPECT_TRUE(reader->IsEnd());
}

TEST_F(CAudioDataReaderTest, AReadThatEndsExactlyAtTheEndLeavesTheFlagToTheNextRead)
{
    const auto reader = Reader();
    std::vector<std::int16_t> buffer(2 * 8000);
    // 8000 frames of 4 bytes fill the buffer exactly. The read is not short, so the reader does
    // not yet report the end.
    EXPECT_EQ(reader->ReadSamples(8000, buffer.data(), 4 * 8000), 8000u);
    EXPECT_FALSE(reader->IsEnd());
    EXPECT_EQ(reader->ReadSamples(1, buffer.data(), 4), 0u);
    EXPECT_TRUE(reader->IsEnd());
}

TEST_F(CAudioDataReaderTest, RefusesUnfitRequests)
{
    const auto reader = Reader();
    // 1000 stereo frames of 16 bits need exactly 4000 bytes, so 3999 is one too few. The huge
    // count further down, 0x40000000 frames of 4 bytes, needs 2^32 bytes, which would be 0 in 32
    // bits.
    std::vector<std::uint8_t> buffer(4000);
    EXPECT_THAT([&] { reader->ReadSamples(1000, buffer.data(), 3999); },
                ThrowsMessage<CException>(StrEq("small buffer")));
    EXPECT_THAT([&] { reader->ReadSamples(0, buffer.data(), 4000); },
                ThrowsMessage<CException>(StrEq("read 0 samples")));
    EXPECT_THAT([&] { reader->ReadSamples(1000, nullptr, 4000); }, ThrowsMessage<CException>(StrEq("null buffer")));
    // A count whose need passes 32 bits must not wrap round to a small one.
    EXPECT_THAT([&] { reader->ReadSamples(0x40000000u, buffer.data(), 4000); },
                ThrowsMessage<CException>(StrEq("small buffer")));
    // The refused requests must leave the reader usable, and a buffer of just the needed size is
    // accepted.
    EXPECT_EQ(reader->ReadSamples(1000, buffer.data(), 4000), 1000u);
    EXPECT_FALSE(reader->IsEnd());
}

TEST_F(CAudioDataReaderTest, ReadsTheSoundOfAVideo)
{
    fixtures::SMatroskaSpec spec;
    spec.sound.channels = 1;
    const auto reader = CAudioStream(1, 48000, files_.Matroska("talk.mkv", spec)).CreateDataReader();
    std::vector<std::int16_t> buffer(100);
    // Mono frames take 2 bytes, so 100 frames need 200 bytes and the buffer index equals the frame
    // number.
    ASSERT_EQ(reader->ReadSamples(100, buffer.data(), 200), 100u);
    EXPECT_EQ(buffer[99], fixtures::SampleValue16(99, 0));
}

TEST_F(CAudioDataReaderTest, FailsForAFileWithoutSound)
{
    fixtures::SMatroskaSpec spec;
    spec.audio = false;
    // Constructing the stream must succeed even for a file without sound; the error is expected
    // only when the reader is created.
    const CAudioStream silent(2, 48000, files_.Matroska("silent.mkv", spec));
    EXPECT_THAT([&] { silent.CreateDataReader(); }, ThrowsMessage<CException>(StrEq("find audio stream")));
    const CAudioStream missing(2, 48000, files_.Path("missing.wav"));
    fixtures::ExpectMediaError([&] { missing.CreateDataReader(); }, "open file");
}

} // namespace
