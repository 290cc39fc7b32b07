/*
 * Wraps a shape collection, giving its shapes by zero-based index and its title shape apart from
 * them. GetCount and GetItem share one item cache, so a count once read stays even when PowerPoint
 * gains a shape.
 */
#include "PptShapes.h"

#include "PptShape.h"
#include "Wrap.h"

namespace genswf {

class CPptShapes::CImpl {
public:
    explicit CImpl(PowerPoint::Shapes* shapes) : shapes(shapes) {}

    auto ReadCount()
    {
        return [this](LONG* count) { return shapes->get_Count(count); };
    }
    auto ReadItem()
    {
        // Item takes a VARIANT here, unlike that of a sequence, so the index goes through
        // ItemByVariant.
        return [this](int oneBased, PowerPoint::Shape** shape) { return ItemByVariant(shapes.p, oneBased, shape); };
    }

    CComPtr<PowerPoint::Shapes> shapes;
    CItemCache<PowerPoint::Shape, CPptShape> items;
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
    return impl_->items.Count(impl_->ReadCount(), GENSWF_SITE);
}

boost::shared_ptr<CPptShape> CPptShapes::GetItem(int index)
{
    return impl_->items.Wrapper(index, impl_->ReadCount(), impl_->ReadItem(), GENSWF_SITE);
}

bool CPptShapes::HasTitle()
{
    return ReadOnce(impl_->hasTitle, impl_->shapes.p, &PowerPoint::Shapes::get_HasTitle, GENSWF_SITE) ==
           PowerPoint::msoTrue;
}

boost::shared_ptr<CPptShape> CPptShapes::GetTitle()
{
    // PowerPoint fails this read when there is no title, so ask HasTitle first. The title has its
    // own wrapper, distinct from the one GetItem gives for the same shape.
    return ChildOnce(impl_->titleInterface, impl_->title, impl_->shapes.p, &PowerPoint::Shapes::get_Title, GENSWF_SITE);
}

} // namespace genswf
