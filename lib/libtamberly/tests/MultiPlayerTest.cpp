/*
 * Drives the multi player with doubles in place of real players and compares the exact calls they
 * receive. Tests fill the track lists, load them, then move the clock and pump messages together,
 * since the switching between tracks happens on ticks. There are two players of each kind, so that
 * one can open the next track while the other plays. The doubles share one log, and taking it
 * empties it, so each check sees just the calls since the one before.
 */
#include "PlayerDoubles.h"

#include <libtamberly/MultiPlayer.h>

#include <win32/clock.h>
#include <win32/message_loop.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace libtamberly::test {
namespace {

class CMultiPlayerTest : public ::testing::Test {
protected:
    // The makers number the doubles in the order they are made: a1, a2 and v1, v2. These names
    // stand for players, not tracks, so a1 may well open the second track. The makers must be
    // complete before the multi player is built from them.
    CMultiPlayerTest()
    {
        int videos = 0, audios = 0;
        // The counter is captured by value and lives on in the lambda, hence mutable; a copy of
        // the maker would count for itself.
        makers.video = [this, videos]() mutable {
            return boost::make_shared<CVideoPlayerDouble>("v" + std::to_string(++videos), log, failing);
        };
        makers.audio = [this, audios]() mutable {
            return boost::make_shared<CAudioPlayerDouble>("a" + std::to_string(++audios), log, failing);
        };
        player = std::make_unique<player::CMultiPlayer>(makers);
    }

    /// The calls made since the last look.
    PlayerLog Take()
    {
        PlayerLog taken;
        taken.swap(log);
        return taken;
    }

    static bool Has(const PlayerLog& calls, const std::string& call)
    {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    win32::ManualClock clock{1000000000};
    win32::ScopedClock scoped{clock};
    PlayerLog log;
    std::set<std::wstring> failing;
    player::SPlayerMakers makers;
    CTrackList audio;
    CTrackList video;
    // Declared last and therefore destroyed first, while the log and the clock its doubles may use
    // still exist.
    std::unique_ptr<player::CMultiPlayer> player;
};

TEST_F(CMultiPlayerTest, TheNextTrackIsPreloadedAndSwappedInWithoutASeek)
{
    audio.Add("first", 0, 4000);
    audio.Add("second", 6000, 3000);
    player->Load(audio, video);
    player->Play();
    win32::AdvanceAndPump(clock, 50);
    EXPECT_EQ(Take(), (PlayerLog{"a1 Open first", "a1 Play"})) << "50 ms in: no seek for a new track";
    win32::AdvanceAndPump(clock, 900);
    EXPECT_TRUE(Take().empty()) << "6000 is more than 5 s away until 1000";
    // At 1000 the second track is 6000 - 1000 = 5000 ms away, which is just near enough for the
    // idle player to open it.
    win32::AdvanceAndPump(clock, 50);
    EXPECT_EQ(Take(), (PlayerLog{"a2 Open second"}));
    // Now at 4500, past the first track's end at 4000 and before the second's start.
    win32::AdvanceAndPump(clock, 3500);
    EXPECT_EQ(Take(), (PlayerLog{"a1 Close"})) << "no audio under 4500";
    win32::AdvanceAndPump(clock, 1500);
    EXPECT_EQ(Take(), (PlayerLog{"a2 Play"})) << "exchanged at 6000, playing from its trim start";
    EXPECT_EQ(player->GetPosition(), 6000);
}

TEST_F(CMultiPlayerTest, ASeekWhilePausedOpensSeeksAndPausesTheTrackThere)
{
    audio.Add("first", 0, 4000);
    audio.Add("second", 6000, 3000);
    player->Load(audio, video);
    player->Pause();
    // A position in the timeline becomes one in the track: 7000 - 6000 = 1000. The pause comes
    // last so that the newly opened track takes on the multi player's state.
    player->Seek(7000);
    EXPECT_EQ(Take(), (PlayerLog{"a1 Open second", "a1 Seek 1000", "a1 Pause"}));
    player->Seek(7500);
    EXPECT_EQ(Take(), (PlayerLog{"a1 Seek 1500"})) << "the current track is only sought";
    win32::AdvanceAndPump(clock, 500);
    EXPECT_TRUE(Take().empty()) << "no ticks while paused";
    EXPECT_EQ(player->GetPosition(), 7500);
    player->Close();
    EXPECT_EQ(Take(), (PlayerLog{"a1 Close"}));
    EXPECT_EQ(player->GetPosition(), 0);
}

TEST_F(CMultiPlayerTest, APlayLimitStopsSwitchingAndALimitOfZeroOnlyPreloads)
{
    audio.Add("first", 0, 4000);
    audio.Add("second", 5000, 3000);
    player->Load(audio, video);
    // The limit itself is excluded: the position stops at 4999, one short of the second track's
    // start, so that track is opened but not played.
    player->SetPlayLimit(5000);
    player->Play();
    win32::AdvanceAndPump(clock, 7000);
    PlayerLog calls = Take();
    EXPECT_TRUE(Has(calls, "a2 Open second"));
    EXPECT_FALSE(Has(calls, "a2 Play")) << "held at 4999";

    player->Close();
    player->Load(audio, video);
    // Drops the calls made by closing and loading.
    Take();
    // Not even the first track, which covers 0, is opened. The second starts 5000 ms away and is
    // preloaded, again by a2, because the players never changed places above.
    player->SetPlayLimit(0);
    player->Play();
    win32::AdvanceAndPump(clock, 200);
    EXPECT_EQ(Take(), (PlayerLog{"a2 Open second"}));
}

TEST_F(CMultiPlayerTest, AMovedCurrentTrackIsSoughtOrLetGoAndATrimOnlyUpdates)
{
    libpresentation::media::IMediaTrack& track = audio.Add("first", 0, 4000);
    player->Load(audio, video);
    player->Pause();
    player->Seek(1000);
    Take();

    // The list holds this same track, and the player takes the change in at the update. The
    // position stays at 1000, so the track is now 1000 - 300 = 700 in.
    track.SetStartTime(300);
    player->UpdateAudioTracks(audio);
    EXPECT_EQ(Take(), (PlayerLog{"a1 Update", "a1 Seek 700"}));
    // 4000 - 1500 leaves 2500 ms, so the track runs from 300 to 2800 and still covers 1000.
    track.SetTrimEnd(1500);
    player->UpdateAudioTracks(audio);
    EXPECT_EQ(Take(), (PlayerLog{"a1 Update"})) << "the media did not move";
    // 1000 - 2000 would be negative, so the track is closed instead of sought.
    track.SetStartTime(2000);
    player->UpdateAudioTracks(audio);
    EXPECT_EQ(Take(), (PlayerLog{"a1 Update", "a1 Close"})) << "now after the position: never a negative seek";
    player->Seek(2500);
    EXPECT_EQ(Take(), (PlayerLog{"a1 Open first", "a1 Seek 500", "a1 Pause"}));

    audio.Remove(0);
    player->UpdateAudioTracks(audio);
    EXPECT_EQ(Take(), (PlayerLog{"a1 Close"}));
}

TEST_F(CMultiPlayerTest, OfTwoTracksWithOneStartTheLastPlays)
{
    audio.Add("earlier", 0, 4000);
    audio.Add("later", 0, 4000);
    player->Load(audio, video);
    player->Pause();
    // Both tracks cover 100; the one added last wins.
    player->Seek(100);
    EXPECT_EQ(Take(), (PlayerLog{"a1 Open later", "a1 Seek 100", "a1 Pause"}));
}

TEST_F(CMultiPlayerTest, ATrackThatFailsToOpenIsLeftOutUntilTheListsChange)
{
    failing.insert(L"broken");
    audio.Add("broken", 0, 4000);
    player->Load(audio, video);
    player->Play();
    // On a tick the failure to open is swallowed and the track is remembered as failed.
    win32::AdvanceAndPump(clock, 200);
    EXPECT_EQ(Take(), (PlayerLog{"a1 Open broken"})) << "opened once, not every tick";
    // The update clears that memory even though the list is the same, so the next seek tries to
    // open the track once more.
    player->UpdateAudioTracks(audio);
    EXPECT_THROW(player->Seek(1000), std::runtime_error) << "tried again after the change; a seek passes it on";
    // The failed retry counts as well: the ticks that follow add no second Open to the log.
    win32::AdvanceAndPump(clock, 100);
    EXPECT_EQ(Take(), (PlayerLog{"a1 Open broken"}));
}

TEST_F(CMultiPlayerTest, VolumesAndTheWindowReachBothPlayersOfTheirKind)
{
    // Both players of a kind are told, so the volume is already right when they change places.
    player->SetAudioVolume(0.5);
    player->SetVideoVolume(0.25);
    player->SetVideoRect(1, 2, 3, 4);
    EXPECT_EQ(Take(), (PlayerLog{"a1 SetVolume 0.500000", "a2 SetVolume 0.500000", "v1 SetVolume 0.250000",
                                 "v2 SetVolume 0.250000", "v1 SetVideoRect 1 2 3 4", "v2 SetVideoRect 1 2 3 4"}));
    EXPECT_THROW(player->SetAudioVolume(-1.0), std::runtime_error);
    EXPECT_EQ(player->GetAudioVolume(), 0.5) << "a refused volume is not kept";
    EXPECT_EQ(player->GetVideoVolume(), 0.25);
}

} // namespace
} // namespace libtamberly::test
