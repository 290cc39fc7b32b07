#pragma once

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <string>

namespace libtamberly {

class CMediaTrackCache;
class ITracksRecordComplete;

namespace math {
class CRecordAmplitudeCalculator;
}

/// One running recording, which becomes one new track when it completes.
class IMediaRecorder {
public:
    virtual ~IMediaRecorder() = default;
    /// The file the recording writes.
    virtual std::wstring GetOutputPath() const = 0;
    /// Where the new track starts on the presentation timeline, in ms.
    virtual std::uint32_t GetStartTime() const = 0;
    /// How long it has recorded, in ms, pauses left out.
    virtual std::uint32_t GetElapsedMs() const = 0;
    /// The captured formats: 0 until the capture reports them.
    virtual int GetAudioChannels() const = 0;
    virtual int GetAudioSampleRate() const = 0;
    virtual int GetVideoWidth() const = 0;
    virtual int GetVideoHeight() const = 0;
    virtual double GetVideoFrameRate() const = 0;
    /// The recording's waveform while it grows, fed with the captured sound:
    /// made with the captured format and `cache` (the new file's) on the first
    /// call; later calls return the same one and ignore their cache.
    virtual boost::shared_ptr<math::CRecordAmplitudeCalculator>
    GetAmplitudeCalculator(const boost::shared_ptr<CMediaTrackCache>& cache) = 0;
    /// Measures the written file and makes the track: it goes to `sink` when
    /// there is one, else into the narration as one undoable change. A
    /// recording shorter than the least track width makes no track.
    virtual void Complete(ITracksRecordComplete* sink) = 0;
};

/// The duration of a media file in whole milliseconds; the media engine's failures propagate.
std::uint32_t GetMediaDurationMs(const std::wstring& path);

} // namespace libtamberly
