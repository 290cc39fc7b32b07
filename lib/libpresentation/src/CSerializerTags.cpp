#include <libpresentation/CSerializerTags.h>

#include <genswf/PptTags.h>

#include <utility>

namespace libpresentation {

CSerializerTags::CSerializerTags(boost::shared_ptr<genswf::CPptTags> tags) : tags_(std::move(tags)) {}

CSerializerTags::~CSerializerTags() = default;

void CSerializerTags::GetTag(const std::wstring& name, std::wstring& value) const
{
    value = tags_->GetValue(name);
}

void CSerializerTags::SetTag(const std::wstring& name, const std::wstring& value)
{
    tags_->Add(name, value);
}

void CSerializerTags::DeleteTag(const std::wstring& name)
{
    tags_->Delete(name);
}

} // namespace libpresentation
