/*
 * Reduces a track's decoded audio to one peak byte per millisecond. Load tries the cache first;
 * failing that, Calculate reads the stream a second at a time, AppendWindowPeaks turns each block
 * into bytes and AddPeaks takes them over. The loop ends at the track's length or at the end of
 * the stream. Cancelling and failed reads leave by exception, so only a finished calculation
 * reaches the cache.
 */
#include <libtamberly/DefaultAmplitudeCalculator.h>

#include <libpresentation/IAudioDataReader.h>
#include <libpresentation/IAudioStream.h>
#include <libpresentation/IMediaTrack.h>

#include <mfc/sync_objects.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace libtamberly::math {

namespace {

void ThrowWhenCanceled(CEvent& cancel)
{
    // A zero timeout polls the event without waiting.
    if (cancel.Lock(0))
        throw std::logic_error("load was canceled");
}

// The largest magnitude in [begin, end), as a plain loop the compiler can vectorise.
unsigned int WindowPeak(const std::int16_t* begin, const std::int16_t* end)
{
    int peak = 0;
    for (const std::int16_t* p = begin; p != end; ++p) {
        // Widened to int before negating: the magnitude of -32768 is 32768, which 16 bits can't
        // hold.
        const int value = *p;
        const int magnitude = value < 0 ? -value : value;
        peak = magnitude > peak ? magnitude : peak;
    }
    return static_cast<unsigned int>(peak);
}

} // namespace

void AppendWindowPeaks(const std::int16_t* samples, std::size_t total, double valuesPerMs,
                       std::vector<unsigned char>& peaks)
{
    std::size_t begin = 0;
    for (std::uint64_t k = 1;; ++k) {
        // Each bound is computed from k, so rounding doesn't add up from window to window. At
        // 44100 Hz mono, valuesPerMs is 44.1 and the windows end at 45, 89 and 133. The last one
        // may be shorter.
        const double bound = std::ceil(static_cast<double>(k) * valuesPerMs);
        const std::size_t end = std::min(total, static_cast<std::size_t>(bound));
        // The shift maps 0..32768 to 0..256; only 32768 gives 256, which the next line brings down
        // to 255.
        const unsigned int peak = end > begin ? WindowPeak(samples + begin, samples + end) >> 7 : 0;
        peaks.push_back(static_cast<unsigned char>(std::min(peak, 255u)));
        if (end >= total)
            break;
        begin = end;
    }
}

CDefaultAmplitudeCalculator::CDefaultAmplitudeCalculator(
    const libpresentation::media::IMediaTrack& track,
    const boost::shared_ptr<const libpresentation::media::IAudioStream>& stream,
    const boost::shared_ptr<CMediaTrackCache>& cache)
    : CAmplitudeCalculatorImpl(track.GetPath(), track.GetMediaDuration(),
                               stream ? static_cast<unsigned int>(stream->GetSampleRate()) : 0,
                               stream ? static_cast<unsigned int>(stream->GetChannels()) : 0),
      cache_(cache), stream_(stream)
{
}

void CDefaultAmplitudeCalculator::Load(unsigned int, CEvent& cancel)
{
    if (LoadFromCache(cache_))
        return;
    if (Calculate(cancel))
        SaveToCache(cache_);
}

bool CDefaultAmplitudeCalculator::Calculate(CEvent& cancel)
{
    // Returning false here keeps Load from saving a result that was never calculated.
    if (!stream_)
        return false;
    ThrowWhenCanceled(cancel);
    const boost::shared_ptr<libpresentation::media::IAudioDataReader> reader = stream_->CreateDataReader();
    const auto channels = static_cast<unsigned int>(stream_->GetChannels());
    const auto rate = static_cast<unsigned int>(stream_->GetSampleRate());
    // A stream that is at its end before the first read counts as a failure, not as silence.
    if (reader->IsEnd() || channels == 0 || rate == 0)
        throw std::runtime_error("can't read data");

    // One second of interleaved 16-bit samples, reused for the whole file.
    std::vector<std::int16_t> buffer(static_cast<std::size_t>(channels) * rate);
    const double valuesPerMs = static_cast<double>(rate) * channels / 1000.0;
    std::vector<unsigned char> pending;
    pending.reserve(2048);
    unsigned int position = 0;
    for (;;) {
        ThrowWhenCanceled(cancel);
        // The request is in frames, the buffer size in bytes: 48000 Hz stereo asks for 48000
        // frames into 192000 bytes.
        const unsigned int frames =
            reader->ReadSamples(rate, buffer.data(), static_cast<unsigned int>(buffer.size() * sizeof(std::int16_t)));
        // A short block is acceptable only as the last one.
        if (frames < rate && !reader->IsEnd())
            throw std::runtime_error("can't read data");
        const std::size_t total = static_cast<std::size_t>(frames) * channels;
        if (total != 0)
            AppendWindowPeaks(buffer.data(), total, valuesPerMs, pending);
        position += AddPeaks(pending, position, false);
        // Sound past the probed length has no place in the pyramid.
        if (position >= GetLength()) {
            pending.clear();
            return true;
        }
        if (reader->IsEnd()) {
            AddPeaks(pending, position, true);
            return true;
        }
    }
}

} // namespace libtamberly::math
