// The edit commands on the track lists and slides of a presentation's model.

#include "EditorFixture.h"

#include <libtamberly/CmdChangeAnimationStepDuration.h>
#include <libtamberly/CmdChangeTrackTimings.h>
#include <libtamberly/CmdChangeTrackVolume.h>
#include <libtamberly/CmdDeleteTrackAudio.h>
#include <libtamberly/CmdImportTrackAudio.h>

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlideAnimationStep.h>
#include <libpresentation/ISlideAnimationSteps.h>
#include <libpresentation/ISlides.h>

#include <boost/make_shared.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

using namespace libtamberly;
using libpresentation::media::CAudioTrack;
using libpresentation::media::IAudioTrack;
using libpresentation::media::IAudioTracks;

class CEditCommandsTest : public test::CEditorTest {
protected:
    void SetUp() override
    {
        // The base must run first: it initializes COM and installs the controller factory, which
        // have to be in place before the presentation is taken over.
        CEditorTest::SetUp();
        TakeOverThreeSlides();
        // A borrowed pointer: the narration has to keep the collection alive for as long as a test
        // uses it.
        tracks = Editor().GetPresentation()->GetNarration()->GetAudioTracks().get();
    }

    boost::shared_ptr<IAudioTrack> Track(std::uint32_t start, const std::wstring& path = L"Z:\\a.wav")
    {
        return boost::make_shared<CAudioTrack>(path, start, 10000, 0, 0, 1, 8000);
    }

    std::vector<std::uint32_t> Starts() const
    {
        std::vector<std::uint32_t> starts;
        for (unsigned int i = 0; i < tracks->GetCount(); ++i)
            starts.push_back(tracks->GetTrack(i)->GetStartTime());
        return starts;
    }

    IAudioTracks* tracks = nullptr;
};

TEST_F(CEditCommandsTest, ValueCommandsMirrorDoAndUndo)
{
    tracks->Add(Track(1000));
    IAudioTrack& track = *tracks->GetTrack(0);
    // Trims other than 0 make sure that undo puts back the old values rather than clearing them.
    track.SetTrimStart(200);
    track.SetTrimEnd(300);
    CCmdChangeTrackTimings timings(&track, 5000, 400, 100, L"");
    CCmdChangeTrackVolume volume(&track, 0.5, L"");
    // The second pass is a redo: it fails if the first undo left a command unable to apply its
    // values again.
    for (int pass = 0; pass < 2; ++pass) {
        timings.Execute();
        volume.Execute();
        EXPECT_EQ(track.GetStartTime(), 5000u);
        EXPECT_EQ(track.GetTrimStart(), 400u);
        EXPECT_EQ(track.GetTrimEnd(), 100u);
        EXPECT_EQ(track.GetVolume(), 0.5);
        timings.Unexecute();
        volume.Unexecute();
        EXPECT_EQ(track.GetStartTime(), 1000u);
        EXPECT_EQ(track.GetTrimStart(), 200u);
        EXPECT_EQ(track.GetTrimEnd(), 300u);
        EXPECT_EQ(track.GetVolume(), 1.0);
    }

    // The first step of the second slide, which the fixture builds with 9000 ms. Undo must return
    // to that although the step turned the 0 into 1.
    libpresentation::ISlideAnimationStep& step =
        Editor().GetPresentation()->GetSlides()->GetSlide(1).GetAnimationSteps().GetStep(0);
    CCmdChangeAnimationStepDuration duration(&step, 0, L"");
    duration.Execute();
    EXPECT_EQ(step.GetDuration(), 1u) << "the step raises it to 1 ms";
    duration.Unexecute();
    EXPECT_EQ(step.GetDuration(), 9000u);
}

TEST_F(CEditCommandsTest, UndoingADeletePutsTheTrackAtTheEnd)
{
    for (std::uint32_t start : {1, 2, 3})
        tracks->Add(Track(start));
    IAudioTrack* middle = tracks->GetTrack(1);
    CCmdDeleteTrackAudio deletion(middle, tracks, L"");
    deletion.Execute();
    EXPECT_EQ(Starts(), (std::vector<std::uint32_t>{1, 3}));
    // The command holds the removed track, which keeps the raw pointer valid for the comparison
    // after the undo.
    EXPECT_EQ(deletion.GetTrackPtr().get(), middle);
    // The old index is not restored: the track is appended, so 1, 2, 3 comes back as 1, 3, 2.
    deletion.Unexecute();
    EXPECT_EQ(Starts(), (std::vector<std::uint32_t>{1, 3, 2}));
    EXPECT_EQ(tracks->GetTrack(2), middle);
}

TEST_F(CEditCommandsTest, ADeleteThatFindsNothingAndItsUndoChangeNothing)
{
    tracks->Add(Track(1));
    const auto stranger = Track(9);
    // This track is not in the list, so Execute takes nothing into the command and Unexecute has
    // nothing to add.
    CCmdDeleteTrackAudio deletion(stranger.get(), tracks, L"");
    deletion.Execute();
    deletion.Unexecute();
    EXPECT_EQ(Starts(), std::vector<std::uint32_t>{1});
    EXPECT_FALSE(deletion.GetTrackPtr());
}

TEST_F(CEditCommandsTest, AnImportFromADeletesHolderPutsBackTheSameObject)
{
    tracks->Add(Track(1));
    IAudioTrack* original = tracks->GetTrack(0);
    auto deletion = boost::make_shared<CCmdDeleteTrackAudio>(original, tracks, L"");
    // Runs before the import does, so that the deletion holds the track the import is to put back.
    deletion->Execute();
    CCmdImportTrackAudio restore(deletion, tracks, L"");
    restore.Execute();
    ASSERT_EQ(tracks->GetCount(), 1u);
    EXPECT_EQ(tracks->GetTrack(0), original);
    restore.Unexecute();
    EXPECT_EQ(tracks->GetCount(), 0u);
}

TEST_F(CEditCommandsTest, AnOwnedCopyGoesWithAnUndoneImportUnlessASaveNamedIt)
{
    // Writes the file under its Linux path and returns the Windows path of the same file, which
    // the track is given.
    auto copy = [&](const char* name) {
        std::ofstream(folder.LinuxPath() + "/" + name) << "sound";
        return folder.Path(std::wstring(name, name + std::strlen(name)));
    };
    auto exists = [&](const char* name) { return std::filesystem::exists(folder.LinuxPath() + "/" + name); };
    // An owned file goes when its import was undone or not executed at all. It stays while the
    // import is done, and also after an undo if a save came in between. A file that is not owned
    // stays after the undo.
    struct SCase {
        const char* file;
        bool owns;
        bool execute;
        bool saveWhileDone;
        bool undo;
        bool kept;
    } const cases[] = {
        {"undone.wav", true, true, false, true, false},  {"never.wav", true, false, false, false, false},
        {"done.wav", true, true, false, false, true},    {"saved.wav", true, true, true, true, true},
        {"foreign.wav", false, true, false, true, true},
    };
    for (const SCase& row : cases) {
        SCOPED_TRACE(row.file);
        const std::wstring path = copy(row.file);
        {
            // The inner block ends the command's life before the file is checked, so a removal by
            // its destructor counts too.
            CCmdImportTrackAudio import(Track(0, path), tracks, row.owns, L"");
            if (row.execute)
                import.Execute();
            if (row.saveWhileDone)
                import.OnNarrationSaved();
            if (row.undo)
                import.Unexecute();
        }
        EXPECT_EQ(exists(row.file), row.kept);
    }
    // done.wav was imported without an undo, so its track is still in the list.
    while (tracks->GetCount() > 0)
        tracks->Remove(0);
}

} // namespace
