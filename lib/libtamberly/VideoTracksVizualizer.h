#pragma once

#include <libtamberly/TracksVizualizerImpl.h>

#include <memory>

namespace libtamberly {

class CThumbnailsPool;
class CTrackObjectsImpl;

/// The timeline's row of video tracks, with the thumbnails pool its view
/// ports and its recording painter share.
class CVideoTracksVizualizer : public CTracksVizualizerImpl {
public:
    CVideoTracksVizualizer(IScrollable& scrollable, CTracksBitmapsCollection& bitmaps, CTracksVizualizerUtils& utils,
                           CAmplitudeThreadsPool& amplitudes, CTimelineTooltipHolder* tooltip);
    ~CVideoTracksVizualizer() override;

    /// 105 while the audio row is shown, else 65.
    int GetTop() const override;
    CThumbnailsPool& GetThumbnails() const { return *thumbnails_; }

protected:
    std::vector<libpresentation::media::IMediaTrack*> GetRowTracks() const override;
    boost::shared_ptr<ITrackVizualizer> MakePainter(libpresentation::media::IMediaTrack& track) override;
    int GetRowBottom() const override { return 108; }
    void BeforeDraw(const RECT& rect) override;

private:
    std::unique_ptr<CThumbnailsPool> thumbnails_;
    std::unique_ptr<CTrackObjectsImpl> objects_;
};

} // namespace libtamberly
