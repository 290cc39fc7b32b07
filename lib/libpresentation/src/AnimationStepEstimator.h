#pragma once

#include <libpresentation/CSerializerAnimationStep.h>

#include <boost/ptr_container/ptr_vector.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace libpresentation {

/// Trigger types of an effect's timing.
enum ETrigger : int {
    kTriggerOnPageClick = 1,
    kTriggerWithPrevious = 2,
    kTriggerAfterPrevious = 3,
    kTriggerOnShapeClick = 4,
};

/// Whether the effect waits for a click of the slide show.
bool IsClickTrigger(int triggerType);
/// How long one effect runs, in seconds: its runs and its delay, twice over
/// when it plays backwards again (the delay too).
float EffectTime(float duration, int repeatCount, float delay, bool autoReverse);
/// The time of an effect that animates text word by word or character by
/// character: twice the time, and a tenth of it for each of `units`.
float TextUnitTime(float time, int units);

/// Turns the effects of a slide, in the order the slide show plays them, into
/// its animation steps: one step per click, as long as the effects that the
/// click starts. Seconds are floats, as the application gives them.
///
/// Effects that start with the previous one overlap it: only what runs past
/// the longest of them adds to the step.
class CAnimationStepEstimator {
public:
    /// Appends the steps to `steps`.
    explicit CAnimationStepEstimator(boost::ptr_vector<CSerializerAnimationStep>& steps);
    CAnimationStepEstimator(const CAnimationStepEstimator&) = delete;
    CAnimationStepEstimator& operator=(const CAnimationStepEstimator&) = delete;

    /// Whether the pending step has a name; the first effect with one names it.
    bool IsNamed() const { return !name_.empty(); }
    void SetName(const std::wstring& name);

    /// Called for each effect before it is counted: a click ends the pending
    /// step.
    void StartEffect(int triggerType);
    /// Ends the pending step. The first step is always made (1 ms at least);
    /// later steps without any time are not.
    void Flush();
    /// An effect of `time` seconds, counted by how it is triggered.
    void AddEffect(int triggerType, float time);
    /// Time that adds to the pending step whatever runs beside it.
    void AddTime(float time) { pending_ += time; }
    float PendingTime() const { return pending_; }

    /// Ends the last step; a slide that advances after `advanceTime` seconds
    /// keeps its last step until then.
    void Finish(float advanceTime);
    /// Replaces the estimated durations by recorded ones (seconds, one per
    /// step; the last value stands for the steps past the end). With an
    /// advance time the last step takes what is left of it.
    void ApplyRecordedTimes(const std::vector<float>& seconds, float advanceTime);
    /// Gives a slide without any step its one step: the advance time, or 1 ms
    /// behind a transition, or else `emptySlideDuration`. Returns whether
    /// the empty-slide duration was taken.
    bool AddStepOfEmptySlide(float advanceTime, std::uint32_t transitionDuration, std::uint32_t emptySlideDuration);

private:
    boost::ptr_vector<CSerializerAnimationStep>& steps_;
    float pending_ = 0;
    float last_ = 0;
    std::wstring name_;
};

} // namespace libpresentation
