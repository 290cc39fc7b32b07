/*
 * Works out from the current settings, track and playback volume whether a video row's volume is
 * locked and whether the row is muted.
 */
#include <libtamberly/VideoTrackVizualizer.h>

#include <libtamberly/Editor.h>
#include <libtamberly/EditorFunctions.h>
#include <libtamberly/IPlaybackController.h>

#include <cmath>

namespace libtamberly {

bool CVideoTrackVizualizer::IsVolumeLocked() const
{
    return !controller::GetSettings().GetTracksVolumeMode() || !GetTypedTrack().HasAudio();
}

bool CVideoTrackVizualizer::IsRowMuted() const
{
    // Volumes within 0.001 of zero count as muted, so rounding does not matter.
    return std::fabs(controller::CEditor::Instance().GetPlaybackController().GetVideoVolume()) < 0.001;
}

} // namespace libtamberly
