#include "PptSlideRange.h"

#include "PptShapes.h"
#include "Wrap.h"

namespace genswf {

class CPptSlideRange::CImpl {
public:
    explicit CImpl(PowerPoint::SlideRange* range) : range(range) {}

    CComPtr<PowerPoint::SlideRange> range;
    CComPtr<PowerPoint::Shapes> shapesInterface;
    boost::shared_ptr<CPptShapes> shapes;
};

boost::shared_ptr<CPptSlideRange> CPptSlideRange::Create(PowerPoint::SlideRange* range)
{
    if (!range)
        return nullptr;
    return boost::shared_ptr<CPptSlideRange>(new CPptSlideRange(range));
}

CPptSlideRange::CPptSlideRange(PowerPoint::SlideRange* range) : impl_(std::make_unique<CImpl>(range)) {}

CPptSlideRange::~CPptSlideRange() = default;

CComPtr<PowerPoint::Shapes> CPptSlideRange::GetShapesInterface()
{
    if (!impl_->shapesInterface) {
        CComPtr<PowerPoint::Shapes> shapes;
        Check(impl_->range->get_Shapes(&shapes), GENSWF_SITE);
        if (!shapes)
            ThrowPPT(GENSWF_SITE);
        impl_->shapesInterface = shapes;
    }
    return impl_->shapesInterface;
}

boost::shared_ptr<CPptShapes> CPptSlideRange::GetShapes()
{
    if (!impl_->shapes)
        impl_->shapes = CPptShapes::Create(GetShapesInterface());
    return impl_->shapes;
}

} // namespace genswf
