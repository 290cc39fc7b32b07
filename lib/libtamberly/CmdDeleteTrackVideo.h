/*
 * Removes a video track from the video list; until a delete has succeeded, GetTrackPtr gives null
 * and undo adds nothing.
 */
#pragma once

#include <libtamberly/CmdDeleteTrackImpl.h>

#include <libpresentation/IVideoTrack.h>
#include <libpresentation/IVideoTracks.h>

namespace libtamberly {

class CCmdDeleteTrackVideo
    : public CCmdDeleteTrackImpl<libpresentation::media::IVideoTrack, libpresentation::media::IVideoTracks> {
public:
    using CCmdDeleteTrackImpl::CCmdDeleteTrackImpl;
};

} // namespace libtamberly
