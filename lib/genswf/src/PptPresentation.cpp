/*
 * Wraps an open presentation and is the starting point for what belongs to it. CImpl holds the
 * presentation and, beside it, a cache for each thing asked for: an interface with its wrapper for
 * objects, an SCached for texts. A getter passes its own cache and the matching COM getter to
 * ChildOnce or ReadOnce, so nothing is fetched until it is wanted. Destroying the wrapper drops
 * its references and does not call Close.
 */
#include "PptPresentation.h"

#include "PPTApplication.h"
#include "PptPageSetup.h"
#include "PptSlides.h"
#include "PptTags.h"
#include "Wrap.h"

namespace genswf {

class CPptPresentation::CImpl {
public:
    explicit CImpl(PowerPoint::_Presentation* presentation) : presentation(presentation) {}

    CComPtr<PowerPoint::_Presentation> presentation;
    CComPtr<PowerPoint::Slides> slidesInterface;
    boost::shared_ptr<CPptSlides> slides;
    SCached<std::wstring> path;
    SCached<std::wstring> fullName;
    SCached<std::wstring> name;
    CComPtr<PowerPoint::_Application> applicationInterface;
    boost::shared_ptr<CPPTApplication> application;
    CComPtr<PowerPoint::Tags> tagsInterface;
    boost::shared_ptr<CPptTags> tags;
    CComPtr<PowerPoint::PageSetup> pageSetupInterface;
    boost::shared_ptr<CPptPageSetup> pageSetup;
};

boost::shared_ptr<CPptPresentation> CPptPresentation::Create(PowerPoint::_Presentation* presentation)
{
    return boost::shared_ptr<CPptPresentation>(new CPptPresentation(presentation));
}

CPptPresentation::CPptPresentation(PowerPoint::_Presentation* presentation)
    : impl_(std::make_unique<CImpl>(presentation))
{
    assert(presentation && "a wrapper is made only from an interface");
}

CPptPresentation::~CPptPresentation() = default;

CComPtr<PowerPoint::_Presentation> CPptPresentation::GetInterface() const
{
    // The returned CComPtr holds its own reference, so it stays valid after this wrapper is gone.
    return impl_->presentation;
}

boost::shared_ptr<CPptSlides> CPptPresentation::GetSlides()
{
    return ChildOnce(impl_->slidesInterface, impl_->slides, impl_->presentation.p,
                     &PowerPoint::_Presentation::get_Slides, GENSWF_SITE);
}

std::wstring CPptPresentation::GetPath()
{
    // The folder only, and empty for a presentation that was never saved. For C:\Talks\a.ppt the
    // path is C:\Talks, GetName gives a.ppt and GetFullName the whole.
    return ReadOnce(impl_->path, impl_->presentation.p, &PowerPoint::_Presentation::get_Path, GENSWF_SITE);
}

std::wstring CPptPresentation::GetFullName()
{
    return ReadOnce(impl_->fullName, impl_->presentation.p, &PowerPoint::_Presentation::get_FullName, GENSWF_SITE);
}

std::wstring CPptPresentation::GetName()
{
    return ReadOnce(impl_->name, impl_->presentation.p, &PowerPoint::_Presentation::get_Name, GENSWF_SITE);
}

boost::shared_ptr<CPPTApplication> CPptPresentation::GetApplication()
{
    // Makes an application wrapper of its own, which reads the version again, and not the one the
    // presentation was opened through.
    return ChildOnce(impl_->applicationInterface, impl_->application, impl_->presentation.p,
                     &PowerPoint::_Presentation::get_Application, GENSWF_SITE);
}

boost::shared_ptr<CPptTags> CPptPresentation::GetTags()
{
    return ChildOnce(impl_->tagsInterface, impl_->tags, impl_->presentation.p, &PowerPoint::_Presentation::get_Tags,
                     GENSWF_SITE);
}

boost::shared_ptr<CPptPageSetup> CPptPresentation::GetPageSetup()
{
    return ChildOnce(impl_->pageSetupInterface, impl_->pageSetup, impl_->presentation.p,
                     &PowerPoint::_Presentation::get_PageSetup, GENSWF_SITE);
}

} // namespace genswf
