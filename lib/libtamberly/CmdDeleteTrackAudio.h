/*
 * Removes an audio track from the audio list by pointer identity and keeps it available to
 * CCmdImportTrackAudio through GetTrackPtr.
 */
#pragma once

#include <libtamberly/CmdDeleteTrackImpl.h>

#include <libpresentation/IAudioTrack.h>
#include <libpresentation/IAudioTracks.h>

namespace libtamberly {

class CCmdDeleteTrackAudio
    : public CCmdDeleteTrackImpl<libpresentation::media::IAudioTrack, libpresentation::media::IAudioTracks> {
public:
    using CCmdDeleteTrackImpl::CCmdDeleteTrackImpl;
};

} // namespace libtamberly
