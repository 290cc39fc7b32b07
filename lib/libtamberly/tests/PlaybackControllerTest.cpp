/*
 * Tests how the playback controller turns requests, edits and track modes into calls on a multi
 * player. The editor fixture is given a factory that builds a real controller around a recording
 * double, and keeps a plain pointer to that controller for the tests. The double comes into being
 * when the controller first gets a video window; what was asked before then is either kept or
 * dropped. Each test clears the log with Take and compares the exact calls that follow.
 */
#include "EditorFixture.h"

#include <libtamberly/CommandImpl.h>
#include <libtamberly/ICommand.h>
#include <libtamberly/IMultiPlayer.h>
#include <libtamberly/IPresentationCursor.h>
#include <libtamberly/PlaybackController.h>

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/IAudioTracks.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>

#include <boost/make_shared.hpp>

namespace libtamberly::test {
namespace {

using Calls = std::vector<std::string>;

/// A multi player that records its calls.
class CMultiPlayerDouble : public player::IMultiPlayer {
public:
    explicit CMultiPlayerDouble(Calls& calls) : calls_(calls) {}
    void Stop() override { calls_.push_back("Stop"); }
    void Play() override { calls_.push_back("Play"); }
    void Pause() override { calls_.push_back("Pause"); }
    void Seek(std::uint32_t position) override { calls_.push_back("Seek " + std::to_string(position)); }
    // Fixed at 0 and not recorded, so any other position in a Seek must come from somewhere else,
    // such as the cursor.
    std::int64_t GetPosition() override { return 0; }
    void Close() override { calls_.push_back("Close"); }
    HRESULT WaitForState() override
    {
        calls_.push_back("WaitForState");
        return 0;
    }
    // Neither acts nor records, so a load leaves no trace in the expected calls.
    void Load(const libpresentation::media::IMediaTracks&, const libpresentation::media::IMediaTracks&) override {}
    void UpdateTracks(const libpresentation::media::IMediaTracks& audio,
                      const libpresentation::media::IMediaTracks& video) override
    {
        // Just the counts are recorded, audio first: "1 0" is one audio track and no video track.
        calls_.push_back("UpdateTracks " + std::to_string(audio.GetCount()) + " " + std::to_string(video.GetCount()));
    }
    void UpdateAudioTracks(const libpresentation::media::IMediaTracks& tracks) override
    {
        calls_.push_back("UpdateAudioTracks " + std::to_string(tracks.GetCount()));
    }
    void UpdateVideoTracks(const libpresentation::media::IMediaTracks& tracks) override
    {
        calls_.push_back("UpdateVideoTracks " + std::to_string(tracks.GetCount()));
    }
    void SetVideoRect(int x, int y, int width, int height) override
    {
        calls_.push_back("SetVideoRect " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) +
                         " " + std::to_string(height));
    }
    void SetOwner(HWND) override { calls_.push_back("SetOwner"); }
    void SetPlayLimit(std::uint32_t limit) override { calls_.push_back("SetPlayLimit " + std::to_string(limit)); }
    // Volumes are stored without being recorded, so they are checked through the getters.
    void SetAudioVolume(double volume) override { audioVolume_ = volume; }
    void SetVideoVolume(double volume) override { videoVolume_ = volume; }
    double GetAudioVolume() const override { return audioVolume_; }
    double GetVideoVolume() const override { return videoVolume_; }

private:
    Calls& calls_;
    double audioVolume_ = 1.0;
    double videoVolume_ = 1.0;
};

// An edit that changes nothing, so that player calls after it are due to the command itself being
// added, undone or redone.
class CNothingCommand : public CCommandImpl<ICommand> {
public:
    CNothingCommand() : CCommandImpl(L"nothing") {}

protected:
    void ExecuteImpl() override {}
    void UnexecuteImpl() override {}
};

class CPlaybackControllerTest : public CEditorTest {
protected:
    // Puts the test's own maker in place of the playback controller's. It runs when the editor is
    // built, so a test has to call Editor() or take over slides before it uses the controller
    // pointer.
    void AdjustFactory(controller::SModeControllerFactory& factory) override
    {
        factory.playback = [this] {
            auto made = std::make_unique<CPlaybackController>([this] {
                ++playersMade;
                return boost::make_shared<CMultiPlayerDouble>(player);
            });
            // The pointer is noted before ownership passes to the caller; the fixture does not own
            // the controller.
            controller = made.get();
            return made;
        };
    }

    /// The calls since the last look.
    Calls Take()
    {
        Calls taken;
        taken.swap(player);
        return taken;
    }

    // An arbitrary value, not a real window. The double ignores it.
    HWND window = reinterpret_cast<HWND>(7);
    Calls player;
    int playersMade = 0;
    CPlaybackController* controller = nullptr;
};

TEST_F(CPlaybackControllerTest, ARectangleKeptBeforeTheWindowReachesTheNewPlayer)
{
    Editor();
    // With no player to ask, the volume is 0.0; once the player exists, its own 1.0 comes through.
    EXPECT_EQ(controller->GetAudioVolume(), 0.0) << "no player yet";
    // A Play without a player is not remembered: the new player starts with Pause. The rectangle,
    // in contrast, is kept and passed on before the owner.
    controller->Play();
    controller->SetVideoRect(10, 20, 300, 200);
    controller->SetVideoWindow(window);
    EXPECT_EQ(Take(), (Calls{"Pause", "SetVideoRect 10 20 300 200", "SetOwner"}));
    // A second call with the window keeps the player and just sets the owner again.
    controller->SetVideoWindow(window);
    EXPECT_EQ(Take(), (Calls{"SetOwner"}));
    EXPECT_EQ(playersMade, 1);
    EXPECT_EQ(controller->GetAudioVolume(), 1.0);
}

TEST_F(CPlaybackControllerTest, AnEmptyRectangleIsNotPassedOn)
{
    Editor();
    controller->SetVideoRect(0, 0, 0, 0);
    controller->SetVideoWindow(window);
    EXPECT_EQ(Take(), (Calls{"Pause", "SetOwner"}));
}

TEST_F(CPlaybackControllerTest, MoveToResumesWhatWasLastAsked)
{
    Editor();
    controller->SetVideoWindow(window);
    controller->Pause();
    Take();
    // The player is stopped for the move, then put back into the state last asked for, and waited
    // on last. A plain Seek, at the end of the test, does none of this.
    controller->MoveTo(4000);
    EXPECT_EQ(Take(), (Calls{"Stop", "Seek 4000", "Pause", "WaitForState"}));
    controller->Play();
    controller->MoveTo(5000);
    EXPECT_EQ(Take(), (Calls{"Play", "Stop", "Seek 5000", "Play", "WaitForState"}));
    controller->Seek(6000);
    EXPECT_EQ(Take(), (Calls{"Seek 6000"}));
}

TEST_F(CPlaybackControllerTest, AnEditRepositionsTheStoppedPlayerOnly)
{
    TakeOverThreeSlides();
    controller->SetVideoWindow(window);
    // The position that the seek after the last edit must use.
    Editor().GetPresentationCursor().SetPosition(12000);
    // State 2 is playing and 0 is stopped, as the checks below use them. The calls that these
    // changes cause are thrown away before the edits start.
    Editor().GetState().Set(2);
    Take();
    Editor().GetCommands().Add(boost::make_shared<CNothingCommand>());
    Editor().GetCommands().Undo(1);
    EXPECT_TRUE(Take().empty()) << "playing: the player runs on";
    // The same command is now redone with playback stopped, and the player moves to the cursor's
    // 12000. It ends in Pause because Play was never asked for.
    Editor().GetState().Set(0);
    Editor().GetCommands().Redo(1);
    EXPECT_EQ(Take(), (Calls{"Stop", "Seek 12000", "Pause", "WaitForState"}));
}

TEST_F(CPlaybackControllerTest, TheTrackModeChoosesWhatReloadPasses)
{
    Editor();
    controller->SetVideoWindow(window);
    Take();
    controller->ReloadTracks();
    EXPECT_TRUE(Take().empty()) << "no presentation open";

    TakeOverThreeSlides();
    // One audio track and no video track, so the counts in the log tell the two lists apart.
    Editor().GetPresentation()->GetNarration()->GetAudioTracks()->Add(
        boost::make_shared<libpresentation::media::CAudioTrack>(L"a.wav", 0, 1000, 0, 0, 1, 8000));
    Take();
    // Mode 0 passes both lists, 1 the video list, 2 the audio list and 3 neither; 7 acts like 0.
    const struct {
        std::uint32_t mode;
        Calls calls;
    } rows[] = {
        {0, {"UpdateTracks 1 0"}}, {1, {"UpdateVideoTracks 0"}}, {2, {"UpdateAudioTracks 1"}}, {3, {}},
        {7, {"UpdateTracks 1 0"}},
    };
    std::uint32_t previous = 0;
    for (const auto& row : rows) {
        // SetTrackMode returns the mode it replaces, so the first row also checks that a new
        // controller starts in mode 0.
        EXPECT_EQ(controller->SetTrackMode(row.mode), previous);
        previous = row.mode;
        controller->ReloadTracks();
        EXPECT_EQ(Take(), row.calls) << "mode " << row.mode;
    }
}

} // namespace
} // namespace libtamberly::test
