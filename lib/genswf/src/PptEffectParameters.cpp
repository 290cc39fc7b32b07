/*
 * Holds an effect's parameters and lets CPptEffect replace two of them in memory. The setters fill
 * the cached values and call nothing on PowerPoint, so the picks made for a random effect do not
 * change the presentation itself.
 */
#include "PptEffectParameters.h"

#include <cassert>

namespace genswf {

boost::shared_ptr<CPptEffectParameters> CPptEffectParameters::Create(PowerPoint2003::EffectParameters* parameters)
{
    return boost::shared_ptr<CPptEffectParameters>(new CPptEffectParameters(parameters));
}

CPptEffectParameters::CPptEffectParameters(PowerPoint2003::EffectParameters* parameters) : parameters_(parameters)
{
    assert(parameters && "a wrapper is made only from an interface");
}

CPptEffectParameters::~CPptEffectParameters() = default;

void CPptEffectParameters::SetFloatParameter(float value)
{
    floatParameter_.value = value;
    floatParameter_.filled = true;
}

void CPptEffectParameters::SetDirection(int direction)
{
    direction_.value = direction;
    direction_.filled = true;
}

} // namespace genswf
