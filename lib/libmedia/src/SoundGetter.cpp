/*
 * Delivers ranges of sample frames from one audio stream as interleaved signed 16-bit sound.
 * GetSound reads packets through the demultiplexer; the decoder and, if needed, a converter send
 * the sound to Push, which appends it to one buffer. Locate decides whether the buffer can answer
 * the request, and Trim drops what has been passed. Throughout, first_ is the position in the
 * stream of the sample frame at byte head_, so the two have to change together.
 */
#include "SoundGetter.h"

#include <libmedia/Exception.h>
#include <libmedia/GraphDecoderAudio.h>
#include <libmedia/GraphFilterAudio.h>
#include <libmedia/IDemux.h>

#include <cstring>

namespace libmedia {

CSoundGetter::CSoundGetter(IStream& stream, const std::wstring& fileName, std::uint32_t streamIndex)
    : demux_(stream, fileName), streamIndex_(streamIndex), parameters_(nullptr)
{
    IDemux& demux = *demux_.GetDemux();
    if (streamIndex >= demux.GetStreamCount())
        throw CException(L"bad stream index");
    if (demux.IsVideoStream(static_cast<std::int32_t>(streamIndex)))
        throw CException(L"not audio stream");
    parameters_ = &demux.GetAudioParameters(static_cast<std::int32_t>(streamIndex));
    // Two bytes per 16-bit sample: a stereo sample frame takes 4 bytes.
    bytesPerFrame_ = static_cast<std::uint32_t>(parameters_->channels) * 2;
    sampleRate_ = parameters_->sampleRate;
    // The chain refuses a stream without channels or rate.
    BuildChain(CTime());
}

void CSoundGetter::BuildChain(const CTime& start)
{
    // Until the chain stands, nothing may be read into it.
    end_ = true;
    nodes_.clear();
    auto decoder = boost::shared_ptr<CGraphDecoderAudio>(new CGraphDecoderAudio(start));
    nodes_.push_back(decoder);
    demux_.Connect(decoder.get(), static_cast<std::int32_t>(streamIndex_), 0);
    // The decoder is connected to the demultiplexer before its output format is read; sound that
    // is already 16-bit skips the converter.
    if (decoder->GetOutputParameters().sampleFormat == kSampleFormatS16) {
        decoder->Connect(this, 0, 0);
    } else {
        auto filter = boost::shared_ptr<CGraphFilterAudio>(
            new CGraphFilterAudio(kSampleFormatS16, parameters_->channels, parameters_->sampleRate));
        nodes_.push_back(filter);
        decoder->Connect(filter.get(), 0, 0);
        filter->Connect(this, 0, 0);
    }
    end_ = false;
}

void CSoundGetter::Push(const void* item, std::int32_t)
{
    const auto& frame = *static_cast<const SFrameInfo*>(item);
    const std::uint8_t* data = frame.data;
    std::uint64_t size = frame.size > 0 ? static_cast<std::uint64_t>(frame.size) : 0;
    // Only whole sample frames are stored, as a partial one would shift the channels of everything
    // after it. In stereo, 4098 bytes become 4096.
    size -= size % bytesPerFrame_;
    // Only sound that arrives in an empty buffer sets the position. Later sound is appended
    // without a look at its time, so a gap between timestamps does not appear in the run.
    if (IsBufferEmpty()) {
        ClearBuffer();
        // Counted from zero both ways, so that a negative time rounds as a positive one does.
        const CTime zero(0, 1);
        std::int64_t count =
            frame.time < zero ? -(zero - frame.time).ToCount(1, sampleRate_) : frame.time.ToCount(1, sampleRate_);
        // Sound before the start of the file has no position: it is left out
        // rather than counted from a wrapped-around position.
        if (count < 0) {
            // Compared in frames, so that a time far before the start cannot wrap round.
            const std::uint64_t before = static_cast<std::uint64_t>(-count);
            // At 44100 Hz, stereo sound starting at -0.01 s has 441 sample frames before zero. Of
            // 1024 frames, the first 1764 bytes are skipped and 583 frames are stored from
            // position 0.
            if (before >= size / bytesPerFrame_)
                return;
            const std::uint64_t skip = before * bytesPerFrame_;
            data += skip;
            size -= skip;
            count = 0;
        }
        first_ = static_cast<std::uint64_t>(count);
    }
    buffer_.insert(buffer_.end(), data, data + size);
}

void CSoundGetter::ClearBuffer()
{
    buffer_.clear();
    head_ = 0;
}

bool CSoundGetter::Locate(std::uint64_t start, std::uint64_t count, std::uint64_t& offset, std::uint64_t& located) const
{
    if (IsBufferEmpty())
        return false;
    const std::uint64_t frames = GetBufferedFrames();
    // A start before the buffer is answered from the buffer's first sample frame; GetSound reports
    // the real position to the caller.
    offset = start > first_ ? start - first_ : 0;
    if (offset >= frames)
        return false;
    located = count;
    // Before the end a request waits until it can be met in full; after it, the rest is enough.
    // With 500 sample frames from position 1000, start 1200 and count 400 leave 300: false while
    // packets remain, 300 located at the end.
    if (end_ && frames - offset < count)
        located = frames - offset;
    return located <= frames - offset;
}

void CSoundGetter::Trim(std::uint64_t position)
{
    if (IsBufferEmpty() || position <= first_)
        return;
    const std::uint64_t drop = position - first_;
    // Nothing is left, so the next Push takes its position from its own time.
    if (drop >= GetBufferedFrames()) {
        ClearBuffer();
        return;
    }
    head_ += static_cast<std::size_t>(drop * bytesPerFrame_);
    first_ = position;
    // Compacted once the handed-out part outweighs what is left.
    if (head_ > buffer_.size() - head_) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }
}

bool CSoundGetter::GetSound(std::uint64_t start, std::uint64_t count, bool seek, std::uint8_t* buffer,
                            std::uint32_t* bytes, std::uint64_t* position)
{
    if (seek) {
        const CTime time(static_cast<std::int64_t>(start), 1, sampleRate_);
        demux_.GetDemux()->Seek(time, true);
        ClearBuffer();
        // The new chain starts at the requested time and clears end_, so reading works again after
        // the end was reached.
        BuildChain(time);
    }

    std::uint64_t offset = 0;
    std::uint64_t located = 0;
    bool found = Locate(start, count, offset, located);
    while (!found) {
        if (end_)
            return false;
        if (!demux_.ReadNextPacket(nullptr, nullptr)) {
            end_ = true;
            // The decoder may still deliver sound here. Locate then runs with end_ set and accepts
            // a shorter range.
            demux_.EndStreams();
        }
        found = Locate(start, count, offset, located);
        // Sound before the requested start is released while reading on, so a distant start does
        // not fill the memory. A start at or before first_ drops nothing.
        if (!found)
            Trim(start);
    }

    const std::uint64_t size = located * bytesPerFrame_;
    if (bytes)
        *bytes = static_cast<std::uint32_t>(size);
    std::memcpy(buffer, buffer_.data() + head_ + offset * bytesPerFrame_, static_cast<std::size_t>(size));
    const std::uint64_t first = first_ + offset;
    if (position)
        *position = first;
    // What was returned is dropped, so calls in sequence continue here. The same range can be had
    // again only with a seek.
    Trim(first + located);
    return true;
}

boost::shared_ptr<ISoundGetter> CreateSoundGetter(IStream& stream, const std::wstring& fileName,
                                                  std::uint32_t streamIndex)
{
    return boost::shared_ptr<ISoundGetter>(new CSoundGetter(stream, fileName, streamIndex));
}

} // namespace libmedia
