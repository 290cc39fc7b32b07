#pragma once

#include <libtamberly/TrackVizualizerImpl.h>

#include <libpresentation/IAudioTrack.h>

namespace libtamberly {

/// The painter of an audio track.
class CAudioTrackVizualizer : public CTrackVizualizerImpl<libpresentation::media::IAudioTrack> {
public:
    using CTrackVizualizerImpl::CTrackVizualizerImpl;

    /// Locked unless the tracks-volume mode is on.
    bool IsVolumeLocked() const override;
    int GetVolumeTop() const override { return 4; }
    int GetVolumeBottom() const override { return 32; }
    bool IsRowMuted() const override;
};

} // namespace libtamberly
