#include "CSlideAnimationStep.h"

#include "CSlide.h"
#include "CSlideAnimationSteps.h"
#include "CSlides.h"
#include "Times.h"

#include <libpresentation/ISerializerAnimationStep.h>

#include <dvkutils/string_utils.h>

namespace libpresentation {

CSlideAnimationStep::CSlideAnimationStep(const ISerializerAnimationStep& serializer, CSlide& slide, unsigned int index)
    : serializer_(&serializer), slide_(&slide), index_(index)
{
}

CSlideAnimationStep::~CSlideAnimationStep() = default;

unsigned int CSlideAnimationStep::GetIndex() const
{
    return index_;
}

unsigned int CSlideAnimationStep::GetSlideIndex() const
{
    return slide_->GetIndex();
}

std::uint32_t CSlideAnimationStep::GetDuration() const
{
    if (!duration_)
        duration_ = serializer_->GetDuration();
    return *duration_;
}

void CSlideAnimationStep::SetDuration(std::uint32_t milliseconds)
{
    if (milliseconds == GetDuration())
        return;
    ClampDuration(milliseconds);
    duration_ = milliseconds;
    Invalidate();
}

void CSlideAnimationStep::ClampDuration(std::uint32_t& milliseconds) const
{
    if (milliseconds < 1)
        milliseconds = 1;
}

std::uint32_t CSlideAnimationStep::GetOffset() const
{
    if (offset_)
        return *offset_;
    // The first step starts after the transition, every other one after the
    // step before it. Go back to the nearest step whose offset is known, then
    // forward, caching each offset on the way.
    const CSlideAnimationSteps& steps = slide_->Steps();
    unsigned int first = index_;
    while (first > 0 && !steps.Step(first - 1).offset_)
        --first;
    std::uint32_t offset = slide_->GetTransitionDuration();
    if (first > 0) {
        const CSlideAnimationStep& known = steps.Step(first - 1);
        offset = AddTimes(*known.offset_, known.GetDuration());
    }
    for (unsigned int j = first; j < index_; ++j) {
        const CSlideAnimationStep& step = steps.Step(j);
        step.offset_ = offset;
        offset = AddTimes(offset, step.GetDuration());
    }
    offset_ = offset;
    return offset;
}

std::uint32_t CSlideAnimationStep::GetStartTime() const
{
    if (!startTime_)
        startTime_ = AddTimes(GetOffset(), slide_->GetStartTime());
    return *startTime_;
}

const std::wstring& CSlideAnimationStep::GetName() const
{
    if (!name_)
        name_ = serializer_->GetName();
    return *name_;
}

void CSlideAnimationStep::GetDisplayName(std::wstring& text, bool zeroBased) const
{
    text = dvkutils::uint_to_string(GetSlideIndex() + 1) + L"." +
           dvkutils::uint_to_string(zeroBased ? index_ : index_ + 1) + L" " + GetName();
}

void CSlideAnimationStep::Invalidate()
{
    // Everything after this step depends on its offset: the later steps of the
    // slide and every later slide. Cleared in loops, not through a chain of
    // calls, so a long presentation never recurses deeply.
    slide_->Steps().ClearTimesFrom(index_);
    slide_->List().ClearTimesFrom(slide_->GetIndex() + 1);
}

void CSlideAnimationStep::ClearTimes()
{
    offset_.reset();
    startTime_.reset();
}

} // namespace libpresentation
