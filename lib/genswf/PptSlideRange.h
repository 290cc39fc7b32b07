#pragma once

#include "Forward.h"

#include <memory>

namespace genswf {

/// A slide range; the system gets one as a slide's notes page.
class CPptSlideRange {
public:
    /// Empty for a null range.
    static boost::shared_ptr<CPptSlideRange> Create(PowerPoint::SlideRange* range);
    virtual ~CPptSlideRange();
    CPptSlideRange(const CPptSlideRange&) = delete;
    CPptSlideRange& operator=(const CPptSlideRange&) = delete;

    /// A new counted reference to the range's shapes, read once.
    CComPtr<PowerPoint::Shapes> GetShapesInterface();
    boost::shared_ptr<CPptShapes> GetShapes();

private:
    explicit CPptSlideRange(PowerPoint::SlideRange* range);

    class CImpl;
    std::unique_ptr<CImpl> impl_;
};

} // namespace genswf
