// Bringing the stored slide list onto the current one, and the stored tracks
// with it.

#include "DiffSlideLists.h"
#include "TransformTracks.h"

#include <libpresentation/Exception.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace libpresentation;

// Turns each callback into one line of text, the edit's name followed by its indexes, so a test
// can compare a whole run of edits, order included, with a list of strings. OnSlideInserted(0, 0)
// is kept as "inserted 0 0".
class CRecordingListener : public CPresentationTransformation::ITransformationListener {
public:
    void OnSlideDeleted(std::uint32_t index) override { Record(L"deleted", {index}); }
    void OnSlideInserted(std::uint32_t index, std::uint32_t current) override { Record(L"inserted", {index, current}); }
    void OnSlideMoved(std::uint32_t index, std::uint32_t from, std::uint32_t current) override
    {
        Record(L"moved", {index, from, current});
    }
    void OnSlideCopied(std::uint32_t index, std::uint32_t source, std::uint32_t current) override
    {
        Record(L"copied", {index, source, current});
    }
    void OnSlideReidentified(std::uint32_t index, std::uint32_t from, std::uint32_t current) override
    {
        Record(L"reidentified", {index, from, current});
    }

    std::vector<std::wstring> events;

private:
    void Record(const std::wstring& name, std::initializer_list<std::uint32_t> indexes)
    {
        // The indexes are appended in the order of the callback's parameters, each after one
        // blank. The expected strings in the tests rely on exactly this spacing.
        std::wstring event = name;
        for (std::uint32_t index : indexes)
            event += L" " + std::to_wstring(index);
        events.push_back(event);
    }
};

// The second text is the application slide id, which must be filled and unique within a list. The
// first may be empty, as for a new slide, or shared, as between a slide and its copy.
const SlideDescriptor A{L"a", L"256"};
const SlideDescriptor B{L"b", L"257"};
const SlideDescriptor C{L"c", L"258"};

struct DiffCase {
    const char* name;
    SlideList stored;
    SlideList current;
    std::vector<std::wstring> events;
};

// Edits are applied one after the other, so an index counts in the list as the earlier edits left
// it. Going from a, b, c to a alone gives "deleted 1" twice: once b is gone, c has moved up to
// position 1. The cases also separate a copy from a new slide id. If the stored slide id still
// occurs in the current list, a further slide with the same first text is a copy; if it is gone,
// that slide is the stored one under a new id.
TEST(DiffSlideListsTest, EmitsTheEditsThatTurnTheStoredListIntoTheCurrentOne)
{
    // In "copied 0 1 0" the source is counted before the copy goes in: b is still at 1, although
    // it ends at 2. A slide that gets a new id and another place needs one event, "reidentified 0
    // 2 0", with no separate move.
    const std::vector<DiffCase> cases = {
        {"unchanged", {A, B, C}, {A, B, C}, {}},
        {"nothing stored", {}, {{L"", L"256"}, {L"", L"257"}}, {L"inserted 0 0", L"inserted 1 1"}},
        {"new slide in front", {A, B}, {{L"", L"300"}, A, B}, {L"inserted 0 0"}},
        {"slide deleted", {A, B, C}, {A, C}, {L"deleted 1"}},
        {"first slide deleted", {A, B, C}, {B, C}, {L"deleted 0"}},
        {"last slides deleted", {A, B, C}, {A}, {L"deleted 1", L"deleted 1"}},
        {"first two swapped", {A, B, C}, {B, A, C}, {L"moved 0 1 1"}},
        {"last moved to the front", {A, B, C}, {C, A, B}, {L"moved 0 2 1"}},
        {"slide copied", {A, B}, {A, {L"a", L"300"}, B}, {L"copied 1 0 1"}},
        {"slide copied to the end", {A, B}, {A, B, {L"a", L"300"}}, {L"copied 2 0 2"}},
        {"copy in front of its slide", {A, B}, {{L"b", L"300"}, A, B}, {L"copied 0 1 0"}},
        {"new slide id in place", {A, B}, {A, {L"b", L"300"}}, {L"reidentified 1 1 1"}},
        {"new slide id elsewhere", {A, B, C}, {{L"c", L"300"}, A, B}, {L"reidentified 0 2 0"}},
    };
    for (const DiffCase& c : cases) {
        CRecordingListener listener;
        DiffSlideLists(listener, c.stored, c.current);
        // The whole vector is compared, so a surplus edit or a different order fails as well. The
        // case name tells which row it was.
        EXPECT_EQ(listener.events, c.events) << c.name;
    }
}

// The ids are checked in both lists. The first two rows have a repeated and an empty id in the
// stored list, the last two the same in the current one.
TEST(DiffSlideListsTest, RefusesEmptyOrRepeatedApplicationSlideIds)
{
    const std::vector<std::pair<SlideList, SlideList>> cases = {
        {{A, {L"b", L"256"}}, {A}},
        {{A, {L"b", L""}}, {A}},
        {{A}, {A, {L"", L"256"}}},
        {{A}, {{L"", L""}}},
    };
    for (const auto& [stored, current] : cases) {
        CRecordingListener listener;
        try {
            DiffSlideLists(listener, stored, current);
            // Reached when nothing was thrown. ADD_FAILURE doesn't leave the loop, so the
            // remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const CException& e) {
            EXPECT_STREQ(e.what(), "not unique ppt ids");
        }
        // The refusal has to come before the first callback; otherwise a listener that changes
        // tracks would be left with half of the edits applied.
        EXPECT_TRUE(listener.events.empty());
    }
}

/// (slide, step, offset) of every track of the list, in list order.
using Placement = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>;

// Copies the values out of the shared track objects, so that tests can compare positions without
// holding the tracks. List order is kept and is part of the comparison.
std::vector<Placement> Placements(const CTransformTrackList& list)
{
    std::vector<Placement> placements;
    for (const TransformTrackPtr& track : list.GetTracks())
        placements.emplace_back(track->slideIndex_, track->stepIndex_, track->offset_);
    return placements;
}

// Tests create tracks with slide indexes of the stored list, call Reconcile, and then read the
// indexes of the current list from the same track objects.
class CTransformTracksTest : public ::testing::Test {
protected:
    /// Runs the reconciliation of the two lists over the controller.
    void Reconcile(const SlideList& stored, const SlideList& current)
    {
        // DiffSlideLists finds the edits and this listener carries them out on the controller. The
        // listener is needed just for the call, as the result stays in the controller.
        CTransformationListener listener(controller);
        DiffSlideLists(listener, stored, current);
    }

    std::vector<Placement> Audio() const { return Placements(controller.GetTrackList(CTransformController::kAudio)); }

    CTransformController controller{2};
};

// With one slide inserted at 0, slide indexes 0 and 1 become 1 and 2, while steps and offsets
// stay. A track with kNoIndex as its slide belongs to no slide and must not be shifted. The video
// track shows that the edit reaches the other track list too.
TEST_F(CTransformTracksTest, TracksFollowTheirSlidesWhenASlideIsInsertedInFront)
{
    controller.CreateTrack(0, kNoIndex, 100, 1000, CTransformController::kAudio);
    controller.CreateTrack(1, 1, 300, 1000, CTransformController::kAudio);
    controller.CreateTrack(kNoIndex, kNoIndex, 50, 1000, CTransformController::kAudio);
    controller.CreateTrack(1, 0, 0, 1000, CTransformController::kVideo);
    Reconcile({A, B}, {{L"", L"300"}, A, B});
    EXPECT_EQ(Audio(), (std::vector<Placement>{{1, kNoIndex, 100}, {2, 1, 300}, {kNoIndex, kNoIndex, 50}}));
    EXPECT_EQ(Placements(controller.GetTrackList(CTransformController::kVideo)), (std::vector<Placement>{{2, 0, 0}}));
}

// Tracks of the deleted slide lose slide and step and are placed one behind the other after what
// already lies beyond the end. That reaches 500 + 1000 = 1500, so the first gets offset 1500 and
// ends at 3500, and the second starts there and ends at 6500. Their old offsets 100 and 300 are
// dropped. Places in the list don't change, and the track on slide 2 follows its slide to 1.
TEST_F(CTransformTracksTest, TracksOfADeletedSlideStackAfterTheEndInStoredOrder)
{
    controller.CreateTrack(1, 0, 100, 2000, CTransformController::kAudio);
    // Beyond the end already: reaches 500 + 1000 after it.
    controller.CreateTrack(kNoIndex, kNoIndex, 500, 1000, CTransformController::kAudio);
    controller.CreateTrack(2, kNoIndex, 0, 700, CTransformController::kAudio);
    controller.CreateTrack(1, 1, 300, 3000, CTransformController::kAudio);
    Reconcile({A, B, C}, {A, C});
    EXPECT_EQ(
        Audio(),
        (std::vector<Placement>{
            {kNoIndex, kNoIndex, 1500}, {kNoIndex, kNoIndex, 500}, {1, kNoIndex, 0}, {kNoIndex, kNoIndex, 3500}}));
    EXPECT_EQ(controller.GetTrackList(CTransformController::kAudio).GetEndCursor(), 6500u);
}

TEST_F(CTransformTracksTest, SwappedSlidesKeepTheirTracksEachOnce)
{
    // The track pointers are kept because the move reorders the list, so a position in it would no
    // longer tell which track is meant.
    const TransformTrackPtr onA = controller.CreateTrack(0, 0, 10, 100, CTransformController::kAudio);
    const TransformTrackPtr onB = controller.CreateTrack(1, 0, 20, 100, CTransformController::kAudio);
    const TransformTrackPtr onC = controller.CreateTrack(2, 0, 30, 100, CTransformController::kAudio);
    // Arrives as a single move of b from 1 to 0. Its track must go to 0 and a's to 1, without the
    // shift for the one being applied to the other as well.
    Reconcile({A, B, C}, {B, A, C});
    EXPECT_EQ(onA->slideIndex_, 1u);
    EXPECT_EQ(onB->slideIndex_, 0u);
    EXPECT_EQ(onC->slideIndex_, 2u);
    // The moved slide's tracks go to the end of the list.
    EXPECT_EQ(controller.GetTrackList(CTransformController::kAudio).GetTracks(),
              (std::vector<TransformTrackPtr>{onA, onC, onB}));
}

TEST_F(CTransformTracksTest, ACopyStartsWithoutTracksAndARenamedSlideKeepsThem)
{
    const TransformTrackPtr onA = controller.CreateTrack(0, 0, 10, 100, CTransformController::kAudio);
    const TransformTrackPtr onB = controller.CreateTrack(1, 0, 20, 100, CTransformController::kAudio);
    Reconcile({A, B}, {{L"b", L"300"}, A, {L"b", L"301"}});
    // b's old slide id is gone: the first b is b under a new slide id, moved
    // to the front, and the second is its copy.
    EXPECT_EQ(onA->slideIndex_, 1u);
    EXPECT_EQ(onB->slideIndex_, 0u);

    // A second controller, since the fixture's one already holds the tracks of the first half.
    CTransformController copies{2};
    const TransformTrackPtr kept = copies.CreateTrack(0, 0, 10, 100, CTransformController::kAudio);
    CTransformationListener listener(copies);
    // Here a's own id 256 is still in the current list, so the slide with id 300 is a copy even
    // though it stands first. The track stays with the old slide, which the copy pushes from 0 to
    // 1.
    DiffSlideLists(listener, {A}, {{L"a", L"300"}, A});
    EXPECT_EQ(kept->slideIndex_, 1u);
}

} // namespace
