#pragma once

#include <libtamberly/TrackVizualizerImpl.h>

#include <libpresentation/IVideoTrack.h>

namespace libtamberly {

/// The painter of a video track.
class CVideoTrackVizualizer : public CTrackVizualizerImpl<libpresentation::media::IVideoTrack> {
public:
    using CTrackVizualizerImpl::CTrackVizualizerImpl;

    /// Locked unless the tracks-volume mode is on and the video has sound.
    bool IsVolumeLocked() const override;
    int GetVolumeTop() const override { return 70; }
    int GetVolumeBottom() const override { return 102; }
    bool IsRowMuted() const override;
};

} // namespace libtamberly
