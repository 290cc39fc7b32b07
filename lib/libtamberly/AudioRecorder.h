#pragma once

#include <libtamberly/MediaRecorderImpl.h>
#include <libtamberly/TracksRecordUpdater.h>

#include <memory>

namespace libpresentation::media {
class IAudioTrack;
class IAudioTracks;
} // namespace libpresentation::media

namespace libtamberly {

/// Records a microphone into a WAV file that becomes an audio track.
class CAudioRecorder : public CMediaRecorderImpl {
public:
    /// Needs an open presentation; tells the context a recording grows.
    CAudioRecorder(const std::wstring& outputPath, const CTimer& stopwatch, std::uint32_t startTime,
                   IRecordContext& context);
    ~CAudioRecorder() override;

    void Complete(ITracksRecordComplete* sink) override;

private:
    std::unique_ptr<CTracksRecordUpdater<libpresentation::media::IAudioTracks, libpresentation::media::IAudioTrack>>
        updater_;
};

} // namespace libtamberly
