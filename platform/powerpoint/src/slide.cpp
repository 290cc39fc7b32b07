/*
 * Implements a slide, its notes page and its slide show transition. The slide's constructor builds
 * every helper object up front, so most getters just hand one out. The link to the presentation
 * can be null once the slide is deleted or the presentation is gone, and the methods that ask for
 * index, parent or deletion then answer E_FAIL. Members that came with later PowerPoint versions
 * are tied to a version constant.
 */
#include <powerpoint/standin/slide.h>

#include "slide_picture.h"
#include "standin_util.h"

namespace ppt {

// Does not enter the slide in the presentation's list; the methods of CPresentation do that. The
// two masters are used for the design and the notes page.
CSlide::CSlide(StatePtr state, CPresentation* presentation, LONG id, CMaster& slideMaster, CMaster& notesMaster)
    : CObject(std::move(state)), presentation_(presentation), id_(id)
{
    shapes_ = com::Make<CShapes>(State());
    notesPage_ = com::Make<CSlideRange>(State(), notesMaster);
    notesPage_->Shapes().AddPlaceholder(PowerPoint::ppPlaceholderBody);
    tags_ = com::Make<CTags>(State());
    transition_ = com::Make<CSlideShowTransition>(State());
    timeLine_ = com::Make<CTimeLine>(State());
    design_ = com::Make<CDesign>(State(), slideMaster);
    // A layout of the slide's own to start with; CPresentation replaces it when a slide is added
    // with a given layout or duplicated.
    layout_ = com::Make<CCustomLayout>(State());
    // Hands out the address of the slide's own colour field, so a colour set through the
    // background object lands in the slide.
    background_ = com::Make<CShapeRange>(State(), &background);
    // Reads layout_ at the time of the call, so a layout assigned after construction is the one
    // returned. The lambda holds a plain `this` and must not be called once the slide is
    // destroyed.
    AddProperty(L"CustomLayout", kPowerPoint2007, [this](VARIANT* result) {
        result->vt = VT_DISPATCH;
        return Give<IDispatch>(layout_.p, &result->pdispVal);
    });
}

// The colour can still be read here, because members are destroyed only after the destructor's
// body.
CSlide::~CSlide()
{
    // The background's colour may outlive the slide.
    background_->Fill().ForeColor().Orphan();
}

HRESULT CSlide::get_Shapes(PowerPoint::Shapes** shapes)
{
    PPT_GET(shapes_, shapes);
}

HRESULT CSlide::get_NotesPage(PowerPoint::SlideRange** notesPage)
{
    PPT_GET(notesPage_, notesPage);
}

HRESULT CSlide::get_SlideID(LONG* id)
{
    PPT_GET(id_, id);
}

// Searched for on each call rather than stored, so it stays right when slides are moved or
// deleted. The slide at items[2] reports 3. A slide that was made but not yet inserted gets
// E_FAIL.
HRESULT CSlide::get_SlideIndex(LONG* index)
{
    PPT_ENTER();
    if (!presentation_)
        return E_FAIL;
    const auto& items = presentation_->Slides().items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].p == this)
            return GiveValue(static_cast<LONG>(i + 1), index);
    }
    return E_FAIL;
}

HRESULT CSlide::get_Tags(PowerPoint::Tags** tags)
{
    PPT_GET(tags_, tags);
}

HRESULT CSlide::get_SlideShowTransition(PowerPoint::SlideShowTransition** transition)
{
    PPT_GET(transition_, transition);
}

HRESULT CSlide::get_Parent(IDispatch** parent)
{
    PPT_ENTER();
    if (!presentation_)
        return E_FAIL;
    return Give<IDispatch>(presentation_, parent);
}

HRESULT CSlide::get_DisplayMasterShapes(PowerPoint::MsoTriState* display)
{
    PPT_GET(displayMasterShapes, display);
}

// The value is stored as passed in. DuplicateSlide() carries this setting over to the copy.
HRESULT CSlide::put_DisplayMasterShapes(PowerPoint::MsoTriState display)
{
    PPT_ENTER();
    displayMasterShapes = display;
    return S_OK;
}

HRESULT CSlide::get_FollowMasterBackground(PowerPoint::MsoTriState* follow)
{
    PPT_GET(followMasterBackground, follow);
}

HRESULT CSlide::put_FollowMasterBackground(PowerPoint::MsoTriState follow)
{
    PPT_ENTER();
    followMasterBackground = follow;
    return S_OK;
}

HRESULT CSlide::get_Background(PowerPoint::ShapeRange** background)
{
    PPT_ENTER();
    return Give(background_.p, background);
}

// Leaves the work to the presentation, which finds the slide by its address, orphans it and drops
// it from the list.
HRESULT CSlide::Delete()
{
    PPT_ENTER();
    if (!presentation_)
        return E_FAIL;
    // The caller's reference keeps this object alive while the presentation lets go.
    presentation_->DeleteSlide(*this);
    return S_OK;
}

HRESULT CSlide::Export(BSTR fileName, BSTR filterName, LONG scaleWidth, LONG scaleHeight)
{
    PPT_ENTER();
    return ExportSlidePicture(*this, presentation_, fileName, filterName, scaleWidth, scaleHeight);
}

// Succeeds without changing anything; no selection is recorded.
HRESULT CSlide::Select()
{
    PPT_ENTER();
    return S_OK;
}

HRESULT CSlide::get_TimeLine(PowerPoint2003::TimeLine** timeLine)
{
    PPT_GET_SINCE(timeLine_, timeLine, kPowerPoint2002);
}

HRESULT CSlide::get_Design(PowerPoint2003::Design** design)
{
    PPT_GET_SINCE(design_, design, kPowerPoint2002);
}

// The range has a shape list of its own and ties it to the master's shapes through RestoreFrom().
// `master` is kept as well, for get_Master().
CSlideRange::CSlideRange(StatePtr state, CMaster& master) : CObject(std::move(state)), master_(&master)
{
    shapes_ = com::Make<CShapes>(State());
    shapes_->RestoreFrom(&master.Shapes());
}

HRESULT CSlideRange::get_Shapes(PowerPoint::Shapes** shapes)
{
    PPT_GET(shapes_, shapes);
}

HRESULT CSlideRange::get_Master(PowerPoint::_Master** master)
{
    PPT_GET(master_, master);
}

// The transition is a set of plain values that do not influence each other: setting a time, for
// one, does not turn on advancing by time. CPresentation::DuplicateSlide() copies them one by one,
// so a field added here needs a line there too.
HRESULT CSlideShowTransition::get_AdvanceOnTime(PowerPoint::MsoTriState* value)
{
    PPT_GET(advanceOnTime, value);
}

HRESULT CSlideShowTransition::put_AdvanceOnTime(PowerPoint::MsoTriState value)
{
    PPT_ENTER();
    advanceOnTime = value;
    return S_OK;
}

HRESULT CSlideShowTransition::get_AdvanceTime(float* seconds)
{
    PPT_GET(advanceTime, seconds);
}

HRESULT CSlideShowTransition::put_AdvanceTime(float seconds)
{
    PPT_ENTER();
    advanceTime = seconds;
    return S_OK;
}

HRESULT CSlideShowTransition::get_EntryEffect(PowerPoint::PpEntryEffect* effect)
{
    PPT_GET(entryEffect, effect);
}

HRESULT CSlideShowTransition::put_EntryEffect(PowerPoint::PpEntryEffect effect)
{
    PPT_ENTER();
    entryEffect = effect;
    return S_OK;
}

HRESULT CSlideShowTransition::get_Hidden(PowerPoint::MsoTriState* value)
{
    PPT_GET(hidden, value);
}

HRESULT CSlideShowTransition::put_Hidden(PowerPoint::MsoTriState value)
{
    PPT_ENTER();
    hidden = value;
    return S_OK;
}

HRESULT CSlideShowTransition::get_Speed(PowerPoint::PpTransitionSpeed* value)
{
    PPT_GET(speed, value);
}

HRESULT CSlideShowTransition::put_Speed(PowerPoint::PpTransitionSpeed value)
{
    PPT_ENTER();
    speed = value;
    return S_OK;
}

HRESULT CSlideShowTransition::get_Application(PowerPoint::_Application** application)
{
    PPT_ENTER();
    // The shared state may have no application, and then there is nothing to return.
    if (!State()->application)
        return E_FAIL;
    return Give(State()->application, application);
}

HRESULT CSlideShowTransition::get_Duration(float* seconds)
{
    PPT_GET_SINCE(duration, seconds, kPowerPoint2010);
}

// Bound to the same version as the getter, so reading and writing become available together.
HRESULT CSlideShowTransition::put_Duration(float seconds)
{
    PPT_ENTER_SINCE(kPowerPoint2010);
    duration = seconds;
    return S_OK;
}

} // namespace ppt
