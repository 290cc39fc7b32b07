#pragma once

#include <libpresentation/Forward.h>

#include <cstdint>

namespace libpresentation {

/// The slides of the presentation in their order. The first starts at 0, each
/// other one where the previous one ends. Times are milliseconds.
class ISlides {
public:
    virtual ~ISlides() = default;

    virtual unsigned int GetCount() const = 0;
    /// Throws std::out_of_range "slide index" past the end.
    virtual const ISlide& GetSlide(unsigned int index) const = 0;
    virtual ISlide& GetSlide(unsigned int index) = 0;
    /// In points.
    virtual float GetSlideWidth() const = 0;
    virtual float GetSlideHeight() const = 0;
    /// The sum of the slides' durations.
    virtual std::uint32_t GetDuration() const = 0;
    virtual const ISlidesModified& GetSlidesModified() const = 0;
    virtual ISlidesModified& GetSlidesModified() = 0;
    /// Drops the cached times from slide `index` on; throws std::out_of_range
    /// "slide index" past the end.
    virtual void InvalidateTimes(unsigned int index) = 0;
};

} // namespace libpresentation
