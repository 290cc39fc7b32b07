#pragma once

#include <cstdint>
#include <string>

namespace libpresentation {

/// One animation step of a slide on the presentation timeline. Times are
/// milliseconds.
class ISlideAnimationStep {
public:
    virtual ~ISlideAnimationStep() = default;

    /// Zero-based within the slide.
    virtual unsigned int GetIndex() const = 0;
    virtual unsigned int GetSlideIndex() const = 0;
    virtual std::uint32_t GetDuration() const = 0;
    /// Stores the clamped value and moves every later step and slide; an
    /// unchanged value does nothing.
    virtual void SetDuration(std::uint32_t milliseconds) = 0;
    /// Raises a value below 1 to 1: a step never lasts 0.
    virtual void ClampDuration(std::uint32_t& milliseconds) const = 0;
    /// Start within the slide, after its transition and the earlier steps.
    virtual std::uint32_t GetOffset() const = 0;
    /// Start on the presentation timeline.
    virtual std::uint32_t GetStartTime() const = 0;
    /// May be empty.
    virtual const std::wstring& GetName() const = 0;
    /// "<slide number>.<step number> <name>": the slide number is always
    /// one-based, the step number zero-based when asked; the blank stays when
    /// the name is empty.
    virtual void GetDisplayName(std::wstring& text, bool zeroBased) const = 0;
    /// Drops the cached times of this step and of everything after it.
    virtual void Invalidate() = 0;
};

} // namespace libpresentation
