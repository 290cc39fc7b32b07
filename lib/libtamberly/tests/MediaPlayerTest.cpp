/*
 * Opens generated audio and video files in the players and reads the resulting DirectShow graphs
 * directly: seek positions, filters, the video window and its pixels. The fixture supplies the COM
 * apartment, the media files and a manual clock that the tests advance, so playing time is exact
 * and needs no real waiting. Players count in milliseconds from the trimmed start, while the graph
 * counts in 100 ns units from the start of the file, and several tests compare the two. Errors are
 * checked through one helper that matches the exception's message.
 */
#include <libtamberly/AudioPlayer.h>
#include <libtamberly/MediaPlayerException.h>
#include <libtamberly/VideoPlayer.h>

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/CVideoTrack.h>

#include <MediaFixtures.h>

#include <com/combase.h>
#include <dshow/graph.h>
#include <win32/clock.h>
#include <win32/path.h>
#include <win32/surface.h>
#include <win32/window.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace libtamberly::test {
namespace {

using libpresentation::media::CAudioTrack;
using libpresentation::media::CVideoTrack;

/// The players with their graph in view.
class CAudioProbe : public player::CAudioPlayer {
public:
    using CAudioPlayer::GetGraph;
};

class CVideoProbe : public player::CVideoPlayer {
public:
    using CVideoPlayer::GetGraph;
};

// Passes if the action throws a CMediaPlayerException with this very message. An exception of
// another type is not caught here and leaves the test, which gtest then reports as a failure.
void ExpectPlayerError(const std::function<void()>& action, const wchar_t* message)
{
    try {
        action();
        ADD_FAILURE() << "no exception";
    } catch (const player::CMediaPlayerException& failure) {
        EXPECT_EQ(failure.message(), message);
    }
}

class CMediaPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // S_FALSE, for a thread whose COM is already initialised, passes SUCCEEDED too, and it
        // also has to be balanced by a CoUninitialize.
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        ASSERT_TRUE(SUCCEEDED(dshow::RegisterClasses()));
    }
    // Runs after the test body has returned, so players and interface pointers that are locals
    // there are released while COM is still up. A fixture member holding an interface would
    // outlive it.
    void TearDown() override { CoUninitialize(); }

    /// An 8 s mono WAV file.
    std::wstring Wav()
    {
        fixtures::SAudioSpec spec;
        spec.channels = 1;
        spec.sampleRate = 8000;
        spec.seconds = 8.0;
        const std::string path = folder.Path("eight.wav");
        fixtures::WriteWav(path, spec);
        return win32::FromLinuxPath(path);
    }

    /// Two seconds of 64 x 48 pictures, with or without sound.
    std::wstring Video(bool sound)
    {
        fixtures::SMatroskaSpec spec;
        spec.audio = sound;
        spec.sound.seconds = 2.0;
        // The two names differ so that one test can have both files in the folder at once.
        const std::string path = folder.Path(sound ? "talk.mkv" : "silent.mkv");
        fixtures::WriteMatroska(path, spec);
        return win32::FromLinuxPath(path);
    }

    // Hands the results back through references because an ASSERT needs a function returning void.
    // A failed ASSERT leaves just this helper: the caller goes on with the values it had before.
    static void Positions(IGraphBuilder* graph, LONGLONG& current, LONGLONG& stop)
    {
        CComPtr<IMediaSeeking> seeking;
        ASSERT_EQ(graph->QueryInterface(IID_IMediaSeeking, reinterpret_cast<void**>(&seeking)), S_OK);
        ASSERT_EQ(seeking->GetPositions(&current, &stop), S_OK);
    }

    // Looks the filter up by its name in the graph. The result stays null when there is no such
    // filter, which is how the video test recognises a graph without sound.
    static CComPtr<libmedia::IVolumeChangeDirectShow> VolumeFilter(IGraphBuilder* graph)
    {
        CComPtr<IBaseFilter> filter;
        CComPtr<libmedia::IVolumeChangeDirectShow> volume;
        if (graph->FindFilterByName(L"volume change", &filter) == S_OK)
            filter->QueryInterface(__uuidof(libmedia::IVolumeChangeDirectShow), reinterpret_cast<void**>(&volume));
        return volume;
    }

    // Walks through the whole graph, without stopping at a match, and compares class identifiers,
    // so it finds a renderer whatever name it was added under.
    static bool HasFilterOfClass(IGraphBuilder* graph, REFCLSID clsid)
    {
        CComPtr<IEnumFilters> filters;
        graph->EnumFilters(&filters);
        IBaseFilter* filter = nullptr;
        bool found = false;
        // Asking for one filter at a time allows the fetched count to be null. Next hands out a
        // reference with each filter, hence the Release at the end of the round.
        while (filters->Next(1, &filter, nullptr) == S_OK) {
            CLSID own{};
            filter->GetClassID(&own);
            found = found || IsEqualGUID(own, clsid);
            filter->Release();
        }
        return found;
    }

    // Has to stand before the scoped clock, which is built from it and is destroyed first.
    win32::ManualClock clock{1000000000};
    win32::ScopedClock scoped{clock};
    fixtures::CTempFolder folder;
};

TEST_F(CMediaPlayerTest, TheTrimmedPartPlaysAsAbsolutePositions)
{
    // 8 s of media, 2 s cut at the start and 3 s at the end: 2 s to 5 s plays.
    CAudioTrack track(Wav(), 0, 8000, 2000, 3000, 1, 8000);
    CAudioProbe player;
    player.Open(&track);
    LONGLONG current = 0, stop = 0;
    Positions(player.GetGraph(), current, stop);
    EXPECT_EQ(current, 2 * UNITS);
    EXPECT_EQ(stop, 5 * UNITS);
    // The player's zero is the trimmed start: the graph stands at 2 s and the player reports 0.
    EXPECT_EQ(player.GetPosition(), 0);
    // 2000 of trim plus 1000 asked for puts the graph at 3 s.
    player.Seek(1000);
    Positions(player.GetGraph(), current, stop);
    EXPECT_EQ(current, 3 * UNITS);
    EXPECT_EQ(stop, 5 * UNITS) << "a seek leaves the stop";

    player.Play();
    // The clock is moved only once the change to playing has finished. From 1000, another 500 ms
    // then gives 1500.
    EXPECT_EQ(player.WaitForState(), S_OK);
    clock.AdvanceMilliseconds(500);
    EXPECT_EQ(player.GetPosition(), 1500);
    // Without the stop this would reach 6500. The played part is 8000 - 2000 - 3000 = 3000 long.
    clock.AdvanceMilliseconds(5000);
    EXPECT_EQ(player.GetPosition(), 3000) << "held at the stop";

    track.SetTrimEnd(1000);
    // Brings the changed trim into the graph that is already open: 8000 - 1000 puts the stop at 7
    // s.
    player.Update();
    Positions(player.GetGraph(), current, stop);
    EXPECT_EQ(stop, 7 * UNITS) << "a trim moves the stop";
    player.Stop();
}

TEST_F(CMediaPlayerTest, ATrimBeyondTheFileIsClampedToItsEnd)
{
    // The track claims 12000 ms, but the file has 8000. Start (9000) and stop (12000) both lie
    // past the end, so both land on 8 s and the file still opens with nothing left to play.
    CAudioTrack track(Wav(), 0, 12000, 9000, 0, 1, 8000);
    CAudioProbe player;
    player.Open(&track);
    LONGLONG current = 0, stop = 0;
    Positions(player.GetGraph(), current, stop);
    EXPECT_EQ(current, 8 * UNITS);
    EXPECT_EQ(stop, 8 * UNITS);
}

TEST_F(CMediaPlayerTest, TheVolumeFilterGetsTheOwnersFactorTimesTheTracks)
{
    CAudioTrack track(Wav(), 0, 8000, 0, 0, 1, 8000);
    track.SetVolume(0.8);
    CAudioProbe player;
    player.Open(&track);
    // The filter gets 0.5 x 0.8 = 0.4, whereas GetVolume returns the owner's 0.5 alone. After the
    // track changes to 0.2, Update makes it 0.5 x 0.2 = 0.1.
    player.SetVolume(0.5);
    double applied = 0;
    VolumeFilter(player.GetGraph())->GetVolume(&applied);
    EXPECT_DOUBLE_EQ(applied, 0.4);
    EXPECT_EQ(player.GetVolume(), 0.5);
    track.SetVolume(0.2);
    player.Update();
    VolumeFilter(player.GetGraph())->GetVolume(&applied);
    EXPECT_DOUBLE_EQ(applied, 0.1);
    ExpectPlayerError([&] { player.SetVolume(-0.5); }, L"invalid volume");
    EXPECT_EQ(player.GetVolume(), 0.5);
}

TEST_F(CMediaPlayerTest, AClosedPlayerRefusesToPlay)
{
    CAudioProbe player;
    ExpectPlayerError([&] { player.Stop(); }, L"file not opened");
    ExpectPlayerError([&] { player.Play(); }, L"file not opened");
    ExpectPlayerError([&] { player.Seek(0); }, L"file not opened");
    ExpectPlayerError([&] { player.GetPosition(); }, L"file not opened");
    // Unlike the playing calls, the volume may be set with no file open, and values above 1 are
    // accepted.
    player.SetVolume(2.0);
    EXPECT_EQ(player.GetVolume(), 2.0) << "kept for the next track";
    CAudioTrack track(Wav(), 0, 8000, 0, 0, 1, 8000);
    player.Open(&track);
    player.Close();
    // Close gives up the graph, so the player refuses calls just as one that never opened a file.
    EXPECT_EQ(player.GetGraph(), nullptr);
    ExpectPlayerError([&] { player.Pause(); }, L"file not opened");
}

TEST_F(CMediaPlayerTest, AVideoPlaysInItsOwnersWindowWithItsSoundThroughTheVolumeFilter)
{
    HWND owner =
        CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 160, 120, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    CVideoTrack silent(Video(false), 0, 2000, 0, 0, 64, 48, 1.0);
    CVideoTrack talking(Video(true), 0, 2000, 0, 0, 64, 48, 1.0);
    talking.SetAudio(2, 48000);

    CVideoProbe player;
    // The owner is given before there is a graph; Open then has to put the new video window into
    // it, as checked below.
    player.SetOwner(owner);
    player.SetVideoRect(0, 0, 0, 0);
    player.Open(&silent);
    EXPECT_EQ(VolumeFilter(player.GetGraph()), nullptr);
    // With no volume filter in the graph the call must still go through without an exception.
    player.SetVolume(0.5);
    EXPECT_TRUE(HasFilterOfClass(player.GetGraph(), CLSID_VideoMixingRenderer9));
    CComPtr<IVideoWindow> window;
    ASSERT_EQ(player.GetGraph()->QueryInterface(IID_IVideoWindow, reinterpret_cast<void**>(&window)), S_OK);
    OAHWND shownIn = 0;
    LONG style = 0;
    window->get_Owner(&shownIn);
    window->get_WindowStyle(&style);
    EXPECT_EQ(shownIn, reinterpret_cast<OAHWND>(owner));
    EXPECT_EQ(style, static_cast<LONG>(WS_CHILD)) << "a child of any owner, whatever its handle's value";
    // Starting from -1 shows that a 0 was written by the call.
    LONG left = -1, top = -1, width = -1, height = -1;
    window->GetWindowPosition(&left, &top, &width, &height);
    EXPECT_EQ(width, 0) << "an empty rectangle does not move the video";
    player.SetVideoRect(40, 30, 80, 60);
    window->GetWindowPosition(&left, &top, &width, &height);
    EXPECT_EQ((std::vector<LONG>{left, top, width, height}), (std::vector<LONG>{40, 30, 80, 60}));

    player.Play();
    EXPECT_EQ(player.WaitForState(), S_OK);
    // 3000 ms is past the 2 s of media, so the end has been reached and the wait without a time
    // limit below can return.
    clock.AdvanceMilliseconds(3000);
    CComPtr<IMediaEvent> events;
    ASSERT_EQ(player.GetGraph()->QueryInterface(IID_IMediaEvent, reinterpret_cast<void**>(&events)), S_OK);
    LONG code = 0;
    ASSERT_EQ(events->WaitForCompletion(-1, &code), S_OK);
    const win32::SurfaceView surface = win32::GetWindowSurface(owner);
    // Row 60, column 80 at 4 bytes a pixel. The rectangle covers columns 40 to 119 and rows 30 to
    // 89, so this is its middle.
    const BYTE* inside = surface.pixels + 60 * surface.stride + 80 * 4;
    EXPECT_NE(inside[0] | inside[1] | inside[2], 0) << "a picture in the rectangle";
    EXPECT_TRUE(win32::SaveWindowSurfacePng(owner, "video_player.png"));
    player.Stop();

    // This interface belongs to the silent file's graph, so it is let go before the player opens
    // the next file.
    window = nullptr;
    player.Open(&talking);
    player.SetVolume(0.5);
    double applied = 0;
    ASSERT_NE(VolumeFilter(player.GetGraph()), nullptr);
    VolumeFilter(player.GetGraph())->GetVolume(&applied);
    EXPECT_DOUBLE_EQ(applied, 0.5);
    // The video window is a child of the owner, so the player closes before the owner is
    // destroyed.
    player.Close();
    DestroyWindow(owner);
}

TEST_F(CMediaPlayerTest, WithoutTheMixingRenderer9TheVideoGoesTo7AndWithoutBothToTheGraphsChoice)
{
    CVideoTrack silent(Video(false), 0, 2000, 0, 0, 64, 48, 1.0);
    const struct {
        bool nineFails;
        bool sevenFails;
        CLSID used;
    } rows[] = {
        {true, false, CLSID_VideoMixingRenderer},
        {true, true, CLSID_VideoRenderer},
    };
    for (const auto& row : rows) {
        // Must come before Open, where the renderer is created.
        dshow::testing::SetCreationFails(CLSID_VideoMixingRenderer9, row.nineFails);
        dshow::testing::SetCreationFails(CLSID_VideoMixingRenderer, row.sevenFails);
        // A new player for each row, gone before the next row changes the switches.
        CVideoProbe player;
        player.Open(&silent);
        EXPECT_TRUE(HasFilterOfClass(player.GetGraph(), row.used));
        EXPECT_FALSE(HasFilterOfClass(player.GetGraph(), CLSID_VideoMixingRenderer9));
    }
    // The switches are not tied to the fixture, so they are put back for tests that run later in
    // the same process.
    dshow::testing::SetCreationFails(CLSID_VideoMixingRenderer9, false);
    dshow::testing::SetCreationFails(CLSID_VideoMixingRenderer, false);
}

} // namespace
} // namespace libtamberly::test
