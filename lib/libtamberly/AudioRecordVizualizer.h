#pragma once

#include <libtamberly/TrackRecordVizualizer.h>

namespace libtamberly {

/// The growing waveform of an audio recording in the audio row.
class CAudioRecordVizualizer : public CTrackRecordVizualizer {
public:
    using CTrackRecordVizualizer::CTrackRecordVizualizer;

    IMediaRecorder* GetRecordingTrack() const override;

protected:
    boost::shared_ptr<ITrackViewPort> MakeViewPort(IMediaRecorder& recorder) override;
};

} // namespace libtamberly
