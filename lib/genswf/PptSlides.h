#pragma once

#include "Forward.h"

#include <memory>

namespace genswf {

/// A presentation's slides by zero-based index. The count is read once; an
/// index outside it gives an empty result without asking PowerPoint.
class CPptSlides {
public:
    static boost::shared_ptr<CPptSlides> Create(PowerPoint::Slides* slides);
    virtual ~CPptSlides();
    CPptSlides(const CPptSlides&) = delete;
    CPptSlides& operator=(const CPptSlides&) = delete;

    unsigned GetCount();
    /// A counted reference, or null for an index outside the slides.
    CComPtr<PowerPoint::_Slide> GetItemInterface(int index);
    /// The same wrapper on every call for an index; empty outside the slides.
    boost::shared_ptr<CPptSlide> GetItem(int index);

private:
    explicit CPptSlides(PowerPoint::Slides* slides);

    class CImpl;
    std::unique_ptr<CImpl> impl_;
};

} // namespace genswf
