/*
 * Creates both track lists together with the narration and hands them out as shared pointers. A
 * list therefore outlives the narration while a caller holds it, and a change made through one
 * pointer shows through the others.
 */
#include "CNarration.h"

#include "CAudioTracks.h"
#include "CVideoTracks.h"

#include <boost/make_shared.hpp>

namespace libpresentation {

CNarration::CNarration()
    : audio_tracks_(boost::make_shared<media::CAudioTracks>()), video_tracks_(boost::make_shared<media::CVideoTracks>())
{
}

CNarration::~CNarration() = default;

boost::shared_ptr<const media::IVideoTracks> CNarration::GetVideoTracks() const
{
    return video_tracks_;
}

boost::shared_ptr<media::IVideoTracks> CNarration::GetVideoTracks()
{
    return video_tracks_;
}

boost::shared_ptr<const media::IAudioTracks> CNarration::GetAudioTracks() const
{
    return audio_tracks_;
}

boost::shared_ptr<media::IAudioTracks> CNarration::GetAudioTracks()
{
    return audio_tracks_;
}

} // namespace libpresentation
