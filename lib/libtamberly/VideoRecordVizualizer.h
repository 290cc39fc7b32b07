#pragma once

#include <libtamberly/TrackRecordVizualizer.h>

namespace libtamberly {

class CThumbnailsPool;
class CVideoTrackCache;

/// The growing thumbnails and waveform of a video recording in the video row.
class CVideoRecordVizualizer : public CTrackRecordVizualizer {
public:
    CVideoRecordVizualizer(const CTracksVizualizerUtils& utils, CTracksBitmapsCollection& bitmaps,
                           CAmplitudeThreadsPool& amplitudes, CThumbnailsPool& thumbnails);

    IMediaRecorder* GetRecordingTrack() const override;
    void OnStateChanged(unsigned int state) override;

protected:
    boost::shared_ptr<ITrackViewPort> MakeViewPort(IMediaRecorder& recorder) override;

private:
    CThumbnailsPool* thumbnails_;
    // The new file's caches, made when its recording's thumbnails start:
    // once per recording.
    boost::shared_ptr<CVideoTrackCache> cache_;
};

} // namespace libtamberly
