#pragma once

#include "Cached.h"
#include "Forward.h"

namespace genswf {

/// Holds the made-up parameters of a replaced random effect; nothing is
/// written to PowerPoint.
class CPptEffectParameters {
public:
    static boost::shared_ptr<CPptEffectParameters> Create(PowerPoint2003::EffectParameters* parameters);
    virtual ~CPptEffectParameters();
    CPptEffectParameters(const CPptEffectParameters&) = delete;
    CPptEffectParameters& operator=(const CPptEffectParameters&) = delete;

    void SetFloatParameter(float value);
    void SetDirection(int direction);

private:
    explicit CPptEffectParameters(PowerPoint2003::EffectParameters* parameters);

    CComPtr<PowerPoint2003::EffectParameters> parameters_;
    SCached<float> floatParameter_;
    SCached<int> direction_;
};

} // namespace genswf
