#include "PptTiming.h"

#include "Wrap.h"

#include <crt/random.h>

namespace genswf {

boost::shared_ptr<CPptTiming> CPptTiming::Create(PowerPoint2003::Timing* timing)
{
    return boost::shared_ptr<CPptTiming>(new CPptTiming(timing));
}

CPptTiming::CPptTiming(PowerPoint2003::Timing* timing) : timing_(timing)
{
    assert(timing && "a wrapper is made only from an interface");
}

CPptTiming::~CPptTiming() = default;

float CPptTiming::GetDuration()
{
    return ReadOnce(duration_, timing_.p, &PowerPoint2003::Timing::get_Duration, GENSWF_SITE);
}

int CPptTiming::GetTriggerType()
{
    return ReadOnceOr(triggerType_, timing_.p, &PowerPoint2003::Timing::get_TriggerType, -1);
}

float CPptTiming::GetTriggerDelayTime()
{
    return ReadOnce(triggerDelayTime_, timing_.p, &PowerPoint2003::Timing::get_TriggerDelayTime, GENSWF_SITE);
}

int CPptTiming::GetRepeatCount()
{
    return ReadOnce(repeatCount_, timing_.p, &PowerPoint2003::Timing::get_RepeatCount, GENSWF_SITE);
}

int CPptTiming::GetAutoReverse()
{
    return ReadOnce(autoReverse_, timing_.p, &PowerPoint2003::Timing::get_AutoReverse, GENSWF_SITE);
}

void CPptTiming::SetRandomTiming()
{
    // 0.5 s stands twice, so it is drawn with a probability of 2/5.
    static const float durations[] = {0.5f, 0.5f, 1.0f, 2.0f, 3.0f};
    autoReverse_.value = 0;
    autoReverse_.filled = true;
    duration_.value = durations[static_cast<unsigned>(crt::rand()) % 5u];
    duration_.filled = true;
}

} // namespace genswf
