#pragma once

#include "Cached.h"
#include "Forward.h"

namespace genswf {

class CPptEffectInformation {
public:
    static boost::shared_ptr<CPptEffectInformation> Create(PowerPoint2003::EffectInformation* information);
    virtual ~CPptEffectInformation();
    CPptEffectInformation(const CPptEffectInformation&) = delete;
    CPptEffectInformation& operator=(const CPptEffectInformation&) = delete;

    /// MsoAnimTextUnitEffect: -1 mixed, 0 by paragraph, 1 by character, 2 by word.
    int GetTextUnitEffect();

private:
    explicit CPptEffectInformation(PowerPoint2003::EffectInformation* information);

    CComPtr<PowerPoint2003::EffectInformation> information_;
    SCached<int> textUnitEffect_;
};

} // namespace genswf
