/*
 * Gives the audio track interfaces the list behaviour of CMediaTracksImpl, adding nothing.
 */
#pragma once

#include "CMediaTracksImpl.h"

#include <libpresentation/IAudioTracks.h>

namespace libpresentation::media {

class CAudioTracks : public CMediaTracksImpl<IAudioTracks, IAudioTrack> {};

} // namespace libpresentation::media
