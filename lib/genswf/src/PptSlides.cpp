#include "PptSlides.h"

#include "PptSlide.h"
#include "Wrap.h"

namespace genswf {

class CPptSlides::CImpl {
public:
    explicit CImpl(PowerPoint::Slides* slides) : slides(slides) {}

    auto ReadCount()
    {
        return [this](LONG* count) { return slides->get_Count(count); };
    }
    auto ReadItem()
    {
        return [this](int oneBased, PowerPoint::_Slide** slide) { return ItemByVariant(slides.p, oneBased, slide); };
    }

    CComPtr<PowerPoint::Slides> slides;
    CItemCache<PowerPoint::_Slide, CPptSlide> items;
};

boost::shared_ptr<CPptSlides> CPptSlides::Create(PowerPoint::Slides* slides)
{
    return boost::shared_ptr<CPptSlides>(new CPptSlides(slides));
}

CPptSlides::CPptSlides(PowerPoint::Slides* slides) : impl_(std::make_unique<CImpl>(slides))
{
    assert(slides && "a wrapper is made only from an interface");
}

CPptSlides::~CPptSlides() = default;

unsigned CPptSlides::GetCount()
{
    return static_cast<unsigned>(impl_->items.Count(impl_->ReadCount(), GENSWF_SITE));
}

CComPtr<PowerPoint::_Slide> CPptSlides::GetItemInterface(int index)
{
    return impl_->items.Interface(index, impl_->ReadCount(), impl_->ReadItem(), GENSWF_SITE);
}

boost::shared_ptr<CPptSlide> CPptSlides::GetItem(int index)
{
    return impl_->items.Wrapper(index, impl_->ReadCount(), impl_->ReadItem(), GENSWF_SITE);
}

} // namespace genswf
