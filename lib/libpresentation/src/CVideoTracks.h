/*
 * Binds the generic track collection to video tracks and adds nothing else.
 */
#pragma once

#include "CMediaTracksImpl.h"

#include <libpresentation/IVideoTracks.h>

namespace libpresentation::media {

class CVideoTracks : public CMediaTracksImpl<IVideoTracks, IVideoTrack> {};

} // namespace libpresentation::media
