/*
 * Holds one animation step of a slide, with its duration and name taken at construction and handed
 * back without another call to the application.
 */
#include <libpresentation/CSerializerAnimationStep.h>

#include <utility>

namespace libpresentation {

CSerializerAnimationStep::CSerializerAnimationStep(std::uint32_t duration, std::wstring name)
    : duration_(duration), name_(std::move(name))
{
}

CSerializerAnimationStep::~CSerializerAnimationStep() = default;

std::uint32_t CSerializerAnimationStep::GetDuration() const
{
    return duration_;
}

const std::wstring& CSerializerAnimationStep::GetName() const
{
    return name_;
}

} // namespace libpresentation
