// The sync change record over a presentation of two slides: slide 0 with steps
// 0-2000 and 2000-5000, slide 1 5000-10000.

#include "EditorFixture.h"

#include <libtamberly/CommandsList.h>
#include <libtamberly/ICommand.h>
#include <libtamberly/SyncChangeRecord.h>

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/CVideoTrack.h>
#include <libpresentation/IAudioTracks.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/ISlideAnimationStep.h>
#include <libpresentation/ISlideAnimationSteps.h>
#include <libpresentation/ISlides.h>
#include <libpresentation/IVideoTracks.h>

#include <boost/make_shared.hpp>

namespace {

using namespace libtamberly;
using libpresentation::media::CAudioTrack;
using libpresentation::media::CVideoTrack;
using libpresentation::media::IAudioTrack;
using libpresentation::media::IVideoTrack;

// The record edits the open presentation at once, so the tests read the effect from the model's
// steps and tracks, and ask the record only what it has noted. Tracks are added first and then
// indexed by Reset, after which timing or track changes go through the record and Commit turns
// them into a history step.
class CSyncChangeRecordTest : public test::CEditorTest {
protected:
    void SetUp() override
    {
        CEditorTest::SetUp();
        application = ppt::CApplication::Create();
        CComPtr<ppt::CPresentation> presentation = application->Presentations().Add(folder.Path(L"talk.pptx"));
        AddTimedSlide(*presentation, 0, {2000, 3000});
        AddTimedSlide(*presentation, 0, {5000});
        ASSERT_TRUE(Editor().SetPresentation(presentation, true));
        // These raw pointers own nothing: the lists belong to the narration, so they are usable
        // only while this presentation stays open.
        audio = Editor().GetPresentation()->GetNarration()->GetAudioTracks().get();
        video = Editor().GetPresentation()->GetNarration()->GetVideoTracks().get();
    }

    IAudioTrack* AddAudio(std::uint32_t start)
    {
        // A track lasts 20 s on a timeline of 10 s, so tracks overlap freely here. Only the start
        // decides which slide and step a track belongs to.
        audio->Add(boost::make_shared<CAudioTrack>(L"Z:\\a.wav", start, 20000, 0, 0, 1, 8000));
        return audio->GetTrack(audio->GetCount() - 1);
    }
    IVideoTrack* AddVideo(std::uint32_t start, std::uint32_t trimStart = 0)
    {
        video->Add(boost::make_shared<CVideoTrack>(L"Z:\\v.mkv", start, 20000, trimStart, 0, 8, 8, 25.0));
        return video->GetTrack(video->GetCount() - 1);
    }
    libpresentation::ISlideAnimationStep& Step(unsigned int slide, unsigned int step)
    {
        return Editor().GetPresentation()->GetSlides()->GetSlide(slide).GetAnimationSteps().GetStep(step);
    }
    bool InAudioList(const IAudioTrack* track) const
    {
        // The search compares addresses, so an equal copy of the track would not count as being in
        // the list.
        for (unsigned int i = 0; i < audio->GetCount(); ++i) {
            if (audio->GetTrack(i) == track)
                return true;
        }
        return false;
    }
    CCommandsList& history() { return Editor().GetCommands(); }

    CSyncChangeRecord record;
    libpresentation::media::IAudioTracks* audio = nullptr;
    libpresentation::media::IVideoTracks* video = nullptr;
};

TEST_F(CSyncChangeRecordTest, AStepChangeMovesOnlyTheTracksOfLaterPositions)
{
    IAudioTrack* first = AddAudio(500); // (0, 0)
    IAudioTrack* second = AddAudio(2500); // (0, 1)
    IAudioTrack* later = AddAudio(6000); // (1, 0)
    IVideoTrack* laterVideo = AddVideo(7000); // (1, 0)
    // Reset has to follow the adds, because the record moves only tracks that its index holds.
    record.Reset();

    record.SetStepDuration(0, 1, 3000);
    EXPECT_FALSE(record.HasChanges()) << "an unchanged duration notes nothing";

    // The step grows by 500, so slide 1 starts at 5500 instead of 5000 and its tracks shift by the
    // same 500. The track at 2500 lies in the changed step itself and stays.
    record.SetStepDuration(0, 1, 3500);
    EXPECT_EQ(Step(0, 1).GetDuration(), 3500u);
    EXPECT_EQ(first->GetStartTime(), 500u);
    EXPECT_EQ(second->GetStartTime(), 2500u);
    EXPECT_EQ(later->GetStartTime(), 6500u);
    EXPECT_EQ(laterVideo->GetStartTime(), 7500u);
    EXPECT_EQ(record.FindChange(first), nullptr);
    ASSERT_NE(record.FindChange(later), nullptr);
    // startFirst keeps the start from before the first change, which is what lets a later edit be
    // recognised as a return to the original.
    EXPECT_EQ(record.FindChange(later)->startFirst, 6000u);

    // Back to where it was: no record stays, of the step or of the tracks.
    record.SetStepDuration(0, 1, 3000);
    EXPECT_FALSE(record.HasChanges());
    EXPECT_EQ(later->GetStartTime(), 6000u);
    // With nothing noted, Commit returns false and leaves the history without an empty step.
    EXPECT_FALSE(record.Commit(L"nothing"));
    EXPECT_EQ(history().GetUndoCount(), 0u);
}

TEST_F(CSyncChangeRecordTest, ACoveredTrackLeavesTheListAndComesBackAtItsEnd)
{
    IAudioTrack* covered = AddAudio(4000); // (0, 1)
    IAudioTrack* next = AddAudio(5000); // (1, 0), the last entry
    record.Reset();

    // Step 1 now runs from 2000 to 3500, so the track at 4000 would start behind the end of its
    // own step. It is hidden rather than moved.
    record.SetStepDuration(0, 1, 1500); // slide 1 now starts at 3500
    EXPECT_EQ(next->GetStartTime(), 3500u);
    EXPECT_FALSE(InAudioList(covered));
    EXPECT_TRUE(InAudioList(next)) << "the last entry is never hidden";
    EXPECT_EQ(record.FindChange(covered)->stateCurrent, CSyncChangeRecord::kHidden);

    record.SetStepDuration(0, 1, 3000);
    ASSERT_EQ(audio->GetCount(), 2u);
    // The track was at index 0 before it was hidden. Returning appends it, so code must not count
    // on list order surviving a run.
    EXPECT_EQ(audio->GetTrack(1), covered);
    // The changed list position does not count as a change; start and presence are back, so the
    // entry is dropped.
    EXPECT_EQ(record.FindChange(covered), nullptr);
}

TEST_F(CSyncChangeRecordTest, ACommitIsOneHistoryStepThatUndoesAndRedoes)
{
    IAudioTrack* later = AddAudio(6000);
    record.Reset();
    // Slide 1 starts 500 later, at 5500, which takes the track from 6000 to 6500.
    record.SetStepDuration(0, 0, 2500);
    auto recorded = boost::make_shared<CAudioTrack>(L"Z:\\r.wav", 1000, 1000, 0, 0, 1, 8000);
    record.AddAudioTrack(recorded);
    EXPECT_EQ(audio->GetCount(), 2u);

    ASSERT_TRUE(record.Commit(L"Sync slide 1"));
    // Commit hands the changes to the history and empties the record, while the model keeps the
    // values that the run gave it. Applying the changes twice would show here as a start of 7000
    // or a third track.
    EXPECT_FALSE(record.HasChanges());
    ASSERT_EQ(history().GetUndoCount(), 1u);
    EXPECT_EQ(history().GetUndoCommand(0)->GetDescription(), L"Sync slide 1");
    EXPECT_EQ(Step(0, 0).GetDuration(), 2500u);
    EXPECT_EQ(later->GetStartTime(), 6500u);
    EXPECT_EQ(audio->GetCount(), 2u);

    // One undo has to revert the step duration, the moved track and the added track together.
    history().Undo(1);
    EXPECT_EQ(Step(0, 0).GetDuration(), 2000u);
    EXPECT_EQ(later->GetStartTime(), 6000u);
    ASSERT_EQ(audio->GetCount(), 1u);
    EXPECT_EQ(audio->GetTrack(0), later);

    history().Redo(1);
    EXPECT_EQ(later->GetStartTime(), 6500u);
    EXPECT_EQ(audio->GetCount(), 2u);
}

TEST_F(CSyncChangeRecordTest, TrimsKeepTheMediaInPlaceAndCommitWhereTheRunLeftThem)
{
    IVideoTrack* trimmed = AddVideo(5000, 100);
    // Reset has not run since the track was added, so this call must do nothing.
    record.SetVideoTrimStart(trimmed, 300);
    EXPECT_EQ(trimmed->GetTrimStart(), 100u) << "a track the index does not hold is left alone";

    record.Reset();
    // Trimming 200 more from the front moves the start by the same 200, from 5000 to 5200, so the
    // remaining media still plays at the same moments.
    record.SetVideoTrimStart(trimmed, 300);
    EXPECT_EQ(trimmed->GetStartTime(), 5200u);
    EXPECT_EQ(trimmed->GetTrimStart(), 300u);

    // A shorter step moves the track back where it started: the start pair
    // shows no move, yet replaying the trim alone would put it at 5200.
    record.SetStepDuration(0, 1, 2800);
    EXPECT_EQ(trimmed->GetStartTime(), 5000u);
    // Trimming the end leaves the start alone, unlike trimming the front.
    record.SetVideoTrimEnd(trimmed, 400);
    ASSERT_TRUE(record.Commit(L"sync"));
    EXPECT_EQ(trimmed->GetStartTime(), 5000u);
    EXPECT_EQ(trimmed->GetTrimStart(), 300u);
    EXPECT_EQ(trimmed->GetTrimEnd(), 400u);

    // The undo has to restore both trims even though the start is 5000 before and after it.
    history().Undo(1);
    EXPECT_EQ(trimmed->GetStartTime(), 5000u);
    EXPECT_EQ(trimmed->GetTrimStart(), 100u);
    EXPECT_EQ(trimmed->GetTrimEnd(), 0u);
}

TEST_F(CSyncChangeRecordTest, ADeletedTrackIsDeletedByTheCommitAndRestoredByItsUndo)
{
    IAudioTrack* gone = AddAudio(1000);
    AddAudio(6000);
    record.Reset();
    // The track leaves the list right away, before any commit, and the commit must not bring it
    // back.
    record.DeleteAudioTrack(gone);
    EXPECT_FALSE(InAudioList(gone));
    ASSERT_TRUE(record.Commit(L"record"));
    EXPECT_FALSE(InAudioList(gone));
    history().Undo(1);
    // The comparison by address shows that the undo returns the same track object, not a copy.
    EXPECT_TRUE(InAudioList(gone));
}

} // namespace
