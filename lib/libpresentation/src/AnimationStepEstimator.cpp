/*
 * Sums effect times in seconds and cuts the sum into a step of whole milliseconds at each click.
 * StartEffect must run before AddEffect for the same effect, and Finish after the last one, or the
 * pending time is lost. ApplyRecordedTimes then only changes existing steps, while
 * AddStepOfEmptySlide acts only when there are none.
 */
#include "AnimationStepEstimator.h"

#include <libpresentation/Settings.h>
#include <libpresentation/TimeConversions.h>

#include <algorithm>

namespace libpresentation {

namespace {

// A step never lasts 0.
std::uint32_t StepDuration(float seconds)
{
    return std::max(SecondsToMilliseconds(seconds), CSettings::GetMinimumStepDuration());
}

} // namespace

bool IsClickTrigger(int triggerType)
{
    return triggerType == kTriggerOnPageClick || triggerType == kTriggerOnShapeClick;
}

float EffectTime(float duration, int repeatCount, float delay, bool autoReverse)
{
    // Two runs of 1.5 s and a 0.5 s delay give 3.5 s, or 7 s reversed.
    const float time = static_cast<float>(repeatCount) * duration + delay;
    return autoReverse ? 2 * time : time;
}

float TextUnitTime(float time, int units)
{
    return time + (time + 0.1f * time * static_cast<float>(units));
}

CAnimationStepEstimator::CAnimationStepEstimator(boost::ptr_vector<CSerializerAnimationStep>& steps) : steps_(steps) {}

void CAnimationStepEstimator::SetName(const std::wstring& name)
{
    name_ = name;
}

void CAnimationStepEstimator::StartEffect(int triggerType)
{
    if (IsClickTrigger(triggerType))
        Flush();
}

void CAnimationStepEstimator::Flush()
{
    // A click as the very first effect still appends a 1 ms step here, so its own time goes into
    // the second step.
    if (pending_ == 0 && !steps_.empty())
        return;
    steps_.push_back(new CSerializerAnimationStep(StepDuration(pending_), name_));
    pending_ = 0;
    last_ = 0;
    name_.clear();
}

void CAnimationStepEstimator::AddEffect(int triggerType, float time)
{
    switch (triggerType) {
    case kTriggerOnPageClick:
    case kTriggerAfterPrevious:
    case kTriggerOnShapeClick:
        pending_ += time;
        last_ = time;
        break;
    case kTriggerWithPrevious:
        // Beside an effect of 3 s, one of 5 s adds 2 s.
        if (time > last_)
            pending_ += time - last_;
        last_ = time;
        break;
    default:
        break;
    }
}

void CAnimationStepEstimator::Finish(float advanceTime)
{
    if (!(pending_ > 0))
        return;
    if (advanceTime > 0) {
        float made = 0;
        for (const CSerializerAnimationStep& step : steps_)
            made += static_cast<float>(MillisecondsToSeconds(step.GetDuration()));
        // With 2 s already made, 1 s pending and an advance time of 5 s, the last step gets 3 s.
        pending_ = std::max(pending_, advanceTime - made);
    }
    Flush();
}

void CAnimationStepEstimator::ApplyRecordedTimes(const std::vector<float>& seconds, float advanceTime)
{
    if (seconds.empty())
        return;
    float before = 0;
    for (std::size_t k = 0; k < steps_.size(); ++k) {
        float value = k < seconds.size() ? seconds[k] : seconds.back();
        // Recorded 2 and 3 s with an advance time of 10 s make three steps of 2, 3 and 5 s; a
        // negative rest ends as 1 ms.
        if (advanceTime > 0 && k + 1 == steps_.size())
            value = advanceTime - before;
        before += value;
        // Copied first, because replacing the step destroys the old one.
        std::wstring name = steps_[k].GetName();
        steps_.replace(k, new CSerializerAnimationStep(StepDuration(value), std::move(name)));
    }
}

bool CAnimationStepEstimator::AddStepOfEmptySlide(float advanceTime, std::uint32_t transitionDuration,
                                                  std::uint32_t emptySlideDuration)
{
    if (!steps_.empty())
        return false;
    bool defaulted = false;
    std::uint32_t duration = CSettings::GetMinimumStepDuration();
    // A negative advance time also comes here and gives 1 ms.
    if (advanceTime != 0) {
        duration = StepDuration(advanceTime);
    } else if (transitionDuration == 0) {
        duration = std::max(emptySlideDuration, CSettings::GetMinimumStepDuration());
        defaulted = true;
    }
    steps_.push_back(new CSerializerAnimationStep(duration, std::wstring()));
    pending_ = 0;
    last_ = 0;
    name_.clear();
    return defaulted;
}

} // namespace libpresentation
