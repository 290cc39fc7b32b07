/*
 * Adds a video track to the video list; when built from a holder it owns no copy, so its
 * destructor deletes no file.
 */
#pragma once

#include <libtamberly/CmdImportTrackImpl.h>

#include <libpresentation/IVideoTrack.h>
#include <libpresentation/IVideoTracks.h>

namespace libtamberly {

class CCmdImportTrackVideo
    : public CCmdImportTrackImpl<libpresentation::media::IVideoTrack, libpresentation::media::IVideoTracks> {
public:
    using CCmdImportTrackImpl::CCmdImportTrackImpl;
};

} // namespace libtamberly
