#include "PptSlideShowTransition.h"

#include "PPTApplication.h"
#include "Wrap.h"

namespace genswf {

class CPptSlideShowTransition::CImpl {
public:
    // The newer interface that has Duration, queried afresh for each use.
    CComPtr<PowerPoint2003::SlideShowTransition> Newer()
    {
        CComPtr<PowerPoint2003::SlideShowTransition> newer;
        Check(transition->QueryInterface(&newer), GENSWF_SITE);
        return newer;
    }

    CComPtr<PowerPoint::SlideShowTransition> transition;
    SCached<int> advanceOnTime;
    SCached<float> advanceTime;
    SCached<int> speed;
    SCached<int> entryEffect;
    SCached<int> hidden;
    SCached<float> duration;
    SCached<int> applicationVersion;
};

boost::shared_ptr<CPptSlideShowTransition> CPptSlideShowTransition::Create(PowerPoint::SlideShowTransition* transition)
{
    return boost::shared_ptr<CPptSlideShowTransition>(new CPptSlideShowTransition(transition));
}

CPptSlideShowTransition::CPptSlideShowTransition(PowerPoint::SlideShowTransition* transition)
    : impl_(std::make_unique<CImpl>())
{
    assert(transition && "a wrapper is made only from an interface");
    Check(transition->QueryInterface(&impl_->transition), GENSWF_SITE);
}

CPptSlideShowTransition::~CPptSlideShowTransition() = default;

int CPptSlideShowTransition::GetAdvanceOnTime()
{
    return ReadOnce(impl_->advanceOnTime, impl_->transition.p, &PowerPoint::SlideShowTransition::get_AdvanceOnTime,
                    GENSWF_SITE);
}

float CPptSlideShowTransition::GetAdvanceTime()
{
    return ReadOnce(impl_->advanceTime, impl_->transition.p, &PowerPoint::SlideShowTransition::get_AdvanceTime,
                    GENSWF_SITE);
}

void CPptSlideShowTransition::SetAdvanceTime(float seconds)
{
    Check(impl_->transition->put_AdvanceTime(seconds), GENSWF_SITE);
    impl_->advanceTime.value = seconds;
    impl_->advanceTime.filled = true;
}

int CPptSlideShowTransition::GetSpeed()
{
    return ReadOnceOr(impl_->speed, impl_->transition.p, &PowerPoint::SlideShowTransition::get_Speed, -2);
}

void CPptSlideShowTransition::SetSpeed(int speed)
{
    if (speed == GetSpeed())
        return;
    Check(impl_->transition->put_Speed(static_cast<PowerPoint::PpTransitionSpeed>(speed)), GENSWF_SITE);
    impl_->speed.value = speed;
}

int CPptSlideShowTransition::GetEntryEffect()
{
    return ReadOnceOr(impl_->entryEffect, impl_->transition.p, &PowerPoint::SlideShowTransition::get_EntryEffect, 0);
}

int CPptSlideShowTransition::IsHidden()
{
    return ReadOnce(impl_->hidden, impl_->transition.p, &PowerPoint::SlideShowTransition::get_Hidden, GENSWF_SITE);
}

bool CPptSlideShowTransition::IsDurationAvailable()
{
    if (impl_->applicationVersion.filled)
        return impl_->applicationVersion.value >= PowerPoint::kPowerPoint2010;
    CComPtr<PowerPoint::_Application> owner;
    if (FAILED(impl_->transition->get_Application(&owner)) || !owner)
        return false;
    CComPtr<PowerPoint::_Application> application;
    if (FAILED(owner->QueryInterface(&application)) || !application)
        return false;
    impl_->applicationVersion.value = CPPTApplication::Create(application)->GetVersion();
    impl_->applicationVersion.filled = true;
    return impl_->applicationVersion.value >= PowerPoint::kPowerPoint2010;
}

float CPptSlideShowTransition::GetDuration()
{
    if (!IsDurationAvailable())
        throw CPPTException(L"Duration property is not available");
    if (impl_->duration.filled)
        return impl_->duration.value;
    float seconds = 0;
    Check(impl_->Newer()->get_Duration(&seconds), GENSWF_SITE);
    impl_->duration.value = seconds;
    impl_->duration.filled = true;
    return seconds;
}

void CPptSlideShowTransition::SetDuration(float seconds)
{
    if (seconds == GetDuration())
        return;
    Check(impl_->Newer()->put_Duration(seconds), GENSWF_SITE);
    impl_->duration.value = seconds;
}

} // namespace genswf
