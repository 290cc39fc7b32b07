#include "CSlides.h"

#include "CSlide.h"
#include "Times.h"

#include <libpresentation/ISerializerPresentation.h>

#include <stdexcept>

namespace libpresentation {

CSlides::CSlides(const ISerializerPresentation& serializer) : serializer_(&serializer)
{
    const unsigned int count = serializer.GetSlideCount();
    slides_.reserve(count);
    for (unsigned int i = 0; i < count; ++i)
        slides_.push_back(new CSlide(serializer.GetSlide(i), *this, i));
}

CSlides::~CSlides() = default;

unsigned int CSlides::GetCount() const
{
    return static_cast<unsigned int>(slides_.size());
}

const ISlide& CSlides::GetSlide(unsigned int index) const
{
    if (index >= slides_.size())
        throw std::out_of_range("slide index");
    return slides_[index];
}

ISlide& CSlides::GetSlide(unsigned int index)
{
    if (index >= slides_.size())
        throw std::out_of_range("slide index");
    return slides_[index];
}

float CSlides::GetSlideWidth() const
{
    return serializer_->GetSlideWidth();
}

float CSlides::GetSlideHeight() const
{
    return serializer_->GetSlideHeight();
}

std::uint32_t CSlides::GetDuration() const
{
    std::uint32_t total = 0;
    for (const CSlide& slide : slides_)
        total = AddTimes(total, slide.GetDuration());
    return total;
}

const ISlidesModified& CSlides::GetSlidesModified() const
{
    return modified_;
}

ISlidesModified& CSlides::GetSlidesModified()
{
    return modified_;
}

void CSlides::InvalidateTimes(unsigned int index)
{
    if (index >= slides_.size())
        throw std::out_of_range("slide index");
    ClearTimesFrom(index);
}

void CSlides::ClearTimesFrom(unsigned int first)
{
    for (std::size_t i = first; i < slides_.size(); ++i)
        slides_[i].ClearTimes();
}

} // namespace libpresentation
