#pragma once

#include <libpresentation/ISerializerTags.h>

#include <boost/shared_ptr.hpp>

namespace genswf {
class CPptTags;
}

namespace libpresentation {

/// The tags of a presentation or of one slide, read and written in the
/// application at every call. Failures of the application pass through.
class CSerializerTags : public ISerializerTags {
public:
    explicit CSerializerTags(boost::shared_ptr<genswf::CPptTags> tags);
    ~CSerializerTags() override;

    void GetTag(const std::wstring& name, std::wstring& value) const override;
    void SetTag(const std::wstring& name, const std::wstring& value) override;
    void DeleteTag(const std::wstring& name) override;

private:
    boost::shared_ptr<genswf::CPptTags> tags_;
};

} // namespace libpresentation
