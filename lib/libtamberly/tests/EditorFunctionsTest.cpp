// The free shorthands and the timeline arithmetic over three slides: 0-10 s;
// 10-30 s with a 1 s transition and steps of 9 s (from 11 s) and 10 s (from
// 20 s); 30-35 s.

#include "EditorFixture.h"

#include <libtamberly/EditorFunctions.h>
#include <libtamberly/IPresentationCursor.h>

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/CVideoTrack.h>
#include <libpresentation/IAudioTracks.h>
#include <libpresentation/INarration.h>
#include <libpresentation/IPresentation.h>
#include <libpresentation/ISlide.h>
#include <libpresentation/IVideoTracks.h>

#include <boost/make_shared.hpp>

namespace {

using namespace libtamberly;
using namespace libtamberly::controller;

// Every case starts with the same three slides taken over, so the expected numbers below come from
// their boundaries at 0, 10000, 30000 and 35000 ms.
class CEditorFunctionsTest : public test::CEditorTest {
protected:
    void SetUp() override
    {
        CEditorTest::SetUp();
        TakeOverThreeSlides();
    }

    // Dereferences the open presentation, so it may be used only between the take-over in SetUp
    // and a ClosePresentation call.
    libpresentation::INarration& Narration() { return *Editor().GetPresentation()->GetNarration(); }

    // Puts the track straight into the narration's list instead of going through the timeline
    // controller, since these tests need only its start and duration, both in milliseconds.
    void AddAudio(std::uint32_t start, std::uint32_t duration)
    {
        Narration().GetAudioTracks()->Add(
            boost::make_shared<libpresentation::media::CAudioTrack>(L"Z:\\a.wav", start, duration, 0, 0, 1, 8000));
    }
    void AddVideo(std::uint32_t start, std::uint32_t duration)
    {
        Narration().GetVideoTracks()->Add(
            boost::make_shared<libpresentation::media::CVideoTrack>(L"Z:\\v.mkv", start, duration, 0, 0, 64, 48, 25.0));
    }
};

TEST_F(CEditorFunctionsTest, SlideAtATimeTakesTheEarlierSlideForwardAndTheLaterFromTheEnd)
{
    // A boundary belongs to two slides, and fromEnd picks between them: 10000 ends slide 0 and
    // begins slide 1, so it gives 0 forward and 1 from the end. Inside a slide the flag makes no
    // difference. The end of the last slide still counts as inside, so 35000 gives 2 while 35001
    // gives -1.
    struct SCase {
        std::uint32_t time;
        bool fromEnd;
        int slide;
    } const cases[] = {
        {0, false, 0},    {5000, true, 0},   {10000, false, 0},  {10000, true, 1},  {30000, false, 1},
        {30000, true, 2}, {35000, false, 2}, {35001, false, -1}, {35001, true, -1},
    };
    for (const SCase& row : cases)
        EXPECT_EQ(FindSlideIndexAtTime(row.time, row.fromEnd), row.slide) << row.time << " " << row.fromEnd;
    EXPECT_EQ(GetSlidesDuration(), 35000u);

    // The cursor sits on the boundary of slides 0 and 1 and gets the later one, as
    // FindSlideIndexAtTime does with fromEnd set. At 40000 it is past the 35000 ms of slides and
    // gets null.
    Editor().GetPresentationCursor().SetPosition(10000);
    ASSERT_NE(GetSlideAtCursor(), nullptr);
    EXPECT_EQ(GetSlideAtCursor()->GetIndex(), 1u);
    Editor().GetPresentationCursor().SetPosition(40000);
    EXPECT_EQ(GetSlideAtCursor(), nullptr);
}

TEST_F(CEditorFunctionsTest, TimelineLastsUntilTheLastSlideTrackOrRunningRecording)
{
    EXPECT_EQ(GetTimelineDuration(), 35000u);
    // The audio ends at 25000 + 10000 = 35000, level with the last slide, so the duration stays.
    // The video then ends at 40000 and extends it.
    AddAudio(25000, 10000);
    EXPECT_EQ(GetTimelineDuration(), 35000u);
    AddVideo(30000, 10000);
    EXPECT_EQ(GetTimelineDuration(), 40000u);
    test::CFakeRecorder recorder;
    // A running recording counts up to its start plus the elapsed time: 40000 + 5000 = 45000.
    recorder.start = 40000;
    recorder.elapsed = 5000;
    record->recorder = &recorder;
    EXPECT_EQ(GetTimelineDuration(), 45000u);
    // The recorder is a local of this test, so the pointer to it is taken back before it goes out
    // of scope. This also returns the timeline to the 40000 ms that the clamp below expects.
    record->recorder = nullptr;

    EXPECT_EQ(ClampTimelinePosition(-5), 0u);
    EXPECT_EQ(ClampTimelinePosition(12000), 12000u);
    EXPECT_EQ(ClampTimelinePosition(90000), 40000u);
}

TEST_F(CEditorFunctionsTest, NearestSlideMarkStaysWithinTheSlideAtTheTime)
{
    // The marks are 0, 10000, 11000, 20000, 30000 and 35000, and the result lies strictly beyond
    // the given time in the chosen direction. Backward from 11000 gives the slide's own start,
    // 10000; from there the earlier slide is searched, which gives 0. Where no mark is left the
    // answer is -1.
    struct SCase {
        std::uint32_t time;
        bool backward;
        int mark;
    } const cases[] = {
        {0, false, 10000}, // the first slide's one step starts at its start: its end is next
        {10000, false, 11000}, // the slide that begins here: its transition's end
        {11000, false, 20000}, {25000, false, 30000}, {35000, false, -1},   {40000, false, -1},
        {25000, true, 20000},  {20000, true, 11000},  {11000, true, 10000}, {10000, true, 0},
        {0, true, -1},         {40000, true, 35000}, // beyond the last slide: its end
    };
    for (const SCase& row : cases)
        EXPECT_EQ(FindNearestSlideMark(row.time, row.backward), row.mark) << row.time << " " << row.backward;
}

TEST_F(CEditorFunctionsTest, NearestTrackEdgeLooksAtBothTrackLists)
{
    EXPECT_EQ(FindNearestTrackEdge(0, false), -1);
    // The edges are now 2000 and 7000 from the video and 30000 and 40000 from the audio. An edge
    // at the given time is skipped: forward from 2000 gives 7000, and backward from 30000 gives
    // 7000 as well, across the two lists. The start of the timeline is no edge, so backward from
    // 2000 gives -1.
    AddAudio(30000, 10000);
    AddVideo(2000, 5000);
    struct SCase {
        std::uint32_t time;
        bool backward;
        int edge;
    } const cases[] = {
        {0, false, 2000},     {2000, false, 7000}, {7000, false, 30000}, {40000, false, -1},
        {35000, true, 30000}, {30000, true, 7000}, {2000, true, -1},
    };
    for (const SCase& row : cases)
        EXPECT_EQ(FindNearestTrackEdge(row.time, row.backward), row.edge) << row.time << " " << row.backward;
}

TEST_F(CEditorFunctionsTest, WithNothingOpenEveryAnswerIsEmpty)
{
    Editor().ClosePresentation();
    boost::shared_ptr<libpresentation::IPresentation> presentation;
    EXPECT_FALSE(GetPresentation(presentation));
    EXPECT_EQ(GetSlidesDuration(), 0u);
    EXPECT_EQ(GetTimelineDuration(), 0u);
    EXPECT_EQ(FindSlideIndexAtTime(0, false), -1);
    EXPECT_EQ(GetSlideAtCursor(), nullptr);
    EXPECT_EQ(FindNearestTrackEdge(0, false), -1);
    EXPECT_EQ(FindNearestSlideMark(0, false), -1);
    // The settings belong to the editor and not to the presentation, so the same object is still
    // reached after closing.
    EXPECT_EQ(&GetSettings(), &Editor().GetSettings());
}

} // namespace
