#pragma once

#include <cstdint>
#include <string>

namespace libpresentation {

/// One animation step of a slide as read from the presentation file: the
/// stretch of time between two clicks of the slide show.
class ISerializerAnimationStep {
public:
    virtual ~ISerializerAnimationStep() = default;

    /// Milliseconds, at least 1.
    virtual std::uint32_t GetDuration() const = 0;
    /// May be empty.
    virtual const std::wstring& GetName() const = 0;
};

} // namespace libpresentation
