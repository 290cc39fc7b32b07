/*
 * Provides an audio stream without a file, whose 16-bit samples are computed on demand by a
 * function the test supplies. The stream holds the format and the length, and every reader it
 * creates keeps its own position, starting at frame 0. Readers refer back to the stream, so it has
 * to outlive them.
 */
#pragma once

#include <libpresentation/IAudioDataReader.h>
#include <libpresentation/IAudioStream.h>

#include <boost/make_shared.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>

namespace fakes {

/// A stream of `frames` sample frames whose value comes from a function of the
/// frame and the channel; counts the readers it made.
class CFakeAudioStream : public libpresentation::media::IAudioStream {
public:
    using Sample = std::function<std::int16_t(std::uint64_t frame, int channel)>;

    CFakeAudioStream(int channels, int rate, std::uint64_t frames, Sample sample)
        : channels_(channels), rate_(rate), frames_(frames), sample_(std::move(sample))
    {
    }
    int GetChannels() const override { return channels_; }
    int GetSampleRate() const override { return rate_; }
    boost::shared_ptr<libpresentation::media::IAudioDataReader> CreateDataReader() const override
    {
        ++readers;
        return boost::make_shared<CReader>(*this);
    }

    // Mutable because CreateDataReader is const but still has to count.
    mutable int readers = 0;

private:
    class CReader : public libpresentation::media::IAudioDataReader {
    public:
        explicit CReader(const CFakeAudioStream& stream) : stream_(stream) {}
        // Counts in frames, not single values, so the buffer needs room for count times channels
        // samples, written interleaved. The last argument is ignored.
        unsigned int ReadSamples(unsigned int count, void* buffer, unsigned int) override
        {
            // Can't go below zero, because next_ advances only by frames that were still left.
            const std::uint64_t left = stream_.frames_ - next_;
            const auto frames = static_cast<unsigned int>(std::min<std::uint64_t>(count, left));
            auto* out = static_cast<std::int16_t*>(buffer);
            for (unsigned int i = 0; i < frames; ++i, ++next_)
                for (int c = 0; c < stream_.channels_; ++c)
                    *out++ = stream_.sample_(next_, c);
            // The end shows only after a short read. With 100 frames, reads of 50 and 50 leave
            // IsEnd false, and a third read returns 0 and sets it.
            if (frames < count)
                end_ = true;
            return frames;
        }
        bool IsEnd() const override { return end_; }

    private:
        const CFakeAudioStream& stream_;
        std::uint64_t next_ = 0;
        bool end_ = false;
    };

    int channels_;
    int rate_;
    std::uint64_t frames_;
    Sample sample_;
};

} // namespace fakes
