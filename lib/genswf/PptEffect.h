#pragma once

#include "Cached.h"
#include "Forward.h"

#include <string>

namespace genswf {

/// One animation effect. A random effect (type 24) is replaced, when its
/// timing or parameters are first asked for, by a concrete effect with made-up
/// parameters and timing; PowerPoint keeps its random effect.
class CPptEffect {
public:
    static boost::shared_ptr<CPptEffect> Create(PowerPoint2003::Effect* effect);
    virtual ~CPptEffect();
    CPptEffect(const CPptEffect&) = delete;
    CPptEffect& operator=(const CPptEffect&) = delete;

    /// Empty when the effect animates no shape; that is kept too.
    boost::shared_ptr<CPptShape> GetShape();
    boost::shared_ptr<CPptTiming> GetTiming();
    boost::shared_ptr<CPptEffectInformation> GetEffectInformation();
    boost::shared_ptr<CPptEffectParameters> GetEffectParameters();
    /// Zero-based. Never throws: a failed read gives -1, kept like a real value.
    int GetParagraph();
    std::wstring GetDisplayName();
    /// Replaces a random effect once per wrapper; runs inside GetTiming and
    /// GetEffectParameters. When the made-up parameters or timing cannot be
    /// stored, the effect is left unresolved (the exception passes on) and the
    /// next call resolves it from the start.
    void ResolveRandomEffect();

private:
    explicit CPptEffect(PowerPoint2003::Effect* effect);
    void ForgetResolution();

    CComPtr<PowerPoint2003::Effect> effect_;
    bool shapeFilled_ = false;
    CComPtr<PowerPoint::Shape> shapeInterface_;
    boost::shared_ptr<CPptShape> shape_;
    CComPtr<PowerPoint2003::Timing> timingInterface_;
    boost::shared_ptr<CPptTiming> timing_;
    CComPtr<PowerPoint2003::EffectInformation> informationInterface_;
    boost::shared_ptr<CPptEffectInformation> information_;
    CComPtr<PowerPoint2003::EffectParameters> parametersInterface_;
    boost::shared_ptr<CPptEffectParameters> parameters_;
    SCached<int> effectType_;
    SCached<int> paragraph_;
    SCached<std::wstring> displayName_;
};

} // namespace genswf
