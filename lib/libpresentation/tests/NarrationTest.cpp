/*
 * Builds a presentation over the in-memory serializer and checks what it exposes: slides taken
 * from the serializer, a narration that starts without tracks, and a name. The serializer is
 * shared with the test, which can change it after construction.
 */
#include "CPresentation.h"

#include "FakeSerializer.h"

#include <libpresentation/CAudioTrack.h>
#include <libpresentation/IAudioTracks.h>
#include <libpresentation/INarration.h>
#include <libpresentation/ISlides.h>
#include <libpresentation/IVideoTracks.h>

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

namespace {

using namespace libpresentation;

TEST(CPresentationTest, HoldsTheSlidesAndAnEmptyNarration)
{
    auto serializer = boost::make_shared<fake::CPresentation>();
    serializer->AddSlide(500, {1000, 2000});
    serializer->AddSlide(0, {1000});
    CPresentation presentation(serializer);
    ASSERT_EQ(presentation.GetSlides()->GetCount(), 2u);
    // The sum covers transitions and animation steps: 500 + 1000 + 2000 for the first slide and 0
    // + 1000 for the second.
    EXPECT_EQ(presentation.GetSlides()->GetDuration(), 4500u);
    const INarration& narration = *presentation.GetNarration();
    EXPECT_EQ(narration.GetAudioTracks()->GetCount(), 0u);
    EXPECT_EQ(narration.GetVideoTracks()->GetCount(), 0u);
}

TEST(CPresentationTest, ReadsTheNameOnEveryCall)
{
    auto serializer = boost::make_shared<fake::CPresentation>();
    const CPresentation presentation(serializer);
    EXPECT_EQ(presentation.GetName(), L"talk.pptx");
    // Changed after construction, so a name cached by the presentation would fail the next check.
    serializer->name = L"renamed.pptx";
    EXPECT_EQ(presentation.GetName(), L"renamed.pptx");
}

TEST(CPresentationTest, TrackListsOutliveThePresentation)
{
    boost::shared_ptr<media::IAudioTracks> audio;
    {
        CPresentation presentation(boost::make_shared<fake::CPresentation>());
        audio = presentation.GetNarration()->GetAudioTracks();
        audio->Add(boost::make_shared<media::CAudioTrack>(L"Z:\\a.wav", 0, 1000, 0, 0, 1, 8000));
        // Fetching the list again shows the added track, so the narration hands out its own list
        // and not a copy.
        EXPECT_EQ(presentation.GetNarration()->GetAudioTracks()->GetCount(), 1u);
    }
    // The presentation is gone by now; the shared pointer alone keeps the list and its track
    // alive.
    EXPECT_EQ(audio->GetTrack(0)->GetDuration(), 1000u);
}

} // namespace
