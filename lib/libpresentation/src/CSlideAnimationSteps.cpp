#include "CSlideAnimationSteps.h"

#include "CSlideAnimationStep.h"
#include "Times.h"

#include <libpresentation/ISerializerSlide.h>

#include <stdexcept>

namespace libpresentation {

CSlideAnimationSteps::CSlideAnimationSteps(const ISerializerSlide& serializer, CSlide& slide)
{
    const unsigned int count = serializer.GetAnimationStepCount();
    steps_.reserve(count);
    for (unsigned int j = 0; j < count; ++j)
        steps_.push_back(new CSlideAnimationStep(*serializer.GetAnimationStep(j), slide, j));
}

CSlideAnimationSteps::~CSlideAnimationSteps() = default;

unsigned int CSlideAnimationSteps::GetCount() const
{
    return static_cast<unsigned int>(steps_.size());
}

const ISlideAnimationStep& CSlideAnimationSteps::GetStep(unsigned int index) const
{
    if (index >= steps_.size())
        throw std::out_of_range("animation step index");
    return steps_[index];
}

ISlideAnimationStep& CSlideAnimationSteps::GetStep(unsigned int index)
{
    if (index >= steps_.size())
        throw std::out_of_range("animation step index");
    return steps_[index];
}

bool CSlideAnimationSteps::HasSecondaryItems() const
{
    return !secondaryItems_.empty();
}

void CSlideAnimationSteps::AddSecondaryItem(ISlideAnimationStep*)
{
    throw std::runtime_error("not implemented");
}

void CSlideAnimationSteps::ClearSecondaryItems()
{
    secondaryItems_.clear();
}

std::uint32_t CSlideAnimationSteps::GetDuration() const
{
    std::uint32_t total = 0;
    for (const CSlideAnimationStep& step : steps_)
        total = AddTimes(total, step.GetDuration());
    return total;
}

void CSlideAnimationSteps::InvalidateTimes()
{
    if (!steps_.empty())
        steps_.front().Invalidate();
}

void CSlideAnimationSteps::ClearTimesFrom(unsigned int first)
{
    for (std::size_t j = first; j < steps_.size(); ++j)
        steps_[j].ClearTimes();
}

} // namespace libpresentation
