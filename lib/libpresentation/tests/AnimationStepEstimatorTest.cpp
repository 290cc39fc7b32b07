// How effects add up to animation steps.

#include "AnimationStepEstimator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using namespace libpresentation;
using Durations = std::vector<std::uint32_t>;

struct SEffect {
    int trigger;
    float seconds;
};

// Takes the effects through the estimator's whole sequence and returns the step durations in
// milliseconds. The times passed in are seconds; an empty `recorded` stands for a slide without
// recorded times.
Durations Estimate(const std::vector<SEffect>& effects, float advance = 0, const std::vector<float>& recorded = {})
{
    boost::ptr_vector<CSerializerAnimationStep> steps;
    CAnimationStepEstimator estimator(steps);
    for (const SEffect& effect : effects) {
        estimator.StartEffect(effect.trigger);
        estimator.AddEffect(effect.trigger, effect.seconds);
    }
    estimator.Finish(advance);
    estimator.ApplyRecordedTimes(recorded, advance);
    // Matters only when the effects made no step; the transition is 0 and the default duration
    // 5000 ms.
    estimator.AddStepOfEmptySlide(advance, 0, 5000);
    Durations durations;
    for (const auto& step : steps)
        durations.push_back(step.GetDuration());
    return durations;
}

constexpr int kClick = kTriggerOnPageClick;
constexpr int kWith = kTriggerWithPrevious;
constexpr int kAfter = kTriggerAfterPrevious;

TEST(AnimationStepEstimatorTest, EffectTimesCountRepeatsReversalAndTextUnits)
{
    // 1 s played twice makes 2 s, and reversing doubles that to 4.
    EXPECT_FLOAT_EQ(EffectTime(1, 2, 0, true), 4);
    // Without reversal the delay is added once: 2 + 0.5.
    EXPECT_FLOAT_EQ(EffectTime(2, 1, 0.5f, false), 2.5f);
    // Reversing plays the delay twice as well.
    EXPECT_FLOAT_EQ(EffectTime(1, 1, 0.5f, true), 3);
    EXPECT_FLOAT_EQ(TextUnitTime(1, 5), 2.5f);
    EXPECT_FLOAT_EQ(TextUnitTime(1, 0), 2);
}

TEST(AnimationStepEstimatorTest, ClicksMakeStepsAfterAFirstStepOfOneMillisecond)
{
    // Nothing plays before the first click, so the first step gets just 1 ms, and each click then
    // opens a step of its own.
    EXPECT_EQ(Estimate({{kClick, 0.5f}, {kClick, 0.5f}, {kClick, 0.5f}}), (Durations{1, 500, 500, 500}));
    // An after-previous effect lengthens the running step: 1000 + 2500.
    EXPECT_EQ(Estimate({{kClick, 1}, {kAfter, 2.5f}}), (Durations{1, 3500}));
    // A with-previous effect adds only what it plays beyond the one before it: 3 s beside 2 s add
    // 1 s.
    EXPECT_EQ(Estimate({{kClick, 2}, {kWith, 3}}), (Durations{1, 3000}));
    // The shorter effect adds nothing. In the case after this one, 1.5 s follow 1 s and add 0.5 s
    // to the 2 s.
    EXPECT_EQ(Estimate({{kClick, 2}, {kWith, 1}}), (Durations{1, 2000}));
    // A with-previous effect is measured against the one just before it.
    EXPECT_EQ(Estimate({{kClick, 2}, {kWith, 1}, {kWith, 1.5f}}), (Durations{1, 2500}));
    // Shape clicks are clicks; other triggers add nothing.
    EXPECT_EQ(Estimate({{kTriggerOnShapeClick, 1}, {-1, 7}, {0, 7}}), (Durations{1, 1000}));
    // Clicks that start no time make no step after the first.
    EXPECT_EQ(Estimate({{kClick, 0}, {kClick, 0}, {kClick, 1}, {kClick, 0}}), (Durations{1, 1000}));
}

TEST(AnimationStepEstimatorTest, EffectsBeforeTheFirstClickMakeTheFirstStep)
{
    // The effect fills the first step itself, so the 1 ms placeholder does not appear.
    EXPECT_EQ(Estimate({{kAfter, 1.5f}, {kClick, 1}}), (Durations{1500, 1000}));
}

TEST(AnimationStepEstimatorTest, AnAdvanceTimeStretchesTheLastStep)
{
    // The advance time covers all steps together: 10000 - 1 - 1000 leaves 8999 for the last.
    EXPECT_EQ(Estimate({{kClick, 1}, {kClick, 1}}, 10), (Durations{1, 1000, 8999}));
    // It never shortens it.
    EXPECT_EQ(Estimate({{kClick, 1}, {kClick, 3}}, 2), (Durations{1, 1000, 3000}));
}

TEST(AnimationStepEstimatorTest, RecordedTimesReplaceTheEstimates)
{
    const std::vector<SEffect> threeSteps = {{kAfter, 1}, {kClick, 1}, {kClick, 1}};
    // The third step has no recorded time and comes out at 2500, the last recorded one, not at its
    // estimate of 1000.
    EXPECT_EQ(Estimate(threeSteps, 0, {1, 2.5f}), (Durations{1000, 2500, 2500}));
    // Here the advance time decides the last step: 10000 - 1000 - 2500 = 6500.
    EXPECT_EQ(Estimate(threeSteps, 10, {1, 2.5f}), (Durations{1000, 2500, 6500}));
    // The last step takes what the others leave, at least 1 ms.
    EXPECT_EQ(Estimate(threeSteps, 2, {1, 2.5f}), (Durations{1000, 2500, 1}));
    // Recorded times that come to 0 ms are raised to 1 ms, so no step is without a duration.
    EXPECT_EQ(Estimate(threeSteps, 0, {0, 0.0004f, 4}), (Durations{1, 1, 4000}));
    EXPECT_EQ(Estimate(threeSteps, 0, {}), (Durations{1000, 1000, 1000}));
}

TEST(AnimationStepEstimatorTest, ASlideWithoutStepsGetsOne)
{
    struct SCase {
        float advance;
        std::uint32_t transition;
        std::uint32_t duration;
        bool defaulted;
    };
    // The default applies, and is reported by the return value, only when both times are 0. A
    // transition alone gives 1 ms; an advance time is taken whole, with nothing subtracted for the
    // transition.
    const SCase cases[] = {{0, 0, 5000, true}, {0, 500, 1, false}, {4, 0, 4000, false}, {4, 500, 4000, false}};
    for (const SCase& c : cases) {
        boost::ptr_vector<CSerializerAnimationStep> steps;
        CAnimationStepEstimator estimator(steps);
        estimator.Finish(c.advance);
        EXPECT_EQ(estimator.AddStepOfEmptySlide(c.advance, c.transition, 5000), c.defaulted);
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].GetDuration(), c.duration);
        EXPECT_EQ(steps[0].GetName(), L"");
        // A slide that has its step keeps it.
        EXPECT_FALSE(estimator.AddStepOfEmptySlide(0, 0, 5000));
        EXPECT_EQ(steps.size(), 1u);
    }
}

TEST(AnimationStepEstimatorTest, TheFirstNameOfAStepStays)
{
    boost::ptr_vector<CSerializerAnimationStep> steps;
    CAnimationStepEstimator estimator(steps);
    estimator.StartEffect(kClick);
    EXPECT_FALSE(estimator.IsNamed());
    // The click has already opened the second step, so the name belongs to that one and the first
    // stays unnamed.
    estimator.SetName(L"Fly in");
    estimator.AddEffect(kClick, 1);
    estimator.Finish(0);
    // The recorded time changes the duration from 1000 to 2000 but must leave the name alone.
    estimator.ApplyRecordedTimes({2}, 0);
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].GetName(), L"");
    EXPECT_EQ(steps[1].GetName(), L"Fly in");
    EXPECT_EQ(steps[1].GetDuration(), 2000u);
}

} // namespace
