/*
 * Opens presentation files in PowerPoint through its Presentations collection. Open makes a new
 * wrapper on each call and keeps none, so the result lives as long as the caller holds it.
 */
#include "PptPresentations.h"

#include "Bstr.h"
#include "PptPresentation.h"
#include "Wrap.h"

namespace genswf {

class CPptPresentations::CImpl {
public:
    explicit CImpl(PowerPoint::Presentations* presentations) : presentations(presentations) {}

    CComPtr<PowerPoint::Presentations> presentations;
};

boost::shared_ptr<CPptPresentations> CPptPresentations::Create(PowerPoint::Presentations* presentations)
{
    return boost::shared_ptr<CPptPresentations>(new CPptPresentations(presentations));
}

CPptPresentations::CPptPresentations(PowerPoint::Presentations* presentations)
    : impl_(std::make_unique<CImpl>(presentations))
{
}

CPptPresentations::~CPptPresentations() = default;

boost::shared_ptr<CPptPresentation> CPptPresentations::Open(const std::wstring& fileName, int readOnly, int untitled,
                                                            int withWindow)
{
    // The BSTR has to outlive the COM call, so it is held in a local; a name is cut at its first
    // NUL.
    CBstr name = CBstr::UpToNul(fileName);
    CComPtr<PowerPoint::_Presentation> presentation;
    Check(impl_->presentations->Open(name.Get(), static_cast<PowerPoint::MsoTriState>(readOnly),
                                     static_cast<PowerPoint::MsoTriState>(untitled),
                                     static_cast<PowerPoint::MsoTriState>(withWindow), &presentation),
          GENSWF_SITE);
    // A success code without a presentation is treated as a failure too, because the wrapper needs
    // an interface.
    if (!presentation)
        ThrowPPT(GENSWF_SITE);
    return CPptPresentation::Create(presentation);
}

} // namespace genswf
