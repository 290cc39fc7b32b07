#pragma once

#include "Forward.h"

#include <memory>
#include <string>

namespace genswf {

/// The tags of a presentation or slide. Nothing is cached: every call asks PowerPoint.
class CPptTags {
public:
    static boost::shared_ptr<CPptTags> Create(PowerPoint::Tags* tags);
    virtual ~CPptTags();
    CPptTags(const CPptTags&) = delete;
    CPptTags& operator=(const CPptTags&) = delete;

    /// The value; empty for a name without a tag.
    std::wstring GetValue(const std::wstring& name);
    /// Adds the tag or replaces its value; an empty value goes as a null BSTR.
    void Add(const std::wstring& name, const std::wstring& value);
    void Delete(const std::wstring& name);

private:
    explicit CPptTags(PowerPoint::Tags* tags);

    class CImpl;
    std::unique_ptr<CImpl> impl_;
};

} // namespace genswf
