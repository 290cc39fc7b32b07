/*
 * Adds an audio track to the audio list, either one passed in or one fetched from a holder at each
 * execution.
 */
#pragma once

#include <libtamberly/CmdImportTrackImpl.h>

#include <libpresentation/IAudioTrack.h>
#include <libpresentation/IAudioTracks.h>

namespace libtamberly {

class CCmdImportTrackAudio
    : public CCmdImportTrackImpl<libpresentation::media::IAudioTrack, libpresentation::media::IAudioTracks> {
public:
    using CCmdImportTrackImpl::CCmdImportTrackImpl;
};

} // namespace libtamberly
