#pragma once

#include "Cached.h"
#include "Forward.h"

namespace genswf {

/// The slide size of a presentation, in points.
class CPptPageSetup {
public:
    static boost::shared_ptr<CPptPageSetup> Create(PowerPoint::PageSetup* pageSetup);
    virtual ~CPptPageSetup();
    CPptPageSetup(const CPptPageSetup&) = delete;
    CPptPageSetup& operator=(const CPptPageSetup&) = delete;

    float GetSlideWidth();
    float GetSlideHeight();

private:
    explicit CPptPageSetup(PowerPoint::PageSetup* pageSetup);

    CComPtr<PowerPoint::PageSetup> pageSetup_;
    SCached<float> width_;
    SCached<float> height_;
};

} // namespace genswf
