#pragma once

#include <string>

namespace libpresentation {

/// A tag collection of the presentation or of one slide, as stored in the
/// presentation file.
class ISerializerTags {
public:
    virtual ~ISerializerTags() = default;

    /// Sets `value` to the tag's value; a missing tag reads as empty text.
    virtual void GetTag(const std::wstring& name, std::wstring& value) const = 0;
    /// Adds the tag or replaces its value.
    virtual void SetTag(const std::wstring& name, const std::wstring& value) = 0;
    virtual void DeleteTag(const std::wstring& name) = 0;
};

} // namespace libpresentation
