/*
 * Passes playback requests to a player that is made when the video window is first set. Before
 * that, the video rectangle and the playing flag are remembered, while seeks, volumes and the play
 * limit are dropped. It also listens to the editor's command history and, in one editor state,
 * brings the player back to the cursor after a command. ReloadTracks hands the player the
 * presentation's current tracks, limited by the track mode.
 */
#include <libtamberly/PlaybackController.h>

#include <libtamberly/Editor.h>
#include <libtamberly/IMultiPlayer.h>
#include <libtamberly/IPresentationCursor.h>

#include <libpresentation/IAudioTracks.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/IVideoTracks.h>

namespace libtamberly {

CPlaybackController::CPlaybackController(PlayerMaker makePlayer) : makePlayer_(std::move(makePlayer))
{
    commandsCookie_ = controller::CEditor::Instance().GetCommands().AddListener(
        [this](const boost::shared_ptr<ICommand>& command) { OnCommand(command); });
}

CPlaybackController::~CPlaybackController()
{
    // The history is the editor's and outlives this controller.
    controller::CEditor::Instance().GetCommands().RemoveListener(commandsCookie_);
}

void CPlaybackController::SetVideoWindow(HWND window)
{
    // Later calls keep the player and only change its owner window.
    if (!player_) {
        player_ = makePlayer_();
        player_->Pause();
        // Four zeros mean that no rectangle was stored. The edges are turned back into a size:
        // left 10 and right 310 give width 300.
        if (left_ != 0 || top_ != 0 || right_ != 0 || bottom_ != 0)
            player_->SetVideoRect(left_, top_, right_ - left_, bottom_ - top_);
    }
    player_->SetOwner(window);
}

void CPlaybackController::SetVideoRect(int left, int top, int width, int height)
{
    if (player_) {
        player_->SetVideoRect(left, top, width, height);
        return;
    }
    // Stored only while there is no player; afterwards the rectangle goes straight to it.
    left_ = left;
    top_ = top;
    right_ = left + width;
    bottom_ = top + height;
}

void CPlaybackController::Play()
{
    if (player_)
        player_->Play();
    playing_ = true;
}

void CPlaybackController::Pause()
{
    if (player_)
        player_->Pause();
    playing_ = false;
}

void CPlaybackController::MoveTo(std::uint32_t position)
{
    if (!player_)
        return;
    // Stop overrides the player's state, so playing_ decides whether it plays or pauses after the
    // seek. The call returns only after waiting for the player to settle.
    player_->Stop();
    player_->Seek(position);
    if (playing_)
        player_->Play();
    else
        player_->Pause();
    player_->WaitForState();
}

void CPlaybackController::Seek(std::uint32_t position)
{
    // Unlike MoveTo, this neither changes the playing state nor waits.
    if (player_)
        player_->Seek(position);
}

void CPlaybackController::SetAudioVolume(double volume)
{
    if (player_)
        player_->SetAudioVolume(volume);
}

void CPlaybackController::SetVideoVolume(double volume)
{
    if (player_)
        player_->SetVideoVolume(volume);
}

double CPlaybackController::GetAudioVolume() const
{
    // Without a player the volume reads as 0.0.
    return player_ ? player_->GetAudioVolume() : 0.0;
}

double CPlaybackController::GetVideoVolume() const
{
    return player_ ? player_->GetVideoVolume() : 0.0;
}

void CPlaybackController::ReloadTracks()
{
    if (!player_)
        return;
    // The shared pointer keeps the presentation alive while the narration reference below is in
    // use.
    const boost::shared_ptr<libpresentation::IPresentation> presentation =
        controller::CEditor::Instance().GetPresentation();
    if (!presentation)
        return;
    libpresentation::INarration& narration = *presentation->GetNarration();
    const boost::shared_ptr<libpresentation::media::IAudioTracks> audio = narration.GetAudioTracks();
    const boost::shared_ptr<libpresentation::media::IVideoTracks> video = narration.GetVideoTracks();
    switch (trackMode_) {
    case kTracksVideoOnly:
        player_->UpdateVideoTracks(*video);
        break;
    case kTracksAudioOnly:
        player_->UpdateAudioTracks(*audio);
        break;
    case kTracksNone:
        break;
    // A mode other than the three above updates both kinds.
    default:
        player_->UpdateTracks(*audio, *video);
        break;
    }
}

void CPlaybackController::Close()
{
    if (player_)
        player_->Close();
}

void CPlaybackController::SetPlayLimit(std::uint32_t limit)
{
    if (player_)
        player_->SetPlayLimit(limit);
}

std::uint32_t CPlaybackController::SetTrackMode(std::uint32_t mode)
{
    // The previous mode is returned so that a caller can put it back. The new one takes effect at
    // the next ReloadTracks.
    const std::uint32_t previous = trackMode_;
    trackMode_ = mode;
    return previous;
}

void CPlaybackController::OnCommand(const boost::shared_ptr<ICommand>&)
{
    controller::CEditor& editor = controller::CEditor::Instance();
    // In other states the player stays where it is, whatever the command changed.
    if (editor.GetState().Is(0))
        MoveTo(editor.GetPresentationCursor().GetPosition());
}

} // namespace libtamberly
