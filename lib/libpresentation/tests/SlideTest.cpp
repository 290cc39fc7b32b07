// One slide and its steps: transition clamps, notes, names and what is
// forwarded to the serializer.

#include "CSlides.h"
#include "FakeSerializer.h"

#include <libpresentation/ISlide.h>
#include <libpresentation/ISlideAnimationStep.h>
#include <libpresentation/ISlideAnimationSteps.h>
#include <libpresentation/ISlidesModified.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

using libpresentation::CSlides;

// `custom` says whether the slide takes free durations; `given` is what must come out for `asked`,
// both in milliseconds.
struct SClampCase {
    bool custom;
    std::uint32_t asked;
    std::uint32_t given;
};

// Without free durations a value goes down to the next speed, not to the nearest: 999 gives 750,
// although 1000 is only 1 away. Below the shortest speed it goes up to 500. With free durations
// just the ends are cut, so 11 stays 11.
TEST(CSlideTest, TransitionDurationsAreClampedToWhatTheSlideAllows)
{
    // Without free durations only the speeds fast, medium and slow exist;
    // free durations lie between 10 ms and 60 s.
    const SClampCase cases[] = {
        {false, 0, 500},     {false, 749, 500},    {false, 750, 750},    {false, 999, 750},
        {false, 1000, 1000}, {false, 5000, 1000},  {true, 0, 10},        {true, 10, 10},
        {true, 11, 11},      {true, 60000, 60000}, {true, 70000, 60000},
    };
    for (const SClampCase& c : cases) {
        libpresentation::fake::CPresentation presentation;
        // The slide needs a transition to start with, because one without any would clamp
        // everything to 0.
        presentation.AddSlide(750, {1000}).customTransitionDuration = c.custom;
        // There to be measured: its start is the first slide's transition plus its 1000 ms step,
        // which shows that the clamped value, not the asked one, enters the times.
        presentation.AddSlide(750, {1000});
        CSlides slides(presentation);
        auto& slide = slides.GetSlide(0);
        SCOPED_TRACE(testing::Message() << "custom " << c.custom << ", asked " << c.asked);
        // Asking for the clamped value changes nothing in the slide. SetTransitionDuration must
        // come to the same result by itself, without the caller clamping first.
        EXPECT_EQ(slide.ClampTransitionDuration(c.asked), c.given);
        slide.SetTransitionDuration(c.asked);
        EXPECT_EQ(slide.GetTransitionDuration(), c.given);
        EXPECT_EQ(slides.GetSlide(1).GetStartTime(), c.given + 1000);
    }
}

// A transition time of 0 means that there is none, and setting a duration can't add one. The
// second slide therefore still starts right after the 1000 ms step.
TEST(CSlideTest, ASlideWithoutTransitionKeepsNone)
{
    libpresentation::fake::CPresentation presentation;
    presentation.AddSlide(0, {1000});
    presentation.AddSlide(500, {1000});
    CSlides slides(presentation);
    auto& slide = slides.GetSlide(0);
    EXPECT_EQ(slide.ClampTransitionDuration(700), 0u);
    slide.SetTransitionDuration(700);
    EXPECT_EQ(slide.GetTransitionDuration(), 0u);
    EXPECT_EQ(slides.GetSlide(1).GetStartTime(), 1000u);
}

// Setters change the model alone. The serializer keeps its old values until something is written
// to it explicitly, as WriteSlideAdvance and WriteSlideTiming do.
TEST(CSlideTest, ChangedValuesStayInTheModel)
{
    libpresentation::fake::CPresentation presentation;
    auto& serializer = presentation.AddSlide(500, {1000});
    serializer.notes = L"old notes";
    CSlides slides(presentation);
    auto& slide = slides.GetSlide(0);
    slide.SetTransitionDuration(900);
    slide.GetAnimationSteps().GetStep(0).SetDuration(2000);
    slide.SetNotes(L"new notes");
    EXPECT_EQ(slide.GetNotes(), L"new notes");
    // Notes that were set before they were first asked for need no read, and a later read must not
    // bring the old text back.
    EXPECT_EQ(serializer.notesReads, 0);
    EXPECT_EQ(serializer.notes, L"old notes");
    EXPECT_EQ(serializer.transitionDuration, 500u);
    EXPECT_EQ(serializer.steps[0].duration, 1000u);
}

// The values are fetched from the serializer on demand and kept. The second round of the loop must
// be answered from what the first one left, so each counter stays at 1.
TEST(CSlideTest, NotesHiddenAndNamesAreReadOnce)
{
    libpresentation::fake::CPresentation presentation;
    auto& serializer = presentation.AddSlide(0, {});
    serializer.AddStep(1000, L"Title");
    serializer.notes = L"say hello";
    serializer.hidden = true;
    CSlides slides(presentation);
    const auto& slide = slides.GetSlide(0);
    const auto& step = slide.GetAnimationSteps().GetStep(0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(slide.GetNotes(), L"say hello");
        EXPECT_TRUE(slide.IsHidden());
        EXPECT_EQ(step.GetName(), L"Title");
    }
    EXPECT_EQ(serializer.notesReads, 1);
    EXPECT_EQ(serializer.hiddenReads, 1);
    EXPECT_EQ(serializer.steps[0].nameReads, 1);
}

TEST(CSlideTest, SettingNotesRecordsAPendingNotesChange)
{
    libpresentation::fake::CPresentation presentation;
    presentation.AddSlide(0, {1000});
    presentation.AddSlide(0, {1000});
    CSlides slides(presentation);
    // A reference to the list's own record, taken before the change, so the later checks see what
    // SetNotes adds. The record belongs to the whole slide list; a change in slide 1 shows up in
    // it.
    const auto& modified = slides.GetSlidesModified();
    EXPECT_FALSE(modified.IsModified(0));
    slides.GetSlide(1).SetNotes(L"");
    EXPECT_TRUE(modified.IsModified(libpresentation::SLIDES_MODIFIED_NOTES));
    // Setting notes must mark no other kind, as callers may handle a pure notes change differently
    // from others.
    EXPECT_TRUE(modified.IsOnlyModified(libpresentation::SLIDES_MODIFIED_NOTES));
}

struct SNameCase {
    unsigned int slide;
    unsigned int step;
    bool zeroBased;
    const wchar_t* slideName;
    const wchar_t* stepName;
};

// A slide's name is its number, a point, a blank and the title; a step's is slide number, point,
// step number, blank and name. For slide 1, step 2 with zeroBased set, the slide gives "1. " and
// the step "2.2 ", because the flag lowers just the step number there.
TEST(CSlideTest, DisplayNamesNumberSlidesAndSteps)
{
    libpresentation::fake::CPresentation presentation;
    auto& intro = presentation.AddSlide(0, {});
    intro.title = L"Intro";
    intro.AddStep(1000, L"Title");
    presentation.AddSlide(0, {1000, 1000, 1000});
    presentation.AddSlide(0, {1000}).title = L"Results";
    CSlides slides(presentation);

    // The step's slide number is one-based whatever the flag says; a step
    // without a name keeps the blank.
    const SNameCase cases[] = {
        {0, 0, false, L"1. Intro", L"1.1 Title"}, {0, 0, true, L"0. Intro", L"1.0 Title"},
        {1, 2, false, L"2. ", L"2.3 "},           {1, 2, true, L"1. ", L"2.2 "},
        {2, 0, false, L"3. Results", L"3.1 "},
    };
    for (const SNameCase& c : cases) {
        const auto& slide = slides.GetSlide(c.slide);
        // Filled beforehand to show that GetDisplayName replaces the text instead of appending to
        // it. The step's call below gets the slide's name in the same way.
        std::wstring text = L"overwritten";
        slide.GetDisplayName(text, c.zeroBased);
        EXPECT_EQ(text, c.slideName);
        slide.GetAnimationSteps().GetStep(c.step).GetDisplayName(text, c.zeroBased);
        EXPECT_EQ(text, c.stepName);
    }
}

TEST(CSlideTest, PicturesComeFromTheSerializer)
{
    libpresentation::fake::CPresentation presentation;
    auto& serializer = presentation.AddSlide(0, {1000});
    CSlides slides(presentation);
    const auto& slide = slides.GetSlide(0);
    EXPECT_TRUE(slide.ExportImage(L"Z:\\tmp\\slide.png", 320, 240));
    // From here on the fake reports failure, but it still records the path, so both paths are
    // expected below.
    serializer.exportSucceeds = false;
    EXPECT_FALSE(slide.ExportImage(L"Z:\\tmp\\other.png", 320, 240));
    EXPECT_EQ(serializer.exportedPaths, (std::vector<std::wstring>{L"Z:\\tmp\\slide.png", L"Z:\\tmp\\other.png"}));
    // The export still fails at this point, so there is no picture to make a thumbnail from. It
    // comes after the comparison of the paths because a thumbnail is exported to a path of its
    // own.
    EXPECT_EQ(slide.GetThumbnail(320, 240), nullptr);
}

TEST(CSlideTest, StepsKnowTheirPlace)
{
    libpresentation::fake::CPresentation presentation;
    presentation.AddSlide(0, {1000});
    presentation.AddSlide(0, {1000, 1000});
    CSlides slides(presentation);
    auto& slide = slides.GetSlide(1);
    auto& steps = slide.GetAnimationSteps();
    // Compares addresses: the slide must lead back to the very list that holds it, not to an equal
    // one.
    EXPECT_EQ(&slide.GetSlides(), &slides);
    EXPECT_EQ(steps.GetStep(1).GetIndex(), 1u);
    EXPECT_EQ(steps.GetStep(1).GetSlideIndex(), 1u);
    // The slide has two steps, so 2 is the first index past the end. The lambda is needed because
    // the matcher makes the call itself to catch the exception.
    EXPECT_THAT([&] { steps.GetStep(2); },
                testing::ThrowsMessage<std::out_of_range>(testing::StrEq("animation step index")));
    EXPECT_FALSE(steps.HasSecondaryItems());
    EXPECT_THAT([&] { steps.AddSecondaryItem(&steps.GetStep(0)); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq("not implemented")));
    steps.ClearSecondaryItems();
    EXPECT_FALSE(steps.HasSecondaryItems());
}

} // namespace
