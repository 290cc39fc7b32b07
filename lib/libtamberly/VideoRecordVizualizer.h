#pragma once

#include <libtamberly/TrackRecordVizualizer.h>

namespace libtamberly {

class CThumbnailsPool;

/// The growing thumbnails and waveform of a video recording in the video row.
class CVideoRecordVizualizer : public CTrackRecordVizualizer {
public:
    CVideoRecordVizualizer(IScrollable& scrollable, const CTracksVizualizerUtils& utils,
                           CTracksBitmapsCollection& bitmaps, CAmplitudeThreadsPool& amplitudes,
                           CThumbnailsPool& thumbnails);

    IMediaRecorder* GetRecordingTrack() const override;

protected:
    boost::shared_ptr<ITrackViewPort> MakeViewPort(IMediaRecorder& recorder) override;

private:
    CThumbnailsPool* thumbnails_;
};

} // namespace libtamberly
