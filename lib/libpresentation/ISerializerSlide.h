#pragma once

#include <libpresentation/Forward.h>

#include <cstdint>
#include <string>

namespace libpresentation {

/// The presentation-file side of one slide. Reads may come from caches filled
/// on first use; writes go to the file's application at once.
class ISerializerSlide {
public:
    virtual ~ISerializerSlide() = default;

    /// The application's own id of the slide, as decimal text.
    virtual const std::wstring& GetSlideId() const = 0;
    virtual const std::wstring& GetTitle() const = 0;
    /// Owned by this serializer.
    virtual const ISerializerTags& GetTags() const = 0;
    virtual ISerializerTags& GetTags() = 0;
    /// Writes a picture of the slide to `path`; false when it was refused.
    virtual bool ExportImage(const std::wstring& path, unsigned int width, unsigned int height) const = 0;
    /// Milliseconds; 0 for a slide without a transition effect.
    virtual std::uint32_t GetTransitionDuration() const = 0;
    /// Whether any transition duration may be set; otherwise only the three
    /// speeds of 500, 750 and 1000 ms exist.
    virtual bool IsCustomTransitionDurationAvailable() const = 0;
    virtual void SetTransitionDuration(std::uint32_t milliseconds) = 0;
    virtual const std::wstring& GetNotes() const = 0;
    virtual void SetNotes(const std::wstring& notes) = 0;
    /// Hidden in the slide show.
    virtual bool IsHidden() const = 0;
    /// True when the slide's single step got the empty-slide duration of the
    /// settings because nothing else gave it a length.
    virtual bool IsDurationDefaulted() const = 0;
    /// At least 1.
    virtual unsigned int GetAnimationStepCount() const = 0;
    /// Owned by this serializer; throws boost::bad_index past the end.
    virtual const ISerializerAnimationStep* GetAnimationStep(unsigned int index) const = 0;
    /// The slide's automatic advance time.
    virtual void SetAdvanceTime(std::uint32_t milliseconds) = 0;
};

} // namespace libpresentation
