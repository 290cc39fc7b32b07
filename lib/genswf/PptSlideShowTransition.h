#pragma once

#include "Forward.h"

#include <memory>

namespace genswf {

/// A slide's transition: automatic advance, effect, speed, hidden flag and,
/// from PowerPoint 2010 on, the duration.
class CPptSlideShowTransition {
public:
    static boost::shared_ptr<CPptSlideShowTransition> Create(PowerPoint::SlideShowTransition* transition);
    virtual ~CPptSlideShowTransition();
    CPptSlideShowTransition(const CPptSlideShowTransition&) = delete;
    CPptSlideShowTransition& operator=(const CPptSlideShowTransition&) = delete;

    /// MsoTriState; -1 when the slide advances after its time.
    int GetAdvanceOnTime();
    float GetAdvanceTime();
    /// Writes on every call, then keeps the value.
    void SetAdvanceTime(float seconds);
    /// Never throws: a failed read gives -2 (mixed), kept like a real value.
    int GetSpeed();
    /// Writes only when the value differs from GetSpeed.
    void SetSpeed(int speed);
    /// Never throws: a failed read gives 0, kept like a real value.
    int GetEntryEffect();
    int IsHidden();
    /// Whether the owning PowerPoint is 2010 or later. Never throws; when the
    /// transition cannot tell its application, false, and the next call asks again.
    bool IsDurationAvailable();
    /// Throws "Duration property is not available" before PowerPoint 2010.
    float GetDuration();
    /// Writes only when the value differs from GetDuration.
    void SetDuration(float seconds);

private:
    explicit CPptSlideShowTransition(PowerPoint::SlideShowTransition* transition);

    class CImpl;
    std::unique_ptr<CImpl> impl_;
};

} // namespace genswf
