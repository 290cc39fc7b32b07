/*
 * Wraps an animation effect and hides PowerPoint's random effect from its users by putting a
 * concrete one in its place. Asking for the timing or the parameters triggers the replacement: a
 * type, direction and float parameter are picked and written into this object's cache and the
 * child wrappers. The two getters and ResolveRandomEffect call each other, so each must store its
 * own result before it goes on.
 */
#include "PptEffect.h"

#include "PptEffectInformation.h"
#include "PptEffectParameters.h"
#include "PptShape.h"
#include "PptTiming.h"
#include "RandomEffect.h"
#include "Wrap.h"

namespace genswf {

boost::shared_ptr<CPptEffect> CPptEffect::Create(PowerPoint2003::Effect* effect)
{
    return boost::shared_ptr<CPptEffect>(new CPptEffect(effect));
}

CPptEffect::CPptEffect(PowerPoint2003::Effect* effect) : effect_(effect)
{
    assert(effect && "a wrapper is made only from an interface");
}

CPptEffect::~CPptEffect() = default;

boost::shared_ptr<CPptShape> CPptEffect::GetShape()
{
    // A flag rather than the pointer marks the read as done, because an effect without a shape is
    // a valid answer and would otherwise be asked for again each time.
    if (!shapeFilled_) {
        CComPtr<PowerPoint::Shape> shape;
        Check(effect_->get_Shape(&shape), GENSWF_SITE);
        if (shape) {
            Check(shape->QueryInterface(&shapeInterface_), GENSWF_SITE);
            shape_ = CPptShape::Create(shapeInterface_);
        }
        shapeFilled_ = true;
    }
    return shape_;
}

boost::shared_ptr<CPptTiming> CPptEffect::GetTiming()
{
    if (timing_)
        return timing_;
    ChildOnce(timingInterface_, timing_, effect_.p, &PowerPoint2003::Effect::get_Timing, GENSWF_SITE);
    ResolveRandomEffect();
    return timing_;
}

boost::shared_ptr<CPptEffectInformation> CPptEffect::GetEffectInformation()
{
    return ChildOnce(informationInterface_, information_, effect_.p, &PowerPoint2003::Effect::get_EffectInformation,
                     GENSWF_SITE);
}

boost::shared_ptr<CPptEffectParameters> CPptEffect::GetEffectParameters()
{
    if (parameters_)
        return parameters_;
    ChildOnce(parametersInterface_, parameters_, effect_.p, &PowerPoint2003::Effect::get_EffectParameters, GENSWF_SITE);
    ResolveRandomEffect();
    return parameters_;
}

int CPptEffect::GetParagraph()
{
    if (!paragraph_.filled) {
        // Marked before the read, so a failure is kept as well and not thrown. PowerPoint counts
        // paragraphs from one: 3 becomes 2, while 0 and a failed read both give -1.
        paragraph_.filled = true;
        LONG paragraph = 0;
        paragraph_.value = SUCCEEDED(effect_->get_Paragraph(&paragraph)) ? static_cast<int>(paragraph) - 1 : -1;
    }
    return paragraph_.value;
}

std::wstring CPptEffect::GetDisplayName()
{
    return ReadOnce(displayName_, effect_.p, &PowerPoint2003::Effect::get_DisplayName, GENSWF_SITE);
}

void CPptEffect::ResolveRandomEffect()
{
    // A type that can't be read falls back to 0, which leaves the effect as it is.
    ReadOnceOr(effectType_, effect_.p, &PowerPoint2003::Effect::get_EffectType, 0);
    if (effectType_.value != PowerPoint::msoAnimEffectRandomEffects)
        return;
    int effectType = 0;
    int direction = 0;
    float floatParameter = 0;
    PickRandomEffect(effectType, direction, floatParameter);
    // Cached before the parameters and timing are taken: their getters run
    // this again for a new wrapper, and must stop above.
    effectType_.value = effectType;
    try {
        boost::shared_ptr<CPptEffectParameters> parameters = GetEffectParameters();
        parameters->SetDirection(direction);
        parameters->SetFloatParameter(floatParameter);
        GetTiming()->SetRandomTiming();
    } catch (...) {
        // Half a replacement would stay for good: forget it all, so that the
        // next call resolves the effect again from the start.
        ForgetResolution();
        throw;
    }
}

void CPptEffect::ForgetResolution()
{
    effectType_ = SCached<int>();
    // Wrapper and interface go together, or the next getter would return the half-changed wrapper
    // without resolving again.
    timing_.reset();
    timingInterface_.Release();
    parameters_.reset();
    parametersInterface_.Release();
}

} // namespace genswf
