/*
 * Supplies the audio row's position, tracks and painters to the row handling inherited from
 * CTracksVizualizerImpl.
 */
#pragma once

#include <libtamberly/TracksVizualizerImpl.h>

#include <memory>

namespace libtamberly {

class CTrackObjectsImpl;

/// The timeline's row of audio tracks.
class CAudioTracksVizualizer : public CTracksVizualizerImpl {
public:
    static constexpr int kTop = 65;

    CAudioTracksVizualizer(IScrollable& scrollable, CTracksBitmapsCollection& bitmaps, CTracksVizualizerUtils& utils,
                           CAmplitudeThreadsPool& amplitudes, CTimelineTooltipHolder* tooltip);
    // Defined out of line because CTrackObjectsImpl is only declared here, and the unique_ptr
    // needs the complete type to delete it.
    ~CAudioTracksVizualizer() override;

    int GetTop() const override { return kTop; }

protected:
    std::vector<libpresentation::media::IMediaTrack*> GetRowTracks() const override;
    boost::shared_ptr<ITrackVizualizer> MakePainter(libpresentation::media::IMediaTrack& track) override;
    int GetRowBottom() const override { return 38; }

private:
    std::unique_ptr<CTrackObjectsImpl> objects_;
};

} // namespace libtamberly
