#include "PptSequence.h"

#include "PptEffect.h"
#include "Wrap.h"

#include <algorithm>
#include <vector>

namespace genswf {

class CPptSequence::CImpl {
public:
    explicit CImpl(PowerPoint2003::Sequence* sequence) : sequence(sequence) {}

    CComPtr<PowerPoint2003::Sequence> sequence;
    SCached<int> count;
    std::vector<CComPtr<PowerPoint2003::Effect>> interfaces;
    std::vector<boost::shared_ptr<CPptEffect>> wrappers;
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
    if (!impl_->count.filled) {
        ReadOnce(impl_->count, impl_->sequence.p, &PowerPoint2003::Sequence::get_Count, GENSWF_SITE);
        impl_->count.value = std::max(impl_->count.value, 0);
        impl_->interfaces.resize(static_cast<std::size_t>(impl_->count.value));
        impl_->wrappers.resize(static_cast<std::size_t>(impl_->count.value));
    }
    return impl_->count.value;
}

boost::shared_ptr<CPptEffect> CPptSequence::GetItem(int index)
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    const auto slot = static_cast<std::size_t>(index);
    if (!impl_->wrappers[slot]) {
        if (!impl_->interfaces[slot]) {
            // A sequence's Item takes the one-based index as a plain long.
            CComPtr<PowerPoint2003::Effect> effect;
            Check(impl_->sequence->Item(index + 1, &effect), GENSWF_SITE);
            if (!effect)
                ThrowPPT(GENSWF_SITE);
            impl_->interfaces[slot] = effect;
        }
        impl_->wrappers[slot] = CPptEffect::Create(impl_->interfaces[slot]);
    }
    return impl_->wrappers[slot];
}

} // namespace genswf
