/*
 * Answers two questions about the audio row from the editor's global state: volume is locked
 * unless the volume mode setting is on, and the row is muted when playback volume is practically
 * zero.
 */
#include <libtamberly/AudioTrackVizualizer.h>

#include <libtamberly/Editor.h>
#include <libtamberly/EditorFunctions.h>
#include <libtamberly/IPlaybackController.h>

#include <cmath>

namespace libtamberly {

bool CAudioTrackVizualizer::IsVolumeLocked() const
{
    return !controller::GetSettings().GetTracksVolumeMode();
}

bool CAudioTrackVizualizer::IsRowMuted() const
{
    // The tolerance absorbs rounding: 0.0005 counts as muted, 0.01 does not.
    return std::fabs(controller::CEditor::Instance().GetPlaybackController().GetAudioVolume()) < 0.001;
}

} // namespace libtamberly
