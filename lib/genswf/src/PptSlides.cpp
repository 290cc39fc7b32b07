#include "PptSlides.h"

#include "PptSlide.h"
#include "Wrap.h"

#include <vector>

namespace genswf {

class CPptSlides::CImpl {
public:
    explicit CImpl(PowerPoint::Slides* slides) : slides(slides) {}

    CComPtr<PowerPoint::Slides> slides;
    std::vector<CComPtr<PowerPoint::_Slide>> interfaces;
    std::vector<boost::shared_ptr<CPptSlide>> wrappers;
    bool countFilled = false;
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
    if (impl_->countFilled)
        return static_cast<unsigned>(impl_->interfaces.size());
    LONG count = 0;
    Check(impl_->slides->get_Count(&count), GENSWF_SITE);
    const std::size_t size = count > 0 ? static_cast<std::size_t>(count) : 0;
    impl_->interfaces.resize(size);
    impl_->wrappers.resize(size);
    impl_->countFilled = true;
    return static_cast<unsigned>(size);
}

CComPtr<PowerPoint::_Slide> CPptSlides::GetItemInterface(int index)
{
    if (index < 0 || static_cast<unsigned>(index) >= GetCount())
        return nullptr;
    CComPtr<PowerPoint::_Slide>& entry = impl_->interfaces[static_cast<std::size_t>(index)];
    if (!entry) {
        VARIANT item = IndexVariant(index + 1);
        CComPtr<PowerPoint::_Slide> slide;
        const HRESULT hr = impl_->slides->Item(item, &slide);
        VariantClear(&item);
        Check(hr, GENSWF_SITE);
        if (!slide)
            ThrowPPT(GENSWF_SITE);
        entry = slide;
    }
    return entry;
}

boost::shared_ptr<CPptSlide> CPptSlides::GetItem(int index)
{
    if (index < 0 || static_cast<unsigned>(index) >= GetCount())
        return nullptr;
    boost::shared_ptr<CPptSlide>& entry = impl_->wrappers[static_cast<std::size_t>(index)];
    if (!entry)
        entry = CPptSlide::Create(GetItemInterface(index));
    return entry;
}

} // namespace genswf
