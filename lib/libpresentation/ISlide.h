#pragma once

#include <libpresentation/Forward.h>

#include <win32/gdi.h>

#include <cstdint>
#include <string>

namespace libpresentation {

/// One slide on the presentation timeline: its transition, then its animation
/// steps. It starts where the previous slide ends. Times are milliseconds.
class ISlide {
public:
    virtual ~ISlide() = default;

    virtual const std::wstring& GetTitle() const = 0;
    /// Zero-based.
    virtual unsigned int GetIndex() const = 0;
    /// "<number>. <title>", the number one-based unless `zeroBased`.
    virtual void GetDisplayName(std::wstring& text, bool zeroBased) const = 0;
    /// Writes a picture of the slide to `path`; false when it was refused.
    virtual bool ExportImage(const std::wstring& path, unsigned int width, unsigned int height) const = 0;
    /// A bitmap of the slide picture of that size in pixels, which the caller
    /// owns and deletes, or null when the picture cannot be made. The picture
    /// passes through a temporary file that is gone when this returns.
    virtual HBITMAP GetThumbnail(unsigned int width, unsigned int height) const = 0;
    /// 0 for a slide without a transition effect.
    virtual std::uint32_t GetTransitionDuration() const = 0;
    /// The transition plus every step.
    virtual std::uint32_t GetDuration() const = 0;
    virtual const ISlideAnimationSteps& GetAnimationSteps() const = 0;
    virtual ISlideAnimationSteps& GetAnimationSteps() = 0;
    virtual std::uint32_t GetStartTime() const = 0;
    virtual std::uint32_t GetEndTime() const = 0;
    /// Stores the clamped value and moves every later step and slide. Does
    /// nothing on a slide without a transition effect or for an unchanged value.
    virtual void SetTransitionDuration(std::uint32_t milliseconds) = 0;
    /// The nearest transition duration the slide allows: 0 without a transition
    /// effect, one of the speeds 500, 750 and 1000 when only those exist, else
    /// the value kept within 10 to 60000.
    virtual std::uint32_t ClampTransitionDuration(std::uint32_t milliseconds) const = 0;
    virtual const std::wstring& GetNotes() const = 0;
    /// Keeps the text in the model and records a pending notes change.
    virtual void SetNotes(const std::wstring& notes) = 0;
    /// Hidden in the slide show.
    virtual bool IsHidden() const = 0;
    /// The list that owns this slide.
    virtual const ISlides& GetSlides() const = 0;
    virtual ISlides& GetSlides() = 0;
    /// Drops the cached start of this slide and every later time.
    virtual void InvalidateStartTime() = 0;
};

} // namespace libpresentation
