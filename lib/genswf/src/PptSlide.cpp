/*
 * Wraps a slide and gives what is reached from it, fetching each child on first use and keeping it
 * in CImpl. The timeline, design and custom layout are read through the newer slide interface, the
 * last of them by name. Notes text is read and written through the body placeholder of the notes
 * page, which SetNotesText creates when it is missing and remembers for GetNotesText.
 */
#include "PptSlide.h"

#include "Bstr.h"
#include "PptCustomLayout.h"
#include "PptDesign.h"
#include "PptPlaceholderFormat.h"
#include "PptPresentation.h"
#include "PptShape.h"
#include "PptShapes.h"
#include "PptSlideRange.h"
#include "PptSlideShowTransition.h"
#include "PptTags.h"
#include "PptTextFrame.h"
#include "PptTextRange.h"
#include "PptTimeLine.h"
#include "Wrap.h"

#include <win32/text.h>

namespace genswf {
namespace {

bool IsBodyPlaceholder(CPptShape& shape)
{
    // The type is tested first, because reading the placeholder format of an ordinary shape fails.
    return shape.GetType() == PowerPoint::msoPlaceholder &&
           shape.GetPlaceholderFormat()->GetType() == PowerPoint::ppPlaceholderBody;
}

// PowerPoint's default placement for a restored placeholder.
CComPtr<PowerPoint::Shape> AddBodyPlaceholder(PowerPoint::Shapes* shapes)
{
    CComPtr<PowerPoint::Shape> shape;
    // Failure is answered with an empty pointer, not a throw, so that SetNotesText can repair the
    // notes master and try again.
    if (FAILED(shapes->AddPlaceholder(PowerPoint::ppPlaceholderBody, -1, -1, -1, -1, &shape)))
        return nullptr;
    return shape;
}

} // namespace

class CPptSlide::CImpl {
public:
    explicit CImpl(PowerPoint::_Slide* slide) : slide(slide) {}

    // The newer slide interface, queried afresh for each use and not kept.
    CComPtr<PowerPoint2003::_Slide> Newer()
    {
        CComPtr<PowerPoint2003::_Slide> newer;
        Check(slide->QueryInterface(&newer), GENSWF_SITE);
        return newer;
    }

    CComPtr<PowerPoint::_Slide> slide;
    CComPtr<PowerPoint::Shapes> shapesInterface;
    boost::shared_ptr<CPptShapes> shapes;
    CComPtr<PowerPoint::SlideRange> notesPageInterface;
    boost::shared_ptr<CPptSlideRange> notesPage;
    SCached<int> slideId;
    CComPtr<PowerPoint::Tags> tagsInterface;
    boost::shared_ptr<CPptTags> tags;
    CComPtr<PowerPoint::SlideShowTransition> transitionInterface;
    boost::shared_ptr<CPptSlideShowTransition> transition;
    CComPtr<PowerPoint::_Presentation> presentationInterface;
    boost::shared_ptr<CPptPresentation> presentation;
    CComPtr<PowerPoint2003::TimeLine> timeLineInterface;
    boost::shared_ptr<CPptTimeLine> timeLine;
    CComPtr<PowerPoint2003::Design> designInterface;
    boost::shared_ptr<CPptDesign> design;
    SCached<int> displayMasterShapes;
    boost::shared_ptr<CPptCustomLayout> customLayout;
    // The body placeholder SetNotesText added to the notes page. The page's
    // shapes wrapper keeps the count it read first and never lists it.
    boost::shared_ptr<CPptShape> addedNotesBody;
};

boost::shared_ptr<CPptSlide> CPptSlide::Create(PowerPoint::_Slide* slide)
{
    return boost::shared_ptr<CPptSlide>(new CPptSlide(slide));
}

CPptSlide::CPptSlide(PowerPoint::_Slide* slide) : impl_(std::make_unique<CImpl>(slide))
{
    assert(slide && "a wrapper is made only from an interface");
}

CPptSlide::~CPptSlide() = default;

int CPptSlide::GetSlideID()
{
    return ReadOnce(impl_->slideId, impl_->slide.p, &PowerPoint::_Slide::get_SlideID, GENSWF_SITE);
}

boost::shared_ptr<CPptShapes> CPptSlide::GetShapes()
{
    return ChildOnce(impl_->shapesInterface, impl_->shapes, impl_->slide.p, &PowerPoint::_Slide::get_Shapes,
                     GENSWF_SITE);
}

boost::shared_ptr<CPptSlideRange> CPptSlide::GetNotesPage()
{
    return ChildOnce(impl_->notesPageInterface, impl_->notesPage, impl_->slide.p, &PowerPoint::_Slide::get_NotesPage,
                     GENSWF_SITE);
}

// Gives the text of the first body placeholder that has any, or an empty string when none does.
// The shape SetNotesText added is looked at last, and only if there is one.
std::wstring CPptSlide::GetNotesText()
{
    boost::shared_ptr<CPptShapes> shapes = GetNotesPage()->GetShapes();
    const int count = shapes->GetCount();
    // With two listed shapes and an added one, all is 3: indexes 0 and 1 come from the wrapper and
    // 2 is the added body.
    const int all = count + (impl_->addedNotesBody ? 1 : 0);
    for (int i = 0; i < all; ++i) {
        boost::shared_ptr<CPptShape> shape = i < count ? shapes->GetItem(i) : impl_->addedNotesBody;
        // The order matters: a text frame is asked for only after HasTextFrame said there is one.
        if (IsBodyPlaceholder(*shape) && shape->HasTextFrame() != 0 && shape->GetTextFrame()->HasText() != 0)
            return shape->GetTextFrame()->GetTextRange()->GetText();
    }
    return std::wstring();
}

// Looks for a body placeholder among the listed shapes, then takes the one added earlier, and only
// then adds a new one. Unlike GetNotesText it accepts an empty placeholder, since that is where
// new text belongs.
void CPptSlide::SetNotesText(const std::wstring& text)
{
    boost::shared_ptr<CPptSlideRange> notesPage = GetNotesPage();
    boost::shared_ptr<CPptShapes> shapes = notesPage->GetShapes();
    boost::shared_ptr<CPptShape> body;
    const int count = shapes->GetCount();
    for (int i = 0; i < count && !body; ++i) {
        boost::shared_ptr<CPptShape> shape = shapes->GetItem(i);
        if (IsBodyPlaceholder(*shape))
            body = shape;
    }
    // Without this a second call would add another body, because the listed shapes do not include
    // the first.
    if (!body)
        body = impl_->addedNotesBody;
    if (!body) {
        CComPtr<PowerPoint::Shapes> pageShapes = notesPage->GetShapesInterface();
        CComPtr<PowerPoint::Shape> added = AddBodyPlaceholder(pageShapes);
        if (!added) {
            // The notes master lost its body placeholder: restore it there first.
            CComPtr<PowerPoint::_Master> master;
            CComPtr<PowerPoint::Shapes> masterShapes;
            // notesPageInterface was filled by GetNotesPage above. Failures here are passed over:
            // the retry below shows whether the repair helped, and if it did not, the missing body
            // is thrown as an error.
            if (SUCCEEDED(impl_->notesPageInterface->get_Master(&master)) && master &&
                SUCCEEDED(master->get_Shapes(&masterShapes)) && masterShapes)
                AddBodyPlaceholder(masterShapes);
            added = AddBodyPlaceholder(pageShapes);
        }
        if (added)
            body = impl_->addedNotesBody = CPptShape::Create(added);
    }
    if (!body)
        throw CPPTException(L"can't find/create notes shape" + SiteText(GENSWF_SITE));
    body->GetTextFrame()->GetTextRange()->SetText(text);
}

// The filter name picks the image format, such as PNG, and the two scale values give the image
// size in pixels. A failure names the target file in its message.
void CPptSlide::Export(const std::wstring& fileName, const std::wstring& filterName, int scaleWidth, int scaleHeight)
{
    CBstr file = CBstr::UpToNul(fileName);
    CBstr filter = CBstr::UpToNul(filterName);
    if (FAILED(impl_->slide->Export(file.Get(), filter.Get(), scaleWidth, scaleHeight)))
        throw CPPTException(L"Failed to Export slide as " + fileName + SiteText(GENSWF_SITE));
}

boost::shared_ptr<CPptSlideShowTransition> CPptSlide::GetSlideShowTransition()
{
    return ChildOnce(impl_->transitionInterface, impl_->transition, impl_->slide.p,
                     &PowerPoint::_Slide::get_SlideShowTransition, GENSWF_SITE);
}

boost::shared_ptr<CPptTags> CPptSlide::GetTags()
{
    return ChildOnce(impl_->tagsInterface, impl_->tags, impl_->slide.p, &PowerPoint::_Slide::get_Tags, GENSWF_SITE);
}

boost::shared_ptr<CPptPresentation> CPptSlide::GetPresentation()
{
    // The parent comes as a plain IDispatch and must be queried for the presentation interface.
    // That interface is kept apart from the wrapper, so if making the wrapper throws, the next
    // call starts from the interface.
    if (!impl_->presentation) {
        if (!impl_->presentationInterface) {
            CComPtr<IDispatch> parent;
            Check(impl_->slide->get_Parent(&parent), GENSWF_SITE);
            // PowerPoint always gives the presentation here; anything else is a failed read.
            if (!parent)
                ThrowPPT(GENSWF_SITE);
            Check(parent->QueryInterface(&impl_->presentationInterface), GENSWF_SITE);
        }
        impl_->presentation = CPptPresentation::Create(impl_->presentationInterface);
    }
    return impl_->presentation;
}

boost::shared_ptr<CPptTimeLine> CPptSlide::GetTimeLine()
{
    // Tested before Newer(), which would otherwise query the slide again on every call.
    if (impl_->timeLine)
        return impl_->timeLine;
    CComPtr<PowerPoint2003::_Slide> newer = impl_->Newer();
    return ChildOnce(impl_->timeLineInterface, impl_->timeLine, newer.p, &PowerPoint2003::_Slide::get_TimeLine,
                     GENSWF_SITE);
}

boost::shared_ptr<CPptDesign> CPptSlide::GetDesign()
{
    if (impl_->design)
        return impl_->design;
    CComPtr<PowerPoint2003::_Slide> newer = impl_->Newer();
    return ChildOnce(impl_->designInterface, impl_->design, newer.p, &PowerPoint2003::_Slide::get_Design, GENSWF_SITE);
}

int CPptSlide::GetDisplayMasterShapes()
{
    return ReadOnce(impl_->displayMasterShapes, impl_->slide.p, &PowerPoint::_Slide::get_DisplayMasterShapes,
                    GENSWF_SITE);
}

// Works late-bound: CustomLayout came with PowerPoint 2007, so an older one does not know the
// name, and the call throws.
boost::shared_ptr<CPptCustomLayout> CPptSlide::GetCustomLayout()
{
    if (impl_->customLayout)
        return impl_->customLayout;
    CComPtr<PowerPoint2003::_Slide> newer = impl_->Newer();
    // A borrowed pointer; newer keeps the object alive until the function returns.
    IDispatch* dispatch = newer;
    LPOLESTR names[] = {const_cast<LPOLESTR>(L"CustomLayout")};
    DISPID id = DISPID_UNKNOWN;
    if (SUCCEEDED(dispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id))) {
        DISPPARAMS none = {nullptr, nullptr, 0, 0};
        VARIANT result;
        VariantInit(&result);
        const HRESULT hr =
            dispatch->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, &result, nullptr, nullptr);
        // Wrapped before VariantClear gives back the variant's reference to the layout.
        if (SUCCEEDED(hr) && result.vt == VT_DISPATCH && result.pdispVal)
            impl_->customLayout = CPptCustomLayoutDispatch::Create(result.pdispVal);
        VariantClear(&result);
    }
    // An unknown name, a failed read, another result type and a null object all end here.
    if (!impl_->customLayout)
        ThrowPPT(GENSWF_SITE);
    return impl_->customLayout;
}

} // namespace genswf
