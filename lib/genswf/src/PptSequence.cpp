/*
 * Wraps an animation sequence and hands out its effects one at a time. The count and the item
 * wrappers live in one CItemCache, which is given the COM reads as lambdas and calls them for what
 * it does not yet hold. Callers count from zero and PowerPoint from one, so GetItem(0) reaches
 * Item(1).
 */
#include "PptSequence.h"

#include "PptEffect.h"
#include "Wrap.h"

namespace genswf {

class CPptSequence::CImpl {
public:
    explicit CImpl(PowerPoint2003::Sequence* sequence) : sequence(sequence) {}

    auto ReadCount()
    {
        // Captures this, so the lambda must not outlive the CImpl.
        return [this](LONG* count) { return sequence->get_Count(count); };
    }
    // A sequence's Item takes the one-based index as a plain long.
    auto ReadItem()
    {
        return [this](int oneBased, PowerPoint2003::Effect** effect) { return sequence->Item(oneBased, effect); };
    }

    CComPtr<PowerPoint2003::Sequence> sequence;
    CItemCache<PowerPoint2003::Effect, CPptEffect> items;
};

boost::shared_ptr<CPptSequence> CPptSequence::Create(PowerPoint2003::Sequence* sequence)
{
    return boost::shared_ptr<CPptSequence>(new CPptSequence(sequence));
}

CPptSequence::CPptSequence(PowerPoint2003::Sequence* sequence) : impl_(std::make_unique<CImpl>(sequence))
{
    assert(sequence && "a wrapper is made only from an interface");
}

CPptSequence::~CPptSequence() = default;

int CPptSequence::GetCount()
{
    return impl_->items.Count(impl_->ReadCount(), GENSWF_SITE);
}

boost::shared_ptr<CPptEffect> CPptSequence::GetItem(int index)
{
    return impl_->items.Wrapper(index, impl_->ReadCount(), impl_->ReadItem(), GENSWF_SITE);
}

} // namespace genswf
