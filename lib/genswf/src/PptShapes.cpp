#include "PptShapes.h"

#include "PptShape.h"
#include "Wrap.h"

#include <algorithm>
#include <vector>

namespace genswf {

class CPptShapes::CImpl {
public:
    explicit CImpl(PowerPoint::Shapes* shapes) : shapes(shapes) {}

    CComPtr<PowerPoint::Shapes> shapes;
    SCached<int> count;
    std::vector<CComPtr<PowerPoint::Shape>> interfaces;
    std::vector<boost::shared_ptr<CPptShape>> wrappers;
    SCached<int> hasTitle;
    CComPtr<PowerPoint::Shape> titleInterface;
    boost::shared_ptr<CPptShape> title;
};

boost::shared_ptr<CPptShapes> CPptShapes::Create(PowerPoint::Shapes* shapes)
{
    return boost::shared_ptr<CPptShapes>(new CPptShapes(shapes));
}

CPptShapes::CPptShapes(PowerPoint::Shapes* shapes) : impl_(std::make_unique<CImpl>(shapes))
{
    assert(shapes && "a wrapper is made only from an interface");
}

CPptShapes::~CPptShapes() = default;

int CPptShapes::GetCount()
{
    if (!impl_->count.filled) {
        ReadOnce(impl_->count, impl_->shapes.p, &PowerPoint::Shapes::get_Count, GENSWF_SITE);
        impl_->count.value = std::max(impl_->count.value, 0);
        impl_->interfaces.resize(static_cast<std::size_t>(impl_->count.value));
        impl_->wrappers.resize(static_cast<std::size_t>(impl_->count.value));
    }
    return impl_->count.value;
}

boost::shared_ptr<CPptShape> CPptShapes::GetItem(int index)
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    const auto slot = static_cast<std::size_t>(index);
    if (!impl_->wrappers[slot]) {
        if (!impl_->interfaces[slot]) {
            VARIANT item = IndexVariant(index + 1);
            CComPtr<PowerPoint::Shape> shape;
            const HRESULT hr = impl_->shapes->Item(item, &shape);
            VariantClear(&item);
            Check(hr, GENSWF_SITE);
            if (!shape)
                ThrowPPT(GENSWF_SITE);
            impl_->interfaces[slot] = shape;
        }
        impl_->wrappers[slot] = CPptShape::Create(impl_->interfaces[slot]);
    }
    return impl_->wrappers[slot];
}

bool CPptShapes::HasTitle()
{
    return ReadOnce(impl_->hasTitle, impl_->shapes.p, &PowerPoint::Shapes::get_HasTitle, GENSWF_SITE) ==
           PowerPoint::msoTrue;
}

boost::shared_ptr<CPptShape> CPptShapes::GetTitle()
{
    return ChildOnce(impl_->titleInterface, impl_->title, impl_->shapes.p, &PowerPoint::Shapes::get_Title,
                     GENSWF_SITE);
}

} // namespace genswf
