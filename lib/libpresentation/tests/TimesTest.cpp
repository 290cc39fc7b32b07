// Starts, offsets and durations of slides and steps, and how a changed
// duration moves what comes after it.

#include "CSlides.h"
#include "FakeSerializer.h"

#include <libpresentation/ISlide.h>
#include <libpresentation/ISlideAnimationStep.h>
#include <libpresentation/ISlideAnimationSteps.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace {

using libpresentation::CSlides;
using libpresentation::ISlides;
using Times = std::vector<std::uint32_t>;

Times SlideStarts(const ISlides& slides)
{
    Times starts;
    for (unsigned int i = 0; i < slides.GetCount(); ++i)
        starts.push_back(slides.GetSlide(i).GetStartTime());
    return starts;
}

// Steps of all slides in one row, slide by slide. The times count from the start of the
// presentation, not of the slide.
Times StepStarts(const ISlides& slides)
{
    Times starts;
    for (unsigned int i = 0; i < slides.GetCount(); ++i) {
        const auto& steps = slides.GetSlide(i).GetAnimationSteps();
        for (unsigned int j = 0; j < steps.GetCount(); ++j)
            starts.push_back(steps.GetStep(j).GetStartTime());
    }
    return starts;
}

// Two slides, each with a 500 ms transition and steps of 1000 and 2000 ms.
class TwoSlidesTest : public ::testing::Test {
protected:
    TwoSlidesTest()
    {
        presentation.AddSlide(500, {1000, 2000});
        presentation.AddSlide(500, {1000, 2000});
        // Built after the slides were added, and declared after `presentation`, so it is destroyed
        // before the data it reads from.
        slides.reset(new CSlides(presentation));
    }

    libpresentation::ISlideAnimationStep& Step(unsigned int slide, unsigned int step)
    {
        return slides->GetSlide(slide).GetAnimationSteps().GetStep(step);
    }

    libpresentation::fake::CPresentation presentation;
    std::unique_ptr<CSlides> slides;
};

// A slide lasts its transition plus its steps, 500 + 1000 + 2000 = 3500, while the steps alone
// come to 3000. An offset counts from the slide's start and includes the transition, so the second
// slide's first step has offset 500 and starts at 3500 + 500 = 4000.
TEST_F(TwoSlidesTest, SlidesFollowEachOther)
{
    const auto& first = slides->GetSlide(0);
    EXPECT_EQ(first.GetDuration(), 3500u);
    EXPECT_EQ(first.GetStartTime(), 0u);
    EXPECT_EQ(first.GetEndTime(), 3500u);
    EXPECT_EQ(first.GetAnimationSteps().GetDuration(), 3000u);
    EXPECT_EQ(slides->GetSlide(1).GetStartTime(), 3500u);
    EXPECT_EQ(slides->GetSlide(1).GetEndTime(), 7000u);
    EXPECT_EQ(Step(1, 0).GetOffset(), 500u);
    EXPECT_EQ(Step(1, 1).GetOffset(), 1500u);
    EXPECT_EQ(StepStarts(*slides), (Times{500, 1500, 4000, 5000}));
    EXPECT_EQ(slides->GetDuration(), 7000u);
}

TEST_F(TwoSlidesTest, ReadingOutOfOrderGivesTheSameTimes)
{
    // The last step first, so every earlier time is computed on the way.
    EXPECT_EQ(Step(1, 1).GetStartTime(), 5000u);
    EXPECT_EQ(StepStarts(*slides), (Times{500, 1500, 4000, 5000}));
}

// 500 ms more in the first step moves what follows by 500, while that step's own start stays at
// 500. Starts are kept once computed, so without the first read there would be no old values that
// could wrongly survive the change.
TEST_F(TwoSlidesTest, ChangingAStepMovesEveryLaterStepAndSlide)
{
    StepStarts(*slides); // fill every cache first
    Step(0, 0).SetDuration(1500);
    EXPECT_EQ(Step(0, 0).GetDuration(), 1500u);
    EXPECT_EQ(StepStarts(*slides), (Times{500, 2000, 4500, 5500}));
    EXPECT_EQ(SlideStarts(*slides), (Times{0, 4000}));
    EXPECT_EQ(slides->GetDuration(), 7500u);

    // A change in the last slide leaves everything before it alone.
    Step(1, 0).SetDuration(500);
    EXPECT_EQ(StepStarts(*slides), (Times{500, 2000, 4500, 5000}));
    EXPECT_EQ(SlideStarts(*slides), (Times{0, 4000}));
}

// The shortest step is 1 ms, so the next slide starts at 500 + 1000 + 1 = 1501.
TEST_F(TwoSlidesTest, AStepSetToZeroLastsOneMillisecond)
{
    Step(0, 1).SetDuration(0);
    EXPECT_EQ(Step(0, 1).GetDuration(), 1u);
    EXPECT_EQ(slides->GetSlide(1).GetStartTime(), 1501u);

    std::uint32_t value = 0;
    // Works on the caller's variable and leaves the step as it is. Values from 1 up, like the 7
    // below, pass unchanged.
    Step(0, 0).ClampDuration(value);
    EXPECT_EQ(value, 1u);
    value = 7;
    Step(0, 0).ClampDuration(value);
    EXPECT_EQ(value, 7u);
}

TEST_F(TwoSlidesTest, ChangingATransitionMovesItsStepsAndLaterSlides)
{
    StepStarts(*slides);
    // 1000 is a value that slides with and without free durations accept, so no clamping blurs the
    // result.
    slides->GetSlide(0).SetTransitionDuration(1000);
    EXPECT_EQ(slides->GetSlide(0).GetTransitionDuration(), 1000u);
    EXPECT_EQ(StepStarts(*slides), (Times{1000, 2000, 4500, 5500}));
    EXPECT_EQ(SlideStarts(*slides), (Times{0, 4000}));
}

// Invalidating drops computed starts but not durations, so the next read must arrive at the same
// times, whichever level was invalidated.
TEST_F(TwoSlidesTest, ExplicitInvalidationKeepsTheTimesRight)
{
    StepStarts(*slides);
    slides->InvalidateTimes(0);
    slides->GetSlide(1).InvalidateStartTime();
    slides->GetSlide(0).GetAnimationSteps().InvalidateTimes();
    Step(0, 1).Invalidate();
    EXPECT_EQ(StepStarts(*slides), (Times{500, 1500, 4000, 5000}));
    EXPECT_EQ(SlideStarts(*slides), (Times{0, 3500}));
}

TEST(TimesTest, ALongPresentationMovesAsAWhole)
{
    // Reads in different orders, before and after a change near the front,
    // build on the starts that earlier reads left behind.
    constexpr unsigned int count = 1000;
    libpresentation::fake::CPresentation presentation;
    for (unsigned int i = 0; i < count; ++i)
        presentation.AddSlide(0, {10, 10});
    CSlides slides(presentation);
    const auto& last = slides.GetSlide(count - 1);
    // Each slide lasts 20 ms, so slide 500 starts at 10000. The last step of the last slide starts
    // 10 ms before the end, at 19990.
    EXPECT_EQ(slides.GetSlide(count / 2).GetStartTime(), count / 2 * 20);
    EXPECT_EQ(last.GetAnimationSteps().GetStep(1).GetStartTime(), count * 20 - 10);

    // From 10 to 110 ms, so later slides move by 100 and the last one starts at 999 * 20 + 100 =
    // 20080. Slide 1 itself stays at 20, because the change lies inside it.
    slides.GetSlide(1).GetAnimationSteps().GetStep(0).SetDuration(110);
    EXPECT_EQ(last.GetStartTime(), (count - 1) * 20 + 100);
    EXPECT_EQ(slides.GetSlide(count / 2).GetStartTime(), count / 2 * 20 + 100);
    EXPECT_EQ(slides.GetSlide(1).GetStartTime(), 20u);
}

TEST(TimesTest, ValuesAreReadOnceAndAFailedReadIsRetried)
{
    libpresentation::fake::CPresentation presentation;
    presentation.AddSlide(500, {1000});
    auto& second = presentation.AddSlide(500, {1000, 2000});
    // The first read of this step's duration throws, later ones succeed.
    second.steps[0].failingReads = 1;
    CSlides slides(presentation);

    const auto& step = slides.GetSlide(1).GetAnimationSteps().GetStep(1);
    // The start of step 1 needs the duration of step 0, so the failure shows here although another
    // step was asked.
    EXPECT_THROW(step.GetStartTime(), libpresentation::CException);
    // The failed read must leave no half-computed time behind: 1500 for the first slide, 500
    // transition and 1000 for step 0 make 3000.
    EXPECT_EQ(step.GetStartTime(), 3000u);
    EXPECT_EQ(slides.GetDuration(), 5000u);
    // One failed and one successful read. The values that didn't fail are read once, even though
    // the computation ran twice.
    EXPECT_EQ(second.steps[0].durationReads, 2);
    EXPECT_EQ(second.steps[1].durationReads, 1);
    EXPECT_EQ(second.transitionReads, 1);
}

// The second slide's start of 4000000000 still fits into 32 bits, but its end would be 8000000000.
// Without the stop the sum would wrap to 3705032704, and the slide would end before it starts.
TEST(TimesTest, SumsStopAtTheLargestTime)
{
    libpresentation::fake::CPresentation presentation;
    presentation.AddSlide(0, {4000000000u});
    presentation.AddSlide(0, {4000000000u});
    CSlides slides(presentation);
    const std::uint32_t largest = std::numeric_limits<std::uint32_t>::max();
    EXPECT_EQ(slides.GetSlide(1).GetStartTime(), 4000000000u);
    EXPECT_EQ(slides.GetSlide(1).GetEndTime(), largest);
    EXPECT_EQ(slides.GetDuration(), largest);
}

} // namespace
