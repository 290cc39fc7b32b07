#pragma once

#include "Cached.h"
#include "Forward.h"

namespace genswf {

/// The timing of one animation effect, in seconds.
class CPptTiming {
public:
    static boost::shared_ptr<CPptTiming> Create(PowerPoint2003::Timing* timing);
    virtual ~CPptTiming();
    CPptTiming(const CPptTiming&) = delete;
    CPptTiming& operator=(const CPptTiming&) = delete;

    float GetDuration();
    /// Never throws: a failed read gives -1, kept like a real value.
    int GetTriggerType();
    float GetTriggerDelayTime();
    int GetRepeatCount();
    int GetAutoReverse();
    /// Makes up the timing of a replaced random effect without asking
    /// PowerPoint: not reversed, and a duration drawn from 0.5, 0.5, 1, 2 and 3.
    void SetRandomTiming();

private:
    explicit CPptTiming(PowerPoint2003::Timing* timing);

    CComPtr<PowerPoint2003::Timing> timing_;
    SCached<float> duration_;
    SCached<int> triggerType_;
    SCached<float> triggerDelayTime_;
    SCached<int> repeatCount_;
    SCached<int> autoReverse_;
};

} // namespace genswf
