/*
 * Undoable volume change that keeps a single value and exchanges it with the track's.
 */
#include <libtamberly/CmdChangeTrackVolume.h>

#include <libpresentation/IMediaTrack.h>

namespace libtamberly {

CCmdChangeTrackVolume::CCmdChangeTrackVolume(libpresentation::media::IMediaTrack* track, double volume,
                                             const std::wstring& description)
    : CCommandImpl(description), volume_(volume), track_(track)
{
}

void CCmdChangeTrackVolume::Swap()
{
    // Going from 1.0 to 0.5 leaves 1.0 in volume_, so a second call restores it.
    const double current = track_->GetVolume();
    track_->SetVolume(volume_);
    volume_ = current;
}

} // namespace libtamberly
