#pragma once

#include <libpresentation/Forward.h>

#include <cstdint>

namespace libpresentation {

/// The animation steps of one slide, in order. A slide has at least one.
class ISlideAnimationSteps {
public:
    virtual ~ISlideAnimationSteps() = default;

    virtual unsigned int GetCount() const = 0;
    /// Throws std::out_of_range "animation step index" past the end.
    virtual const ISlideAnimationStep& GetStep(unsigned int index) const = 0;
    virtual ISlideAnimationStep& GetStep(unsigned int index) = 0;
    /// Always false: nothing can add a secondary item.
    virtual bool HasSecondaryItems() const = 0;
    /// Throws std::runtime_error "not implemented".
    virtual void AddSecondaryItem(ISlideAnimationStep* item) = 0;
    virtual void ClearSecondaryItems() = 0;
    /// The sum of the steps' durations.
    virtual std::uint32_t GetDuration() const = 0;
    /// Drops the cached times of every step and of every later slide.
    virtual void InvalidateTimes() = 0;
};

} // namespace libpresentation
