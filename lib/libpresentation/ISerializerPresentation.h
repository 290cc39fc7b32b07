#pragma once

#include <libpresentation/Forward.h>

#include <string>

namespace libpresentation {

/// The presentation-file side of one open presentation: the only way the
/// model and the store reach the application that holds it. It owns its slide
/// serializers and tags; what the getters return lives as long as it does.
class ISerializerPresentation {
public:
    virtual ~ISerializerPresentation() = default;

    /// Fixed for the object's lifetime.
    virtual unsigned int GetSlideCount() const = 0;
    /// Throws boost::bad_index for an index not below the count.
    virtual const ISerializerSlide& GetSlide(unsigned int index) const = 0;
    virtual ISerializerSlide& GetSlide(unsigned int index) = 0;
    virtual const ISerializerTags& GetTags() const = 0;
    virtual ISerializerTags& GetTags() = 0;
    /// In points.
    virtual float GetSlideWidth() const = 0;
    virtual float GetSlideHeight() const = 0;
    /// The file name.
    virtual std::wstring GetName() const = 0;
    /// The full path of the file; empty while the presentation was never saved.
    virtual std::wstring GetFullName() const = 0;
    virtual void Save() = 0;
};

} // namespace libpresentation
