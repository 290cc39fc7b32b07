#include "PptTags.h"

#include "Bstr.h"
#include "Wrap.h"

namespace genswf {

class CPptTags::CImpl {
public:
    explicit CImpl(PowerPoint::Tags* tags) : tags(tags) {}

    CComPtr<PowerPoint::Tags> tags;
};

boost::shared_ptr<CPptTags> CPptTags::Create(PowerPoint::Tags* tags)
{
    return boost::shared_ptr<CPptTags>(new CPptTags(tags));
}

CPptTags::CPptTags(PowerPoint::Tags* tags) : impl_(std::make_unique<CImpl>(tags))
{
    assert(tags && "a wrapper is made only from an interface");
}

CPptTags::~CPptTags() = default;

std::wstring CPptTags::GetValue(const std::wstring& name)
{
    CBstr tag = CBstr::Counted(name);
    CBstr value;
    Check(impl_->tags->Item(tag.Get(), value.Receive()), GENSWF_SITE);
    return value.ToString();
}

void CPptTags::Add(const std::wstring& name, const std::wstring& value)
{
    CBstr text = CBstr::Counted(value);
    CBstr tag = CBstr::Counted(name);
    Check(impl_->tags->Add(tag.Get(), text.Get()), GENSWF_SITE);
}

void CPptTags::Delete(const std::wstring& name)
{
    CBstr tag = CBstr::Counted(name);
    Check(impl_->tags->Delete(tag.Get()), GENSWF_SITE);
}

} // namespace genswf
