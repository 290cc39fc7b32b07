#pragma once

#include <libtamberly/MediaRecorderImpl.h>
#include <libtamberly/TracksRecordUpdater.h>

#include <memory>

namespace libpresentation::media {
class IVideoTrack;
class IVideoTracks;
} // namespace libpresentation::media

namespace libtamberly {

/// Records a camera (with the microphone's sound) into a Matroska file that
/// becomes a video track.
class CVideoRecorder : public CMediaRecorderImpl {
public:
    /// Needs an open presentation; tells the context a recording grows.
    CVideoRecorder(const std::wstring& outputPath, const CTimer& stopwatch, std::uint32_t startTime,
                   IRecordContext& context);
    ~CVideoRecorder() override;

    void Complete(ITracksRecordComplete* sink) override;

private:
    std::unique_ptr<CTracksRecordUpdater<libpresentation::media::IVideoTracks, libpresentation::media::IVideoTrack>>
        updater_;
};

} // namespace libtamberly
