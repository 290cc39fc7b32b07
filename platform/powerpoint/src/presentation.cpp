/*
 * Keeps a presentation in memory: an ordered list of slides, the two masters new slides are built
 * on, and the helper objects callers reach through COM. That list, `slides_->items`, is the one
 * place slide order lives; the C++ methods index it from 0, the COM methods from 1. Slides,
 * window, slide shows and settings are handed a plain `this`, so the destructor has to cut them
 * loose before it goes. Slide ids come from a counter in the shared state, which NewSlide() and
 * the AddSlide() that takes an id both push forward.
 */
#include <powerpoint/standin/presentation.h>

#include "standin_util.h"

#include "pptx_package.h"

#include <algorithm>

namespace ppt {

// Both masters must exist before the first slide is made, because NewSlide() dereferences them.
CPresentation::CPresentation(StatePtr state, std::wstring fullName, bool saved)
    : CObject(std::move(state)), fullName_(std::move(fullName)), saved_(saved)
{
    slides_ = com::Make<CSlides>(State());
    slides_->SetOwner(this);
    slideShowSettings_ = com::Make<CSlideShowSettings>(State(), this);
    tags_ = com::Make<CTags>(State());
    pageSetup_ = com::Make<CPageSetup>(State());
    slideMaster_ = com::Make<CMaster>(State());
    slideMaster_->Shapes().AddPlaceholder(PowerPoint::ppPlaceholderTitle);
    slideMaster_->Shapes().AddPlaceholder(PowerPoint::ppPlaceholderBody);
    notesMaster_ = com::Make<CMaster>(State());
    notesMaster_->Shapes().AddPlaceholder(PowerPoint::ppPlaceholderBody);
}

// Callers may still hold references to any of these objects, so each is told that the presentation
// is gone. Without an owner, CSlides::Add() answers E_FAIL.
CPresentation::~CPresentation()
{
    if (window_)
        window_->Orphan();
    slides_->SetOwner(nullptr);
    slideShowSettings_->Orphan();
    // Loops over a copy: RemoveSlideShow() erases from shows_, which would invalidate the
    // iterators if a show calls it while being orphaned.
    for (CSlideShowView* show : std::vector<CSlideShowView*>(shows_))
        show->Orphan();
    for (auto& slide : slides_->items)
        slide->Orphan();
}

// Makes a slide but does not put it in the list; the caller inserts it. The id is used up either
// way: with the counter at 256 the slide gets 256 and the next one 257.
CComPtr<CSlide> CPresentation::NewSlide()
{
    return com::Make<CSlide>(State(), this, State()->nextSlideId++, *slideMaster_, *notesMaster_);
}

CComPtr<CSlide> CPresentation::AddSlide()
{
    CComPtr<CSlide> slide = NewSlide();
    slides_->items.push_back(slide);
    return slide;
}

CComPtr<CMaster> CPresentation::NewMaster()
{
    return com::Make<CMaster>(State());
}

CComPtr<CCustomLayout> CPresentation::NewLayout()
{
    return com::Make<CCustomLayout>(State());
}

// Affects slides made from now on; existing ones keep the design they were constructed with.
// Neither argument may be null, since both are dereferenced for the next slide.
void CPresentation::UseMasters(CComPtr<CMaster> slideMaster, CComPtr<CMaster> notesMaster)
{
    slideMaster_ = std::move(slideMaster);
    notesMaster_ = std::move(notesMaster);
}

// For a slide that brings its own id, which is taken as given. The counter only moves up: at 256,
// adding id 300 sets it to 301, and adding 260 afterwards leaves it at 301, so NewSlide() cannot
// hand out either again.
CComPtr<CSlide> CPresentation::AddSlide(LONG id, CMaster& slideMaster, CCustomLayout& layout)
{
    CComPtr<CSlide> slide = com::Make<CSlide>(State(), this, id, slideMaster, *notesMaster_);
    slide->layout_ = &layout;
    State()->nextSlideId = std::max(State()->nextSlideId, id + 1);
    slides_->items.push_back(slide);
    return slide;
}

// The copy gets a fresh id and lands right behind its original: duplicating index 2 puts it at
// index 3. Shapes and tags are copied, so editing one slide leaves the other alone, while layout
// and design are shared. An index out of range throws from at() before an id is used.
CComPtr<CSlide> CPresentation::DuplicateSlide(std::size_t index)
{
    CSlide& original = *slides_->items.at(index);
    CComPtr<CSlide> copy = NewSlide();
    // A copy keeps the layout and master of its original.
    copy->layout_ = original.layout_;
    copy->design_ = original.design_;
    copy->tags_->CopyFrom(*original.tags_);
    copy->shapes_->CopyFrom(*original.shapes_);
    // The copy's notes page already has the body placeholder its constructor added; CopyFrom()
    // clears it first, so it does not appear twice.
    copy->notesPage_->Shapes().CopyFrom(original.notesPage_->Shapes());
    CSlideShowTransition& from = *original.transition_;
    CSlideShowTransition& to = *copy->transition_;
    to.advanceOnTime = from.advanceOnTime;
    to.advanceTime = from.advanceTime;
    to.entryEffect = from.entryEffect;
    to.hidden = from.hidden;
    to.speed = from.speed;
    to.duration = from.duration;
    copy->displayMasterShapes = original.displayMasterShapes;
    slides_->items.insert(slides_->items.begin() + static_cast<std::ptrdiff_t>(index) + 1, copy);
    return copy;
}

// `to` counts in the list after the slide was taken out: moving 0 to 2 in A B C D gives B C A D. A
// `to` beyond the end is cut to the end.
void CPresentation::MoveSlide(std::size_t from, std::size_t to)
{
    auto& items = slides_->items;
    // This reference keeps the slide alive between erase and insert.
    CComPtr<CSlide> slide = items.at(from);
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(from));
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(std::min(to, items.size())), slide);
}

void CPresentation::DeleteSlide(std::size_t index)
{
    auto& items = slides_->items;
    // Must come before the erase, which may release the last reference. A slide still held
    // elsewhere lives on without a presentation.
    items.at(index)->Orphan();
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
}

void CPresentation::DeleteSlide(CSlide& slide)
{
    auto& items = slides_->items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Matches by address, and a slide that is not in the list is ignored. The return has to
        // follow at once, because the erase changed the list and `slide` may no longer exist.
        if (items[i].p == &slide) {
            DeleteSlide(i);
            return;
        }
    }
}

CComPtr<CSlide> CPresentation::InsertSlide(std::size_t index)
{
    CComPtr<CSlide> slide = NewSlide();
    auto& items = slides_->items;
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(std::min(index, items.size())), slide);
    return slide;
}

// shows_ holds plain pointers, so a show must be taken out before it is destroyed. One that is not
// listed changes nothing.
void CPresentation::RemoveSlideShow(CSlideShowView* show)
{
    shows_.erase(std::remove(shows_.begin(), shows_.end(), show), shows_.end());
}

HRESULT CPresentation::get_SlideShowSettings(PowerPoint::SlideShowSettings** settings)
{
    PPT_ENTER();
    return Give(slideShowSettings_.p, settings);
}

CSlide& CPresentation::Slide(std::size_t index)
{
    return *slides_->items.at(index);
}

HRESULT CPresentation::get_Application(PowerPoint::_Application** application)
{
    PPT_ENTER();
    if (!State()->application)
        return E_FAIL;
    return Give(State()->application, application);
}

HRESULT CPresentation::get_Slides(PowerPoint::Slides** slides)
{
    PPT_GET(slides_, slides);
}

HRESULT CPresentation::get_PageSetup(PowerPoint::PageSetup** pageSetup)
{
    PPT_GET(pageSetup_, pageSetup);
}

HRESULT CPresentation::get_Tags(PowerPoint::Tags** tags)
{
    PPT_GET(tags_, tags);
}

HRESULT CPresentation::get_SlideMaster(PowerPoint::_Master** master)
{
    PPT_GET(slideMaster_, master);
}

HRESULT CPresentation::get_NotesMaster(PowerPoint::_Master** master)
{
    PPT_GET(notesMaster_, master);
}

// The folder without its closing separator: C:\Decks\a.pptx gives C:\Decks. An unsaved
// presentation, or a name without a separator, gives an empty text and still succeeds.
HRESULT CPresentation::get_Path(BSTR* path)
{
    PPT_ENTER();
    if (!saved_)
        return GiveText(std::wstring(), path);
    const std::size_t slash = fullName_.find_last_of(L"\\/");
    return GiveText(slash == std::wstring::npos ? std::wstring() : fullName_.substr(0, slash), path);
}

HRESULT CPresentation::get_FullName(BSTR* fullName)
{
    PPT_GET(fullName_, fullName);
}

std::wstring CPresentation::Name() const
{
    const std::size_t slash = fullName_.find_last_of(L"\\/");
    return slash == std::wstring::npos ? fullName_ : fullName_.substr(slash + 1);
}

HRESULT CPresentation::get_Name(BSTR* name)
{
    PPT_GET(Name(), name);
}

// Without a package behind the presentation nothing is written, and the call still succeeds.
HRESULT CPresentation::Save()
{
    PPT_ENTER();
    if (package_)
        return SavePackage(*package_, *this);
    return S_OK;
}

void CPresentation::OpenWindow()
{
    if (!window_)
        window_ = com::Make<CDocumentWindow>(State(), this);
}

// Builds a new collection on each call, so one fetched earlier does not see a window opened later.
// It holds one window at most.
HRESULT CPresentation::get_Windows(PowerPoint::DocumentWindows** windows)
{
    PPT_ENTER();
    CComPtr<CDocumentWindows> result = com::Make<CDocumentWindows>(State());
    if (window_)
        result->items.push_back(window_);
    return Give(result.p, windows);
}

HRESULT CSlides::get_Count(LONG* count)
{
    PPT_GET(static_cast<LONG>(items.size()), count);
}

HRESULT CSlides::Item(VARIANT index, PowerPoint::_Slide** slide)
{
    PPT_ENTER();
    LONG number = 0;
    if (!IndexOf(index, number))
        return DISP_E_TYPEMISMATCH;
    // The lower bound is tested first, so a negative number never reaches the cast to an unsigned
    // type.
    if (number < 1 || static_cast<std::size_t>(number) > items.size())
        return E_INVALIDARG;
    return Give(items[static_cast<std::size_t>(number - 1)].p, slide);
}

HRESULT CSlides::Add(LONG index, PowerPoint::PpSlideLayout layout, PowerPoint::_Slide** slide)
{
    PPT_ENTER();
    if (!owner_)
        return E_FAIL;
    if (layout != PowerPoint::ppLayoutBlank)
        return E_NOTIMPL;
    // One past the last slide is allowed and appends: with three slides, 1 to 4 are accepted.
    if (index < 1 || static_cast<std::size_t>(index) > items.size() + 1)
        return E_INVALIDARG;
    return Give(owner_->InsertSlide(static_cast<std::size_t>(index - 1)).p, slide);
}

HRESULT CPageSetup::get_SlideWidth(float* width)
{
    PPT_GET(slideWidth, width);
}

HRESULT CPageSetup::put_SlideWidth(float width)
{
    PPT_ENTER();
    slideWidth = width;
    return S_OK;
}

HRESULT CPageSetup::get_SlideHeight(float* height)
{
    PPT_GET(slideHeight, height);
}

HRESULT CPageSetup::put_SlideHeight(float height)
{
    PPT_ENTER();
    slideHeight = height;
    return S_OK;
}

} // namespace ppt
