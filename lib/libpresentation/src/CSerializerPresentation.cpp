/*
 * Presents an open presentation to the library as slides and tags. The constructor wraps each
 * slide and the tag collection at once, so slide count and order are those of that moment, and
 * GetSlide only indexes the list kept here. Sizes, names and saving go to the application's object
 * on each call.
 */
#include <libpresentation/CSerializerPresentation.h>

#include <libpresentation/CSerializerSlide.h>
#include <libpresentation/CSerializerTags.h>
#include <libpresentation/Exception.h>

#include <genswf/PPTException.h>
#include <genswf/PptPageSetup.h>
#include <genswf/PptPresentation.h>
#include <genswf/PptSlides.h>

#include <utility>

namespace libpresentation {

CSerializerPresentation::CSerializerPresentation(boost::shared_ptr<genswf::CPptPresentation> presentation)
    : presentation_(std::move(presentation))
{
    // Checked first, because the steps that follow dereference the pointer.
    if (!presentation_)
        throw genswf::CPPTException(L"null presentation");
    const boost::shared_ptr<genswf::CPptSlides> slides = presentation_->GetSlides();
    const unsigned int count = slides->GetCount();
    slides_.reserve(count);
    for (unsigned int i = 0; i < count; ++i)
        slides_.push_back(new CSerializerSlide(slides->GetItem(i)));
    tags_.reset(new CSerializerTags(presentation_->GetTags()));
}

CSerializerPresentation::~CSerializerPresentation() = default;

unsigned int CSerializerPresentation::GetSlideCount() const
{
    return static_cast<unsigned int>(slides_.size());
}

const ISerializerSlide& CSerializerPresentation::GetSlide(unsigned int index) const
{
    // Zero-based; an index past the end throws.
    return slides_.at(index);
}

ISerializerSlide& CSerializerPresentation::GetSlide(unsigned int index)
{
    return slides_.at(index);
}

const ISerializerTags& CSerializerPresentation::GetTags() const
{
    return *tags_;
}

ISerializerTags& CSerializerPresentation::GetTags()
{
    return *tags_;
}

float CSerializerPresentation::GetSlideWidth() const
{
    return presentation_->GetPageSetup()->GetSlideWidth();
}

float CSerializerPresentation::GetSlideHeight() const
{
    return presentation_->GetPageSetup()->GetSlideHeight();
}

std::wstring CSerializerPresentation::GetName() const
{
    return presentation_->GetName();
}

std::wstring CSerializerPresentation::GetFullName() const
{
    // Without a path the presentation has not been saved to a folder, and the application's full
    // name would be a bare name that callers could mistake for a path.
    if (presentation_->GetPath().empty())
        return std::wstring();
    return presentation_->GetFullName();
}

void CSerializerPresentation::Save()
{
    // Called on the raw interface, where failure is only a result code.
    if (FAILED(presentation_->GetInterface()->Save()))
        ThrowException(L"save presentation");
}

} // namespace libpresentation
