/*
 * Wraps an effect's information object and reads from it how the text is split for animation,
 * through ReadOnce, so the value is kept in the wrapper and a failure carries the throw site.
 */
#include "PptEffectInformation.h"

#include "Wrap.h"

namespace genswf {

boost::shared_ptr<CPptEffectInformation> CPptEffectInformation::Create(PowerPoint2003::EffectInformation* information)
{
    return boost::shared_ptr<CPptEffectInformation>(new CPptEffectInformation(information));
}

CPptEffectInformation::CPptEffectInformation(PowerPoint2003::EffectInformation* information) : information_(information)
{
    assert(information && "a wrapper is made only from an interface");
}

CPptEffectInformation::~CPptEffectInformation() = default;

int CPptEffectInformation::GetTextUnitEffect()
{
    return ReadOnce(textUnitEffect_, information_.p, &PowerPoint2003::EffectInformation::get_TextUnitEffect,
                    GENSWF_SITE);
}

} // namespace genswf
